/*
 * Plays a loaded recording back. InputFor builds each frame's input on the one before, so frames
 * must be fed in order without gaps, or a change of a held key is lost. Seeds run on a separate
 * cursor that moves with each draw, whatever the frame.
 */
#include "engine/replay/InputReplayer.h"

namespace engine {

InputReplayer::InputReplayer(Recording recording) : recording_(std::move(recording)), screen_(recording_.start.screen) {}

const RecordedFrame* InputReplayer::Find(uint64_t frame) const {
    const auto it = recording_.frames.find(frame);
    return it == recording_.frames.end() ? nullptr : &it->second;
}

InputState InputReplayer::InputFor(uint64_t frame) {
    static const RecordedFrame nothing;
    const RecordedFrame* events = Find(frame);
    if (!events) events = &nothing;
    if (events->screen) screen_ = *events->screen;
    previous_ = ReplayedInput(previous_, *events, screen_);
    return previous_;
}

bool InputReplayer::Quits(uint64_t frame) const {
    const RecordedFrame* events = Find(frame);
    return events && events->quit;
}

// A draw on the wrong frame still gets the next seed, and only the first mismatch is kept. With
// seeds from frames 3 and 7, a second draw on frame 5 is reported against frame 7.
std::optional<uint32_t> InputReplayer::Seed(uint64_t frame) {
    const auto& seeds = recording_.seeds;
    if (nextSeed_ >= seeds.size()) {
        if (divergence_.empty())
            divergence_ = "frame " + std::to_string(frame) + " draws a random number after the last one the recording has";
        return std::nullopt;
    }
    const RecordedSeed& recorded = seeds[nextSeed_++];
    if (recorded.frame != frame && divergence_.empty())
        divergence_ = "frame " + std::to_string(frame) + " draws the random number the recording drew on frame " +
                      std::to_string(recorded.frame);
    return recorded.seed;
}

float InputReplayer::FrameTime(uint64_t frame) const {
    const RecordedFrame* events = Find(frame);
    return events && events->frameTime ? *events->frameTime : recording_.start.frameTime;
}

std::string InputReplayer::Divergence() const {
    // Seeds not drawn yet count as missing, so the answer is final only once the replay is over.
    if (!divergence_.empty() || nextSeed_ == recording_.seeds.size()) return divergence_;
    return "the recording drew " + std::to_string(recording_.seeds.size() - nextSeed_) +
           " random number(s) more than the replay, from frame " + std::to_string(recording_.seeds[nextSeed_].frame);
}

}  // namespace engine

/*
 * Writes a session as lines of text, holding only what a replay could not work out for itself. For
 * each frame Capture comes first, then a Seed per random draw, then EndFrame, which flushes; frame
 * numbers must not go back, or LoadRecording refuses the file. Capture compares with the previous
 * frame's state, so it has to see every frame.
 */
#include "engine/replay/InputRecorder.h"

namespace engine {
namespace {

bool SamePointer(const InputState& a, const InputState& b) {
    if (a.mousePosition != b.mousePosition || a.axisMouseX != b.axisMouseX || a.axisMouseY != b.axisMouseY) return false;
    for (int i = 0; i < 3; ++i)
        if (a.mouseHeld[i] != b.mouseHeld[i] || a.mouseDown[i] != b.mouseDown[i] || a.mouseUp[i] != b.mouseUp[i])
            return false;
    return true;
}

}  // namespace

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::string& path, const SessionStart& start, std::string& error) {
    std::unique_ptr<InputRecorder> recorder(new InputRecorder(path, start));
    // The stream buffers, so the header is flushed at once to bring out a write failure here and
    // not in the middle of a session.
    recorder->Write(recording_lines::Header(start));
    recorder->out_.flush();
    if (!recorder->out_) {
        error = path + ": cannot be written";
        return nullptr;
    }
    return recorder;
}

// `path_` is declared before `out_`, so it already holds the moved path when the stream opens. An
// existing file is emptied.
InputRecorder::InputRecorder(std::string path, const SessionStart& start)
    : path_(std::move(path)), out_(path_, std::ios::trunc), start_(start), screen_(start.screen) {}

void InputRecorder::Write(const std::string& line) { out_ << line << '\n'; }

void InputRecorder::Capture(uint64_t frame, const InputState& state, glm::ivec2 screen, bool quitRequested) {
    if (closed_) return;
    RecordedFrame events;
    if (screen != screen_) events.screen = screen_ = screen;
    const glm::dvec2 size(screen);
    for (const Touch& t : state.touches)
        events.touches.push_back(
            RecordedTouch{t.fingerId, t.phase, glm::dvec2(t.position) / size, glm::dvec2(t.deltaPosition) / size});
    events.wheel = state.axisScroll;
    // Held keys carry over in a replay, so only changes and presses need a line: Space pressed on
    // frame 10 and let go on frame 12 gives lines for 10 and 12, none for 11.
    for (int k = 0; k < int(Key::Count); ++k)
        if (state.keyDown[k] || state.keyHeld[k] != previous_.keyHeld[k])
            events.keys.push_back(RecordedKey{Key(k), state.keyDown[k], state.keyHeld[k]});
    // The mouse goes in only where a replay could not tell it from the touches.
    if (!SamePointer(ReplayedInput(previous_, events, screen), state)) {
        RecordedPointer& p = events.pointer.emplace();
        p.position = glm::dvec2(state.mousePosition) / size;
        p.axes = {state.axisMouseX, state.axisMouseY};
        for (int b = 0; b < 3; ++b) {
            p.held[b] = state.mouseHeld[b];
            p.down[b] = state.mouseDown[b];
            p.up[b] = state.mouseUp[b];
        }
    }
    // A quit request that stays set over several frames is recorded on the first one only.
    if (quitRequested && !quitSeen_) events.quit = quitSeen_ = true;
    for (const std::string& line : recording_lines::Frame(frame, events)) Write(line);
    previous_ = state;
}

void InputRecorder::Seed(uint64_t frame, uint32_t seed) {
    if (!closed_) Write(recording_lines::Seed(frame, seed));
}

bool InputRecorder::EndFrame(uint64_t frame, float frameTime) {
    if (closed_) return false;
    // Exact comparison is meant: a length that differs at all needs its own line, or the replay
    // would use the header's.
    if (frameTime != start_.frameTime) {
        RecordedFrame length;
        length.frameTime = frameTime;
        for (const std::string& line : recording_lines::Frame(frame, length)) Write(line);
    }
    out_.flush();
    return bool(out_);
}

void InputRecorder::Close(uint64_t lastFrame) {
    if (closed_) return;
    Write(recording_lines::End(lastFrame));
    out_.flush();
    closed_ = true;
}

}  // namespace engine

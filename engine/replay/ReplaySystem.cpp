/*
 * Ties a recorder or a replayer to the world's frames and random numbers. Record and Replay set
 * firstFrame_, hook into Random and only then load the scene; after that BeginFrame captures or
 * overwrites the input, and EndFrame hands a recorder the frame's length. Frame numbers are
 * relative to firstFrame_, so the first is 1. The hooks reach recorder_ or replayer_ through this,
 * so StopRecording, a failed write and the destructor release them.
 */
#include "engine/replay/ReplaySystem.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/replay/InputRecorder.h"
#include "engine/replay/InputReplayer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

std::string Describe(const std::variant<int, float, std::string>& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return std::to_string(*f);
    return "\"" + std::get<std::string>(value) + "\"";
}

// The first preference where the data folder and the recording's start differ, or "".
std::string PrefsDifference(const PrefStore& prefs, const SessionStart& start) {
    const auto stored = prefs.Entries();
    // Variants of different types compare unequal, so a stored int 1 doesn't match a recorded
    // float 1.0.
    for (const auto& [key, value] : start.prefs) {
        const auto it = stored.find(key);
        if (it == stored.end()) return key + " is missing (the recording began with " + Describe(value) + ")";
        if (it->second != value)
            return key + " is " + Describe(it->second) + " (the recording began with " + Describe(value) + ")";
    }
    // Catches the keys that only the data folder has, which the loop above never looks up.
    for (const auto& [key, value] : stored)
        if (!start.prefs.count(key)) return key + " is " + Describe(value) + " (the recording began without it)";
    return {};
}

}  // namespace

WorldOptions ReplayOptions(const SessionStart& start, WorldOptions base) {
    base.developerMode = start.developerMode;
    base.unattended = start.unattended;
    base.settings = start.settings;
    base.fixedFrameTime = start.frameTime;
    base.screenWidth = start.screen.x;
    base.screenHeight = start.screen.y;
    return base;
}

ReplaySystem::ReplaySystem(World& world) : world_(world) {}

ReplaySystem::~ReplaySystem() {
    StopRecording();
    if (replayer_) Random::Release();
}

// CurrentFrame() itself isn't counted: if it was 10 when Record was called, firstFrame_ is 9 and
// this gives 10 - 1 - 9 = 0.
uint64_t ReplaySystem::framesRun() const { return world_.CurrentFrame() - 1 - firstFrame_; }

bool ReplaySystem::Record(const std::string& path, int scene) {
    SessionStart start;
    start.scene = scene;
    start.frameTime = world_.options().fixedFrameTime > 0.0f ? world_.options().fixedFrameTime : start.frameTime;
    start.screen = {Screen::width, Screen::height};
    start.developerMode = world_.options().developerMode;
    start.unattended = world_.options().unattended;
    start.settings = world_.options().settings;
    // Read before the scene loads, so preferences written during loading aren't taken for part of
    // the start.
    start.prefs = world_.Prefs().Entries();
    std::string error;
    recorder_ = InputRecorder::Open(path, start, error);
    if (!recorder_) {
        LogError("recording " + error);
        return false;
    }
    firstFrame_ = world_.CurrentFrame() - 1;
    // Must come before LoadNow, or the seeds drawn while the scene loads would be absent from the
    // recording.
    Random::Watch([this](uint32_t seed) { recorder_->Seed(world_.CurrentFrame() - firstFrame_, seed); });
    return world_.Scenes().LoadNow(scene);
}

void ReplaySystem::StopRecording() {
    if (!recorder_) return;
    recorder_->Close(framesRun());
    recorder_.reset();
    Random::Release();
}

bool ReplaySystem::Replay(Recording recording) {
    const SessionStart& start = recording.start;
    // An empty store is filled from the recording; one with entries has to match it already and is
    // never changed here.
    if (world_.Prefs().Entries().empty()) {
        for (const auto& [key, value] : start.prefs) {
            if (const int* i = std::get_if<int>(&value)) world_.Prefs().SetInt(key, *i);
            else if (const float* f = std::get_if<float>(&value)) world_.Prefs().SetFloat(key, *f);
            else world_.Prefs().SetString(key, std::get<std::string>(value));
        }
    } else if (const std::string difference = PrefsDifference(world_.Prefs(), start); !difference.empty()) {
        LogError("replay " + recording.path + ": the data folder " + world_.dataDir() +
                 " holds other preferences than the recording began with: " + difference +
                 ". Replay into an empty data folder.");
        return false;
    }
    // start refers into recording, which is moved from here, so the lines below ask replayer_
    // instead.
    replayer_ = std::make_unique<InputReplayer>(std::move(recording));
    firstFrame_ = world_.CurrentFrame() - 1;
    Screen::width = replayer_->screen().x;
    Screen::height = replayer_->screen().y;
    Random::TakeSeedsFrom([this] { return replayer_->Seed(world_.CurrentFrame() - firstFrame_); });
    return world_.Scenes().LoadNow(replayer_->start().scene);
}

// Gives -1 when nothing is being replayed. Before the first replayed frame framesRun() is 0, so
// frame 1 is asked for.
float ReplaySystem::ComingFrameTime() const { return replayer_ ? replayer_->FrameTime(framesRun() + 1) : -1.0f; }

bool ReplaySystem::ReplayDone() const { return replayer_ && framesRun() >= replayer_->lastFrame(); }

std::string ReplaySystem::Divergence() const { return replayer_ ? replayer_->Divergence() : std::string(); }

void ReplaySystem::BeginFrame() {
    const uint64_t frame = Time::frameCount - firstFrame_;
    if (recorder_) {
        recorder_->Capture(frame, Input::state(), {Screen::width, Screen::height}, world_.quitRequested);
    } else if (replayer_) {
        Input::state() = replayer_->InputFor(frame);
        // Whatever size a window has, the game's logic sees the recorded screen.
        Screen::width = replayer_->screen().x;
        Screen::height = replayer_->screen().y;
        // The flag is only ever raised, so a quit requested by other means during a replay still
        // holds.
        if (replayer_->Quits(frame)) world_.quitRequested = true;
    }
}

void ReplaySystem::EndFrame() {
    if (recorder_ && !recorder_->EndFrame(Time::frameCount - firstFrame_, Time::unscaledDeltaTime)) {
        LogError("recording " + recorder_->path() + ": cannot be written any more; the recording stops here");
        // The end line is given up along with the file: Close isn't called, and a later
        // StopRecording finds no recorder and returns at once.
        recorder_.reset();
        Random::Release();
    }
}

ENGINE_SUBSYSTEM(ReplaySystem, 15);

}  // namespace engine

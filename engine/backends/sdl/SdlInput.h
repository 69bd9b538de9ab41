#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "engine/input/InputBackend.h"
#include "engine/input/WheelAxis.h"

union SDL_Event;

namespace engine {

/// Desktop and touch-screen input from SDL's events. The left mouse button is a finger; a
/// right-button drag is two fingers mirrored around the press point that pan with the mouse and
/// spread or close with Shift + vertical motion or the wheel (a pinch); a touch screen's fingers
/// come as themselves. Closing and resizing the window are passed on as WindowEvents.
class SdlInput final : public InputBackend {
public:
    SdlInput();
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    WindowEvents Poll(InputState& state, float frameDt) override;

    /// Starting gap of the emulated two-finger gesture, and how much a wheel notch changes it.
    static constexpr float kGestureGap = 200.0f;
    static constexpr float kGestureGapPerNotch = 40.0f;

private:
    enum class Source { Mouse, Gesture, Finger };
    struct Tracked {
        Touch touch;
        Source source = Source::Mouse;
        int64_t finger = 0;       // SDL's finger id for Source::Finger
        bool endPending = false;  // lifted on the frame it went down: ends on the next one
    };

    void StartFrame(InputState& state);
    void Handle(const SDL_Event& event, InputState& state, WindowEvents& events);
    void OnMouseButton(const SDL_Event& event, bool down, InputState& state);
    void OnMouseMotion(const SDL_Event& event);
    void OnWheel(const SDL_Event& event);
    void OnFinger(const SDL_Event& event);
    void OnKey(const SDL_Event& event, bool down, InputState& state);
    void OnWindow(const SDL_Event& event, WindowEvents& events);
    void Finish(InputState& state, float frameDt);

    static glm::vec2 PixelScale(uint32_t windowId);
    static glm::vec2 ToPixels(uint32_t windowId, int x, int y);
    Tracked& Add(Source source, glm::vec2 position, int64_t finger = 0);
    static void Move(Tracked& t, glm::vec2 position);
    static void Lift(Tracked& t);
    void PlaceGestureFingers();

    std::vector<Tracked> touches_;
    glm::vec2 pointer_{0.0f};
    glm::vec2 pointerMotion_{0.0f};
    bool gestureActive_ = false;
    glm::vec2 gestureCentre_{0.0f};
    float gestureGap_ = kGestureGap;
    WheelAxis wheel_;
};

}  // namespace engine

#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/device/Haptics.h"
#include "engine/input/InputBackend.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/ContentFiles.h"
#include "engine/platform/Window.h"

namespace engine {

/// Everything the engine needs from the machine it runs on, in one bundle handed to the World:
/// content files, the network, and the devices (window, input, sound, rumble, the browser).
/// Services take their backends from here and nowhere else. A desktop runs on SDL; tests, bots
/// and benchmarks on the null platform, which reaches no device and makes no SDL call.
class Platform {
public:
    virtual ~Platform() = default;

    /// "Android", "iOS", or "Desktop" for everything else.
    virtual std::string name() const = 0;
    virtual const ContentFiles& content() const = 0;
    /// Polled by the World once a frame.
    virtual HttpClient& http() = 0;

    /// A `width`×`height` window with a renderer, hidden unless `visible`; null with the reason in
    /// `error` when there is none.
    virtual std::unique_ptr<Window> OpenWindow(const std::string& title, int width, int height, bool visible,
                                               std::string& error) = 0;
    /// The player's input; null where there is none of its own (scripts drive the world).
    virtual std::unique_ptr<InputBackend> OpenInput() = 0;
    /// The sound device; null when there is none, with the reason in `error` if one was expected.
    virtual std::unique_ptr<AudioBackend> OpenAudio(std::string& error) = 0;
    /// The first device that can rumble; null where there is none.
    virtual std::unique_ptr<Haptics> OpenHaptics() = 0;
    /// Hands an already checked URL to the system's browser or store; false with the reason in
    /// `error` if the system can't open it.
    virtual bool OpenURL(const std::string& url, std::string& error) = 0;
    /// Tells the player something that stops the game before any window is open (a message box
    /// on a desktop); where nobody could see it, the log already says it.
    virtual void Alert(const std::string& title, const std::string& message) = 0;
};

/// The desktop (and, through SDL, phone) platform: SDL window with OpenGL, SDL input, SDL_mixer,
/// SDL haptics, SDL_OpenURL, and libcurl.
std::unique_ptr<Platform> MakeSdlPlatform(std::unique_ptr<ContentFiles> content);
/// The browser's platform: the page's canvas with WebGL2, SDL's input and sound in the page, the
/// browser's vibration, tabs and fetch.
std::unique_ptr<Platform> MakeWebPlatform(std::unique_ptr<ContentFiles> content);
/// No devices and no network: draws nothing, plays silently, takes scripted input only, and
/// logs the links it is asked to open.
std::unique_ptr<Platform> MakeNullPlatform(std::unique_ptr<ContentFiles> content);
/// The same without devices, but with `http` for its network (tests against a loopback server).
std::unique_ptr<Platform> MakeNullPlatform(std::unique_ptr<ContentFiles> content, std::unique_ptr<HttpClient> http);

/// The platform of a world that was given none: the null one when `headless`, else SDL's (the
/// browser's in a browser build); both read the content folder `contentDir`.
std::unique_ptr<Platform> MakePlatform(bool headless, const std::string& contentDir);

}  // namespace engine

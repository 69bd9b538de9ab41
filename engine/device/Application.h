#pragma once
#include <string>

namespace engine {

/// Facts about the running application.
struct Application {
    /// The version text shown to players and sent with analytics.
    static std::string version();
    /// "Running inside the editor": the developer mode setting.
    static bool isEditor();
    static const std::string& persistentDataPath();
    static const std::string& contentPath();
    /// "Android", "iOS", or "Desktop" for everything else.
    static std::string platform();
    /// Asks the player to quit at the end of the frame.
    static void Quit();
};

}  // namespace engine

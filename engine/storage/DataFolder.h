#pragma once
#include <string>

namespace engine {

/// The folder for data that outlives the game: `fromFlag` when not empty, else $HIDEOUT_DATA_DIR,
/// else $XDG_DATA_HOME/hideout, else $HOME/.local/share/hideout. Creates it (a failure is logged).
std::string ResolveDataFolder(const std::string& fromFlag);

/// Where the preference database lives inside the data folder.
std::string PrefsPathIn(const std::string& folder);

}  // namespace engine

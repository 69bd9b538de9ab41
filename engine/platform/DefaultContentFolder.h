#pragma once
#include <string>

namespace engine {

/// The content folder of a world that was given none: $HIDEOUT_CONTENT_DIR when set, else the
/// `content` folder beside the running program (where the build and `make install` put it),
/// else the source tree's.
std::string DefaultContentFolder();

}  // namespace engine

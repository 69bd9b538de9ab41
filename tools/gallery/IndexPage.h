#pragma once
#include <string>
#include <vector>

#include "tools/gallery/LevelShots.h"

namespace gallery {

/// Writes `folder`/index.html: one row per level with its number, kind, object count, time and
/// scene file over its pictures. False (said on stderr) if the file cannot be written.
bool WriteIndexPage(const std::string& folder, const std::vector<LevelShots>& levels);

}  // namespace gallery

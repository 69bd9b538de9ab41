#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Writes `rgba` (RGBA8, rows from the top) as a PNG file. Logs the reason and returns false when
/// the size doesn't match the pixels or the file can't be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine

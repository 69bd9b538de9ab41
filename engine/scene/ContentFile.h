#pragma once
#include <cstdint>
#include <string>

namespace engine {

/// Content is read whole; anything larger than this is refused rather than read.
constexpr std::uintmax_t kMaxContentFileBytes = 64u << 20;

/// A content file read whole into memory, or why it could not be (the message names the path).
struct ContentFile {
    std::string bytes;
    std::string error;     // empty when the file was read
    bool missing = false;  // nothing at the path, for callers whose file is optional

    explicit operator bool() const { return error.empty(); }
};

/// Reads `path` if it is a regular file (or a link to one) of at most kMaxContentFileBytes.
/// Folders, pipes and devices are refused without being opened, so nothing blocks.
ContentFile ReadContentFile(const std::string& path);

}  // namespace engine

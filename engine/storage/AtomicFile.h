#pragma once
#include <string>

namespace engine {

/// Replaces the file at `path` with `bytes` so that a crash or kill at any moment leaves either
/// the old file or the new one, never a mix: the bytes go to a temporary file in the same
/// folder, are flushed to the disk, and the temporary file is renamed over `path`. False, with
/// the reason in `error` (naming the file), when that fails; the old file is then untouched.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace engine

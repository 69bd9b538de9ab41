#pragma once
#include <string>
#include <vector>

#include "engine/scene/ContentFile.h"

namespace engine {

/// The game's content, by content path ("scenes/level1.json", "sounds/win.wav"): a folder on a
/// desktop, the package on a phone, a map in memory in tests. Paths use '/', have no "." or ".."
/// parts and are relative to the content root.
class ContentFiles {
public:
    virtual ~ContentFiles() = default;

    /// The whole file, or why it can't be read (the message names the path).
    virtual ContentFile Read(const std::string& path) const = 0;
    /// Every content path, sorted.
    virtual const std::vector<std::string>& List() const = 0;
    /// Where the content comes from, for messages ("/home/me/hideout/content").
    virtual const std::string& where() const = 0;

    bool Exists(const std::string& path) const;
};

/// Whether `path` is a content path: relative, '/'-separated, without empty, "." or ".." parts.
bool IsContentPath(const std::string& path);

}  // namespace engine

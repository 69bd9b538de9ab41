/*
 * Looks a path up in a content listing and tests whether a string has the form of a content path,
 * without opening any file.
 */
#include "engine/platform/ContentFiles.h"

#include <algorithm>

namespace engine {

bool ContentFiles::Exists(const std::string& path) const {
    const std::vector<std::string>& paths = List();
    // Relies on List() being sorted; an unsorted list would hide paths.
    return std::binary_search(paths.begin(), paths.end(), path);
}

bool IsContentPath(const std::string& path) {
    if (path.empty() || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return false;
    size_t start = 0;
    // Start may equal the size, so "a/" yields an empty last part and is refused.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part(path.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace engine

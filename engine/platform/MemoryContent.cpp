/*
 * Serves content from a map, answering reads with the bytes or an error and holding entries to the
 * content file size limit.
 */
#include "engine/platform/MemoryContent.h"

namespace engine {

MemoryContent::MemoryContent(std::map<std::string, std::string> files, std::string where)
    : files_(std::move(files)), where_(std::move(where)) {
    // A map iterates in key order, so the list comes out sorted as Exists() needs.
    for (const auto& [path, bytes] : files_) paths_.push_back(path);
}

ContentFile MemoryContent::Read(const std::string& path) const {
    ContentFile file;
    auto it = files_.find(path);
    if (it == files_.end()) {
        file.error = path + ": no such file";
        // An oversized file leaves this unset, so it isn't taken for an absent one.
        file.missing = true;
    } else if (it->second.size() > kMaxContentFileBytes) {
        file.error = path + ": " + std::to_string(it->second.size()) + " bytes, over the limit of " +
                     std::to_string(kMaxContentFileBytes) + " for a content file";
    } else {
        file.bytes = it->second;
    }
    return file;
}

}  // namespace engine

#include "engine/platform/FolderContent.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {

namespace fs = std::filesystem;

FolderContent::FolderContent(std::string root) : root_(std::move(root)) {
    const ContentFile index = ReadContentFile((fs::path(root_) / kIndexFile).string());
    if (index) ReadIndex(index.bytes);
    else if (index.missing) Walk();
    else LogError(index.error + "; the content is not listed");
    std::sort(paths_.begin(), paths_.end());
    paths_.erase(std::unique(paths_.begin(), paths_.end()), paths_.end());
}

ContentFile FolderContent::Read(const std::string& path) const {
    if (!IsContentPath(path)) {
        ContentFile refused;
        refused.error = path + ": not a content path";
        return refused;
    }
    return ReadContentFile((fs::path(root_) / path).string());
}

void FolderContent::ReadIndex(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty()) continue;
        if (IsContentPath(line)) paths_.push_back(line);
        else LogError(root_ + "/" + kIndexFile + ": line " + std::to_string(number) + ": not a content path");
    }
}

void FolderContent::Walk() {
    const fs::path root(root_);
    // Links to folders are not followed, so a link back up the tree can't loop.
    std::error_code ec;
    fs::recursive_directory_iterator it(root, ec), end;
    if (ec == std::errc::no_such_file_or_directory) return;  // no content at all (tests build by hand)
    fs::path listing = root;
    for (; !ec && it != end; listing = it->path(), it.increment(ec)) {
        std::error_code unreadable;  // reported by the read that needs the entry, if one does
        if (it->status(unreadable).type() == fs::file_type::directory) continue;
        // Anything else is listed, a pipe or a broken link too, so that reading it names it.
        paths_.push_back(it->path().lexically_relative(root).generic_string());
    }
    if (ec) LogError(listing.string() + ": cannot list the folder (" + ec.message() + "); content after it is left out");
}

}  // namespace engine

#pragma once
#include <string>
#include <vector>

#include "engine/platform/ContentFiles.h"

namespace engine {

/// Content in a folder. The list comes from the folder's `content.index` (one content path a
/// line, written by the build next to the content it ships); a folder without one, such as the
/// source tree's or a test's, is walked once instead.
class FolderContent final : public ContentFiles {
public:
    static constexpr const char* kIndexFile = "content.index";

    explicit FolderContent(std::string root);

    ContentFile Read(const std::string& path) const override;
    const std::vector<std::string>& List() const override { return paths_; }
    const std::string& where() const override { return root_; }

private:
    void ReadIndex(const std::string& text);
    void Walk();

    std::string root_;
    std::vector<std::string> paths_;
};

}  // namespace engine

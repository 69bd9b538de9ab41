#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/platform/ContentFiles.h"

namespace engine {

/// Content held in memory, path → bytes: an archive already unpacked, or a test's files.
class MemoryContent final : public ContentFiles {
public:
    explicit MemoryContent(std::map<std::string, std::string> files, std::string where = "content in memory");

    ContentFile Read(const std::string& path) const override;
    const std::vector<std::string>& List() const override { return paths_; }
    const std::string& where() const override { return where_; }

private:
    std::map<std::string, std::string> files_;
    std::vector<std::string> paths_;
    std::string where_;
};

}  // namespace engine

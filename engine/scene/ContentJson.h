#pragma once
#include <string>
#include <nlohmann/json.hpp>

namespace engine {

/// Printing or copying a JSON tree recurses once a level, so deeper content is refused. A scene
/// at its deepest (SceneLoader's object limit) stays well inside this.
constexpr int kMaxJsonDepth = 256;

/// A JSON content file: `root` is discarded when the text is not JSON (the caller knows what it
/// expected); `error` names the path when the file can't be read or nests deeper than
/// kMaxJsonDepth.
struct ContentJson {
    nlohmann::json root;
    std::string error;
    bool missing = false;  // nothing at the path, for callers whose file is optional

    explicit operator bool() const { return error.empty(); }
};

/// Whether `j` is a number a float holds: JSON's numbers go far past float's range, and one
/// outside it would read as infinity.
bool IsFloat(const nlohmann::json& j);

class ContentFiles;

/// Reads and parses the file at `path` on disk (see ReadContentFile for what is refused).
ContentJson ReadContentJson(const std::string& path);
/// Parses `text` already in memory (a download), with the same depth limit; `label` starts the error.
ContentJson ParseContentJson(const std::string& text, const std::string& label);
/// Reads and parses the content file at content path `path`.
ContentJson ReadContentJson(const ContentFiles& content, const std::string& path);

}  // namespace engine

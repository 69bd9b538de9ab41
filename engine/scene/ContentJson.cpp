/*
 * Brings disk files, content files and in-memory text through one parse step that limits nesting.
 * Read errors are passed on unchanged, and nothing is parsed after one.
 */
#include "engine/scene/ContentJson.h"

#include <cmath>
#include <limits>

#include "engine/platform/ContentFiles.h"
#include "engine/scene/ContentFile.h"

namespace engine {

bool IsFloat(const nlohmann::json& j) {
    // Compared as double, before any narrowing: 1e39 is rejected, being above float's limit of
    // about 3.4e38.
    return j.is_number() && std::abs(j.get<double>()) <= double(std::numeric_limits<float>::max());
}

namespace {

ContentJson Parse(const ContentFile& file, const std::string& path) {
    ContentJson result;
    if (!file) {
        result.error = file.error;
        result.missing = file.missing;
        return result;
    }
    // The parser itself doesn't recurse; what nests too deep is dropped as it is parsed.
    bool tooDeep = false;
    auto keep = [&](int depth, nlohmann::json::parse_event_t event, const nlohmann::json&) {
        using Event = nlohmann::json::parse_event_t;
        // The outermost container has depth 0, so 256 nested levels pass and the 257th sets the
        // flag.
        if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
    };
    // With exceptions off, bad syntax gives a discarded root and leaves error empty, so callers
    // must check root as well.
    result.root = nlohmann::json::parse(file.bytes, keep, false);
    if (tooDeep) {
        result.root = nlohmann::json(nlohmann::json::value_t::discarded);
        result.error = path + ": nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    }
    return result;
}

}  // namespace

ContentJson ReadContentJson(const std::string& path) { return Parse(ReadContentFile(path), path); }

ContentJson ParseContentJson(const std::string& text, const std::string& label) {
    ContentFile file;
    file.bytes = text;
    return Parse(file, label);
}

ContentJson ReadContentJson(const ContentFiles& content, const std::string& path) {
    return Parse(content.Read(path), path);
}

}  // namespace engine

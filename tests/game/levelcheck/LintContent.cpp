/*
 * Builds a temporary content folder of links to the shipped files, with one scene rewritten and a
 * short scene list of its own. Named finds objects in the scene's JSON for the callers that change
 * it.
 */
#include "game/levelcheck/LintContent.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/DefaultContentFolder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace levelcheck_test {

LintContent::LintContent(const std::string& scene, const std::function<void(json&)>& change) {
    const fs::path shipped = engine::DefaultContentFolder();
    const fs::path root = folder_.Path();
    for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), shipped);
        if (relative == "scenes.json" || relative == "content.index") continue;
        // A link cannot be created in a folder that does not exist yet.
        fs::create_directories((root / relative).parent_path());
        fs::create_symlink(entry.path(), root / relative);
    }
    const std::string file = "scenes/" + scene + ".json";
    json level = json::parse(std::ifstream(shipped / file));
    change(level);
    // The link must go first: writing through it would overwrite the shipped scene.
    fs::remove(root / file);
    std::ofstream(root / file) << level.dump(1);
    std::ofstream(root / "scenes.json") << json{{"scenes", {"scenes/splash.json", "scenes/menu.json", file}}}.dump();
}

// Searches depth first, checking an object before its children. The pointer leads into the given
// tree and may dangle once an array there grows.
json* Named(json& objects, const std::string& name) {
    if (objects.is_object()) {
        if (objects.value("name", "") == name) return &objects;
        if (objects.contains("children")) return Named(objects["children"], name);
        if (objects.contains("objects")) return Named(objects["objects"], name);
        return nullptr;
    }
    if (!objects.is_array()) return nullptr;
    for (json& o : objects)
        if (json* found = Named(o, name)) return found;
    return nullptr;
}

}  // namespace levelcheck_test

/*
 * Turns object trees into scene JSON and saves it to disk. WriteScene first collects the objects
 * and components being written, then runs WriteObject over the roots twice with one shared
 * IdTable: the first run gives ids to referenced targets, the second puts those ids on the targets
 * themselves. SaveScene writes the resulting text to a temporary file and renames it into place.
 */
#include "engine/scene/SceneWriter.h"

#include <cstdio>
#include <fstream>
#include <unordered_map>
#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Hands out "@id"s to referenced targets on the first pass and reads them on the second.
class IdTable : public WriteContext {
public:
    explicit IdTable(const ResourceCache& resources) : resources_(resources) {}

    // Called for a reference found in a field. A target that Collect did not see gets an empty id,
    // since nothing in the file could carry it.
    std::string IdOf(const Object* target) override {
        if (!written_.count(target)) return {};
        auto [it, added] = ids_.try_emplace(target);
        // The new entry is already counted in size(), so the first id is "id1". Later calls for
        // the same target return the stored id.
        if (added) it->second = "id" + std::to_string(ids_.size());
        return it->second;
    }
    std::string ResourceName(const void* resource) override { return resources_.NameOf(resource); }

    // Has to run for every root before any writing, or a reference from one root into a later one
    // would look like a reference to something outside the file.
    void Collect(SceneObject& o) {
        written_.insert({&o, true});
        for (const auto& c : o.components()) written_.insert({c.get(), true});
        for (Transform* child : o.transform().children()) Collect(child->gameObject());
    }
    /// The id of `target` if something refers to it.
    const std::string* Find(const Object* target) const {
        auto it = ids_.find(target);
        return it == ids_.end() ? nullptr : &it->second;
    }

private:
    const ResourceCache& resources_;
    std::unordered_map<const Object*, bool> written_;
    std::unordered_map<const Object*, std::string> ids_;
};

nlohmann::json WriteObject(SceneObject& o, IdTable& ids) {
    nlohmann::json node = nlohmann::json::object();
    node["name"] = o.name;
    if (const std::string* id = ids.Find(&o)) node["@id"] = *id;
    // Tag, layer and the active flag are left out when they equal the defaults in SceneObject.h. A
    // change to a default there has to be made here too, or files would lose that value.
    if (o.tag != "Untagged") node["tag"] = o.tag;
    if (o.layer != 0) node["layer"] = o.layer;
    if (!o.activeSelf()) node["active"] = false;
    const Transform& t = o.transform();
    WriteValue(t.localPosition(), node["position"]);
    WriteValue(t.localRotation(), node["rotation"]);
    WriteValue(t.localScale(), node["scale"]);
    if (!o.components().empty()) {
        nlohmann::json& list = node["components"] = nlohmann::json::array();
        for (const auto& c : o.components()) {
            // The doubled braces make an object with one key, "type"; the remaining keys are added
            // below.
            nlohmann::json component = {{"type", c->Type().name}};
            if (const std::string* id = ids.Find(c.get())) component["@id"] = *id;
            if (!c->enabled()) component["enabled"] = false;
            WriteFields(c->Type(), c.get(), component, ids);
            list.push_back(std::move(component));
        }
    }
    if (o.transform().childCount() > 0) {
        nlohmann::json& children = node["children"] = nlohmann::json::array();
        for (Transform* child : o.transform().children()) children.push_back(WriteObject(child->gameObject(), ids));
    }
    return node;
}

}  // namespace

nlohmann::json WriteScene(const std::vector<SceneObject*>& roots, const ResourceCache& resources) {
    IdTable ids(resources);
    for (SceneObject* root : roots) ids.Collect(*root);
    // The first pass finds what is referred to, the second writes the ids on their targets.
    for (SceneObject* root : roots) WriteObject(*root, ids);
    // If B is written before A and A refers to B, B's id is unknown when the first pass reaches B.
    // This pass finds "id1" in the table and writes it on B.
    nlohmann::json objects = nlohmann::json::array();
    for (SceneObject* root : roots) objects.push_back(WriteObject(*root, ids));
    return {{"objects", std::move(objects)}};
}

std::string SaveScene(const std::vector<SceneObject*>& roots, const ResourceCache& resources, const std::string& path) {
    // The text is complete before a file is opened, so an exception from dump, as on a string that
    // is not valid UTF-8, leaves the disk untouched.
    const std::string text = WriteScene(roots, resources).dump(2) + "\n";
    // Placed beside the target so that the rename stays within one directory.
    const std::string temporary = path + ".writing";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes buffered text out before the check, so that a full disk shows up here and not
        // when the stream closes. The enclosing block closes the file before the rename.
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return path + ": cannot write the scene";
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return path + ": cannot replace the scene file";
    }
    return {};
}

}  // namespace engine

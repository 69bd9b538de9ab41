/*
 * Turns scene and template JSON into objects in a world, in two passes. The first creates objects
 * and components, applies the object keys and queues each component's fields in pending_; the
 * second reads those fields, when every "@id" is known. Each file, and each use of a template, has
 * its own Scope of ids, and current_ selects the one that ResolveId searches. Errors travel as
 * SceneError up to BuildScene or Instantiate, which abort the world's build.
 */
#include "engine/scene/SceneLoader.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using nlohmann::json;

// Counts templates within templates. A scene starts at depth 0 and each template adds 1, so a
// template that includes itself is refused at depth 16 instead of recursing on.
constexpr int kMaxTemplateDepth = 16;
// Far deeper than any real hierarchy, and shallow enough that building it can't run out of stack.
constexpr int kMaxObjectDepth = 64;

const std::vector<std::string> kObjectKeys = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                              "@id", "components", "children", "template", "override",
                                              "keepAcrossLoads"};

std::string Where(const std::string& file, const std::string& path) { return file + ": object '" + path + "'"; }

// Counts `parent` itself as well, so it is 0 for an object at the top.
int AncestorCount(const Transform* parent) {
    int count = 0;
    for (; parent; parent = parent->parent()) ++count;
    return count;
}

}  // namespace

// Callers keep the returned reference, and pending_ keeps pointers to scopes, while nested
// templates add more; scopes_ must therefore not move its elements when it grows.
SceneLoader::Scope& SceneLoader::NewScope(std::string file) {
    scopes_.push_back(Scope{std::move(file), {}});
    return scopes_.back();
}

// Answers only while ReadPendingFields runs, and only from the scope of the fields being read, so
// a template's own fields cannot name ids of the file that uses it.
Object* SceneLoader::ResolveId(const std::string& id) {
    if (!current_) return nullptr;
    auto it = current_->ids.find(id);
    return it == current_->ids.end() ? nullptr : it->second;
}

// Objects and components share one set of ids per scope. The "@id" is optional, but a repeated one
// is an error.
void SceneLoader::Register(Scope& scope, const json& node, Object* o, const std::string& path) {
    auto it = node.find("@id");
    if (it == node.end()) return;
    if (!it->is_string()) throw SceneError(Where(scope.file, path) + " field '@id': expected a text");
    if (!scope.ids.emplace(it->get<std::string>(), o).second)
        throw SceneError(Where(scope.file, path) + " field '@id': \"" + it->get<std::string>() + "\" is used twice");
}

void SceneLoader::AddComponents(SceneObject& o, const json& list, Scope& scope, const std::string& path) {
    if (!list.is_array()) throw SceneError(Where(scope.file, path) + " field 'components': expected a list");
    for (const json& c : list) {
        auto type = c.find("type");
        if (!c.is_object() || type == c.end() || !type->is_string())
            throw SceneError(Where(scope.file, path) + " field 'components': each entry needs a \"type\"");
        const std::string typeName = type->get<std::string>();
        const TypeInfo* info = TypeRegistry::Find(typeName);
        if (!info || !info->create)
            throw SceneError(Where(scope.file, path) + " component '" + typeName + "': no such component type");
        Behaviour* b = o.AddComponent(*info);
        Register(scope, c, b, path + " component " + typeName);
        if (auto en = c.find("enabled"); en != c.end()) {
            if (!en->is_boolean())
                throw SceneError(Where(scope.file, path) + " component '" + typeName + "' field 'enabled': expected true or false");
            b->SetEnabled(en->get<bool>());
        }
        // Fields wait because they may refer to objects further down the file. The entry points
        // into the JSON, which must stay alive until ReadPendingFields has run. The listed keys
        // were handled above and are not fields.
        pending_.push_back(PendingFields{b, info, &c, {"type", "@id", "enabled"},
                                         Where(scope.file, path) + " component '" + typeName + "'", &scope});
    }
}

// For a template instance this runs twice on the same root, first with the template's own node and
// then with the instance's, so keys the instance gives replace the template's and the rest stay.
void SceneLoader::ApplyObjectKeys(SceneObject& o, const json& node, Scope& scope, const std::string& path, int depth,
                                  bool isTemplateInstance) {
    const std::string where = Where(scope.file, path);
    // Never returns: the lines after each call rely on the value having passed the check.
    auto fail = [&](const char* field, const std::string& what) {
        throw SceneError(where + " field '" + field + "': " + what);
    };
    for (const auto& [key, value] : node.items())
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end()) fail(key.c_str(), "unknown key");
    if (auto it = node.find("tag"); it != node.end()) {
        if (!it->is_string()) fail("tag", "expected a text");
        o.tag = it->get<std::string>();
    }
    if (auto it = node.find("layer"); it != node.end()) {
        // Accepts a number from 0 to 31 or a layer name already defined; NameToLayer is negative
        // for an unknown name.
        if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < 32) o.layer = it->get<int>();
        else if (it->is_string() && LayerMask::NameToLayer(it->get<std::string>()) >= 0)
            o.layer = LayerMask::NameToLayer(it->get<std::string>());
        else fail("layer", "no layer " + it->dump());
    }
    if (auto it = node.find("active"); it != node.end()) {
        if (!it->is_boolean()) fail("active", "expected true or false");
        o.activeSelf_ = it->get<bool>();
    }
    if (auto it = node.find("keepAcrossLoads"); it != node.end()) {
        if (!it->is_boolean()) fail("keepAcrossLoads", "expected true or false");
        if (o.transform().parent()) fail("keepAcrossLoads", "only an object at the top of the scene can be kept");
        o.keep_ = it->get<bool>();
    }
    // ReadValue asks for a context, but the vector, quaternion and float readers used here do not
    // look at it.
    struct NullContext : LoadContext {
        Object* ResolveId(const std::string&) override { return nullptr; }
    } none;
    try {
        if (auto it = node.find("position"); it != node.end()) {
            glm::vec3 p;
            ReadValue(p, *it, none);
            o.transform().SetLocalPosition(p);
        }
        if (auto it = node.find("rotation"); it != node.end()) {
            glm::quat q;
            ReadValue(q, *it, none);
            o.transform().SetLocalRotation(q);
        }
        if (auto it = node.find("scale"); it != node.end()) {
            glm::vec3 s;
            // A single number scales all axes alike: 2 gives (2, 2, 2).
            if (it->is_number()) {
                float uniform = 1.0f;
                ReadValue(uniform, *it, none);
                s = glm::vec3(uniform);
            } else {
                ReadValue(s, *it, none);
            }
            o.transform().SetLocalScale(s);
        }
    } catch (const FieldError& e) {
        throw SceneError(where + " transform: " + e.what());
    }
    if (auto it = node.find("components"); it != node.end()) AddComponents(o, *it, scope, path);
    if (auto it = node.find("override"); it != node.end()) {
        if (!isTemplateInstance) fail("override", "only a template instance can override its components");
        if (!it->is_object()) fail("override", "expected an object of component types");
        for (const auto& [typeName, fields] : it->items()) {
            Behaviour* target = nullptr;
            // Matches the exact type name, not a base type, and runs to the end, so among several
            // components of one type the last is overridden.
            for (const auto& c : o.components())
                if (c->Type().name == typeName) target = c.get();
            if (!target) fail("override", "the template has no " + typeName + " on its root");
            // Queued behind the template's own fields for this component, so the override is read
            // later and wins. Its references resolve in the file that holds the instance, not in
            // the template.
            pending_.push_back(PendingFields{target, &target->Type(), &fields, {},
                                             where + " component '" + typeName + "'", &scope});
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) fail("children", "expected a list");
        // `depth` passes on unchanged because it counts templates; object nesting is measured from
        // the parent chain.
        for (const json& child : *it) BuildObject(child, &o.transform(), scope, path, depth);
    }
}

// `path` serves error messages only. The nesting check comes before anything is created for this
// node, and it counts the ancestors outside the file too, such as the parent given to Instantiate.
// An object with 63 above it is accepted, one with 64 is refused.
SceneObject* SceneLoader::BuildObject(const json& node, Transform* parent, Scope& scope, const std::string& parentPath,
                                      int depth) {
    if (!node.is_object()) throw SceneError(scope.file + ": object under '" + parentPath + "': expected an object");
    std::string name = "GameObject";
    if (auto it = node.find("name"); it != node.end()) {
        if (!it->is_string()) throw SceneError(scope.file + ": object under '" + parentPath + "' field 'name': expected a text");
        name = it->get<std::string>();
    }
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    if (AncestorCount(parent) >= kMaxObjectDepth)
        throw SceneError(Where(scope.file, path) + ": objects nest too deep (more than " + std::to_string(kMaxObjectDepth) +
                         " levels)");
    if (node.contains("template")) return BuildTemplateInstance(node, parent, scope, path, depth);
    SceneObject* o = world_.CreateObject(name, parent);
    Register(scope, node, o, path);
    ApplyObjectKeys(*o, node, scope, path, depth, false);
    return o;
}

SceneObject* SceneLoader::BuildTemplateInstance(const json& node, Transform* parent, Scope& scope, const std::string& path,
                                                int depth) {
    const json& ref = node["template"];
    if (!ref.is_string()) throw SceneError(Where(scope.file, path) + " field 'template': expected a template name");
    if (depth >= kMaxTemplateDepth)
        throw SceneError(Where(scope.file, path) + " field 'template': templates nest too deep (a template includes itself?)");
    auto tmpl = world_.Resources().LoadTemplate(ref.get<std::string>());
    if (!tmpl) throw SceneError(Where(scope.file, path) + " field 'template': no template \"" + ref.get<std::string>() + "\"");
    // Queued fields point into the template's JSON, so the loader holds on to it until they are
    // read.
    keepAlive_.push_back(tmpl->root);
    Scope& inner = NewScope(tmpl->file);
    // The empty parent path makes errors inside the template name the template's file and a path
    // within it.
    SceneObject* root = BuildObject(*tmpl->root, parent, inner, "", depth + 1);
    // Without a "name" the instance keeps the one from the template. BuildObject has already
    // checked that it is a text.
    if (auto it = node.find("name"); it != node.end()) root->name = it->get<std::string>();
    // The inner scope is complete by now, including ids from templates nested in it, so prefixes
    // chain: "b" in a nested instance "a" is reached through "hud" as "hud/a/b".
    Register(scope, node, root, path);
    // The instance's "@id" also opens its insides to the file: "hud/timerText".
    if (auto id = node.find("@id"); id != node.end())
        for (const auto& [innerId, object] : inner.ids) scope.ids.emplace(id->get<std::string>() + "/" + innerId, object);
    ApplyObjectKeys(*root, node, scope, path, depth, true);
    return root;
}

// Works in queue order, which lets overrides follow the values they replace. Messages grow on the
// way out, as in "file: object 'Door' component 'Opener' field 'speed': expected a number, found
// true".
void SceneLoader::ReadPendingFields() {
    for (size_t i = 0; i < pending_.size(); ++i) {
        PendingFields& p = pending_[i];
        current_ = p.scope;
        try {
            ReadFields(*p.type, p.target, *p.fields, *this, p.ignoredKeys);
        } catch (const FieldError& e) {
            throw SceneError(p.where + " " + e.what());
        }
    }
    current_ = nullptr;
}

// Returns an empty text on success and leaves the world's build open, for the caller to commit or
// abort. A file that cannot be read or parsed is reported before the build begins, so there is
// nothing to undo.
std::string SceneLoader::BuildScene(ContentJson read, const std::string& file) {
    if (!read) return read.error;
    auto root = std::make_shared<json>(std::move(read.root));
    if (root->is_discarded()) return file + ": not valid JSON";
    world_.BeginBuild();
    try {
        if (!root->is_object()) throw SceneError(file + ": expected an object with \"objects\"");
        for (const auto& [key, value] : root->items())
            if (key != "objects" && key != "layers" && key != "comment")
                throw SceneError(file + ": field '" + key + "': unknown key");
        // Layers come before the objects because an object's "layer" may use a name defined here.
        if (auto layers = root->find("layers"); layers != root->end()) {
            if (!layers->is_object()) throw SceneError(file + ": field 'layers': expected an object of name: number");
            for (const auto& [name, number] : layers->items())
                if (!number.is_number_integer() || !LayerMask::Define(number.get<int>(), name))
                    throw SceneError(file + ": field 'layers': \"" + name + "\" needs a number from 0 to 31");
        }
        auto objects = root->find("objects");
        if (objects == root->end() || !objects->is_array()) throw SceneError(file + ": field 'objects': expected a list");
        Scope& scope = NewScope(file);
        for (const json& node : *objects) BuildObject(node, nullptr, scope, "", 0);
        // Has to happen before this function returns, since the queued fields point into `root`.
        ReadPendingFields();
    } catch (const SceneError& e) {
        world_.AbortBuild();
        return e.what();
    }
    return {};
}

// Unlike BuildScene, finishes the build itself: it commits on success, and on failure it aborts,
// logs the reason and returns null.
SceneObject* SceneLoader::Instantiate(const Template& tmpl, Transform* parent) {
    world_.BeginBuild();
    SceneObject* root = nullptr;
    try {
        keepAlive_.push_back(tmpl.root);
        Scope& scope = NewScope(tmpl.file);
        // Starts at depth 1 because the template being built already counts as one level.
        root = BuildObject(*tmpl.root, parent, scope, "", 1);
        ReadPendingFields();
    } catch (const SceneError& e) {
        world_.AbortBuild();
        LogError(e.what());
        return nullptr;
    }
    world_.CommitBuild();
    return root;
}

}  // namespace engine

#pragma once
#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>
#include <nlohmann/json_fwd.hpp>

#include "engine/scene/ContentJson.h"
#include "engine/scene/Reflection.h"

namespace engine {

class World;
class SceneObject;
class Transform;
struct Template;

/// Builds objects from scene files and templates. Everything is built and every field read
/// before any object comes to life, so a bad file loads nothing and names the file, the
/// object path and the field.
class SceneLoader : public LoadContext {
public:
    explicit SceneLoader(World& world) : world_(world) {}

    /// Builds every object of a scene file, read into `read`, inside an open build that the
    /// caller commits. Returns what is wrong with the file (the build aborted), or nothing.
    std::string BuildScene(ContentJson read, const std::string& file);
    /// Builds a template under `parent`; null (with one error line) if it is bad.
    SceneObject* Instantiate(const Template& tmpl, Transform* parent);

    Object* ResolveId(const std::string& id) override;

private:
    struct Scope {
        std::string file;
        std::unordered_map<std::string, Object*> ids;
    };
    struct PendingFields {
        void* target;
        const TypeInfo* type;
        const nlohmann::json* fields;
        std::vector<std::string> ignoredKeys;
        std::string where;  // "object 'A/B' component 'Camera'"
        Scope* scope;
    };

    SceneObject* BuildObject(const nlohmann::json& node, Transform* parent, Scope& scope, const std::string& parentPath, int depth);
    SceneObject* BuildTemplateInstance(const nlohmann::json& node, Transform* parent, Scope& scope, const std::string& path, int depth);
    void ApplyObjectKeys(SceneObject& o, const nlohmann::json& node, Scope& scope, const std::string& path, int depth, bool isTemplateInstance);
    void AddComponents(SceneObject& o, const nlohmann::json& list, Scope& scope, const std::string& path);
    void Register(Scope& scope, const nlohmann::json& node, Object* o, const std::string& path);
    void ReadPendingFields();
    Scope& NewScope(std::string file);

    World& world_;
    std::deque<Scope> scopes_;
    std::deque<std::shared_ptr<const nlohmann::json>> keepAlive_;
    std::vector<PendingFields> pending_;
    Scope* current_ = nullptr;
};

/// A scene file that can't be built: the message names the file, object and field.
struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine

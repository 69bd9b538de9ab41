/*
 * Manages the material slots of a renderer and the list of enabled renderers that drawing walks
 * through. Slots hold whatever they were given until a caller asks for a material it may change;
 * only then does OwnMaterial put a private copy in the slot.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/scene/FieldCodecs.h"

namespace engine {
namespace {

std::vector<Renderer*>& Renderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

}  // namespace

void Renderer::Reflect(Reflection<Renderer>& r) { r.Field("materials", &Renderer::materials_); }
ENGINE_REFLECT(Renderer);

bool Renderer::isVisible() const {
    const Camera* camera = Camera::main();
    if (!camera || !isActiveAndEnabled()) return false;
    return Frustum(camera->projectionMatrix() * camera->worldToCameraMatrix()).Intersects(bounds());
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

Material& Renderer::OwnMaterial(size_t index) {
    // Slots added on the way stay null: asking for index 2 of an empty list fills only slot 2.
    if (materials_.size() <= index) materials_.resize(index + 1);
    std::shared_ptr<Material>& slot = materials_[index];
    if (!slot) {
        slot = std::make_shared<Material>();
        slot->name = "Default (Instance)";
    } else if (slot->owner_ != Handle()) {
        slot = std::make_shared<Material>(*slot);
        slot->name += " (Instance)";
    }
    slot->owner_ = Handle();
    return *slot;
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    // Null slots are filled as well, each with a new default material.
    for (size_t i = 0; i < materials_.size(); ++i) OwnMaterial(i);
    return materials_;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    OwnMaterial(0);
    return materials_[0];
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) { materials_ = std::move(materials); }

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) materials_.emplace_back();
    materials_[0] = std::move(material);
}

glm::vec4 Renderer::tint() const { return materials_.empty() || !materials_[0] ? glm::vec4(1.0f) : materials_[0]->color; }

const std::vector<Renderer*>& Renderer::enabledRenderers() { return Renderers(); }
void Renderer::OnEnable() { Renderers().push_back(this); }
void Renderer::OnDisable() { std::erase(Renderers(), this); }

}  // namespace engine

#pragma once
#include <memory>
#include <vector>

#include "engine/render/FrameData.h"
#include "engine/render/Material.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Reflection.h"

namespace engine {

class Camera;

/// Base of everything drawn in the world: mesh, line, sprite and particle renderers. Holds the
/// material slots: mesh renderers draw with them; the others tint their own colour with the
/// first slot's colour when there is one.
///
/// Materials as the usual engine hands them out: `sharedMaterials()` are what the slots hold
/// (loaded resources are shared by every renderer using them); `GetMaterials()` first replaces
/// each shared slot by this renderer's own copy, so changing what it returns changes only this
/// renderer. `SetMaterials` fills the slots as given.
class Renderer : public Behaviour {
public:
    static void Reflect(Reflection<Renderer>& r);

    /// World-space box around what this renderer draws now.
    virtual Bounds bounds() const = 0;
    /// Active, enabled and at least partly inside the main camera's view.
    bool isVisible() const;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    std::shared_ptr<Material> sharedMaterial() const;
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    /// The first slot as this renderer's own copy; null when there are no slots.
    std::shared_ptr<Material> material();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// Fills the first slot (adding it if there are none).
    void SetMaterial(std::shared_ptr<Material> material);

    /// Appends what this renderer draws into `frame`, seen from `camera`.
    virtual void AddDraws(FrameData& frame, const Camera& camera) const = 0;

    /// Renderers that are enabled on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& enabledRenderers();

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Slot `index` as this renderer's own copy (slots are added up to it, plain white).
    Material& OwnMaterial(size_t index);
    /// The first slot's colour, or white.
    glm::vec4 tint() const;

private:
    std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace engine

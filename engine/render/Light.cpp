#include "engine/render/Light.h"

#include <algorithm>

#include "engine/scene/FieldCodecs.h"

namespace engine {
namespace {

std::vector<Light*>& Lights() {
    static std::vector<Light*> lights;
    return lights;
}

}  // namespace

void Light::Reflect(Reflection<Light>& r) {
    // "type" names the component in scene files, so the field goes by another name there.
    r.Field("lightType", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
}
ENGINE_REFLECT(Light);

const std::vector<Light*>& Light::enabledLights() { return Lights(); }
void Light::OnEnable() { Lights().push_back(this); }
void Light::OnDisable() { std::erase(Lights(), this); }

}  // namespace engine

/*
 * Puts a frame back to the defaults its members are declared with, so it can be refilled.
 */
#include "engine/render/FrameData.h"

namespace engine {

void FrameData::Clear() {
    width = 0;
    height = 0;
    hasView = false;
    view = View{};
    ambient = glm::vec3(0.25f);
    lights.clear();
    meshes.clear();
    lines.clear();
    quads.clear();
    uiVertices.clear();
    uiBatches.clear();
}

}  // namespace engine

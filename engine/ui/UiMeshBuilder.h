#pragma once
#include <glm/glm.hpp>

#include "engine/render/FrameData.h"

namespace engine {

/// Appends UI triangles to a frame, merging consecutive triangles of one texture into a batch.
class UiMeshBuilder {
public:
    explicit UiMeshBuilder(FrameData& frame) : frame_(frame) {}

    void AddTriangle(const Texture* texture, const FrameData::UiVertex& a, const FrameData::UiVertex& b,
                     const FrameData::UiVertex& c);

private:
    FrameData& frame_;
};

}  // namespace engine

/*
 * Adds triangles to the frame in drawing order and extends the last batch where it can.
 */
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

void UiMeshBuilder::AddTriangle(const Texture* texture, const FrameData::UiVertex& a, const FrameData::UiVertex& b,
                                const FrameData::UiVertex& c) {
    const auto end = uint32_t(frame_.uiVertices.size());
    auto& batches = frame_.uiBatches;
    // A batch is one unbroken vertex range: if the last one ends at 9 but the list already holds
    // 12, a new batch starts at 12.
    if (batches.empty() || batches.back().texture != texture ||
        batches.back().firstVertex + batches.back().vertexCount != end)
        batches.push_back(FrameData::UiBatch{texture, end, 0});
    frame_.uiVertices.push_back(a);
    frame_.uiVertices.push_back(b);
    frame_.uiVertices.push_back(c);
    batches.back().vertexCount += 3;
}

}  // namespace engine

#pragma once
#include "engine/render/FrameData.h"

namespace engine {

/// The backend of headless worlds: draws nothing and has nothing to read back.
class NullRenderer final : public RenderBackend {
public:
    void Draw(const FrameData&) override {}
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
};

}  // namespace engine

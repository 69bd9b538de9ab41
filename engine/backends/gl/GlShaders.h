#pragma once

namespace engine {

/// GLSL 3.30 core sources of the GL backend's programs.
struct GlShaders {
    /// Meshes: colour × texture, lit by ambient + Lambert + a little Blinn-Phong. The fragment
    /// source has no #version line: prefix it with that and with the defines LIT and TEXTURED
    /// (0 or 1), DIRECTIONAL_LIGHTS and POINT_LIGHTS (the number of each in use).
    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    /// Pre-transformed, vertex-coloured, textured geometry: sprites, line ribbons, UI.
    static const char* const kSpriteVertex;
    static const char* const kSpriteFragment;
};

}  // namespace engine

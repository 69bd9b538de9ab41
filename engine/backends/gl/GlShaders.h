#pragma once

namespace engine {

/// Sources of the GL backend's programs, in the GLSL that 3.30 core and ES 3.00 share. None has a
/// #version line: each stage starts with the prelude of the context it is compiled for.
struct GlShaders {
    /// GLSL 3.30 core for a desktop GL context, GLSL ES 3.00 for a GLES 3.0 one.
    static const char* Prelude(bool desktopGl);
    /// Meshes: colour × texture, lit by ambient + Lambert + a little Blinn-Phong. The fragment
    /// source goes after the prelude and the defines LIT and TEXTURED (0 or 1),
    /// DIRECTIONAL_LIGHTS and POINT_LIGHTS (the number of each in use).
    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    /// Pre-transformed, vertex-coloured, textured geometry: sprites, line ribbons, UI.
    static const char* const kSpriteVertex;
    static const char* const kSpriteFragment;
};

}  // namespace engine

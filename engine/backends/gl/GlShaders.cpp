#include "engine/backends/gl/GlShaders.h"

namespace engine {

// GLES fragment stages have no default float precision; medium is what phones shade fastest.
const char* GlShaders::Prelude(bool desktopGl) {
    return desktopGl ? "#version 330 core\n" : "#version 300 es\nprecision mediump float;\n";
}

// Vertex stages restate high precision, which the prelude lowers on GLES: positions need it.
const char* const GlShaders::kMeshVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Built per feature set: llvmpipe runs both sides of a branch on a uniform and every turn of a
// loop with a uniform bound, so unlit or untextured draws would pay for the lighting and sampling.
const char* const GlShaders::kMeshFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
#if TEXTURED
uniform sampler2D uTexture;
#endif
#if LIT
const float kSpecularStrength = 0.2;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
#if DIRECTIONAL_LIGHTS > 0
uniform vec3 uDirectionalToLight[DIRECTIONAL_LIGHTS];
uniform vec3 uDirectionalColor[DIRECTIONAL_LIGHTS];  // colour x intensity
#endif
#if POINT_LIGHTS > 0
uniform vec3 uPointPosition[POINT_LIGHTS];
uniform vec3 uPointColor[POINT_LIGHTS];
uniform float uPointRange[POINT_LIGHTS];
#endif
#endif
out vec4 fragColor;

#if LIT
vec3 Shade(vec3 normal, vec3 toLight, vec3 toEye, vec3 light, inout vec3 specular) {
    float diffuse = dot(normal, toLight);
    // Blinn-Phong with shininess 32, by squaring: pow() costs a software rasterizer dearly.
    float shine = max(dot(normal, normalize(toLight + toEye)), 0.0);
    shine *= shine;
    shine *= shine;
    shine *= shine;
    shine *= shine;
    shine *= shine;
    specular += light * (diffuse > 0.0 ? kSpecularStrength * shine : 0.0);
    return light * max(diffuse, 0.0);
}
#endif

void main() {
    vec4 base = uColor;
#if TEXTURED
    base *= texture(uTexture, vUv);
#endif
#if LIT
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    vec3 diffuse = uAmbient;
    vec3 specular = vec3(0.0);
#if DIRECTIONAL_LIGHTS > 0
    for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i)
        diffuse += Shade(normal, uDirectionalToLight[i], toEye, uDirectionalColor[i], specular);
#endif
#if POINT_LIGHTS > 0
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 offset = uPointPosition[i] - vWorldPosition;
        float distance = length(offset);
        float falloff = clamp(1.0 - distance / uPointRange[i], 0.0, 1.0);
        diffuse += Shade(normal, offset / max(distance, 1e-4), toEye,
                         uPointColor[i] * falloff * falloff, specular);
    }
#endif
    base.rgb = base.rgb * diffuse + specular;
#endif
    fragColor = base;
}
)";

const char* const GlShaders::kSpriteVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

const char* const GlShaders::kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace engine

#pragma once
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

/// Built-in meshes, made once per kind and parameters and shared afterwards (main thread only):
/// copy one before editing it. Sizes follow the usual game-engine primitives, y up. UVs follow
/// that engine's left-handed convention: seen from the front, u runs right and v up, so the
/// quad, whose front faces -z, reads correctly from a camera looking along +z. The default
/// tessellation keeps a room of a few hundred props within a software rasterizer's frame budget.
struct Primitives {
    /// 1×1×1, centred; each face maps the whole texture.
    static std::shared_ptr<Mesh> Cube();
    /// Diameter 1, centred; u around the y axis, v from the bottom pole to the top one.
    static std::shared_ptr<Mesh> Sphere(int segments = 20, int rings = 12);
    /// Height 2, diameter 1, along y, centred, with flat caps.
    static std::shared_ptr<Mesh> Cylinder(int segments = 20);
    /// Height 2 including its hemispherical ends, diameter 1, along y, centred.
    static std::shared_ptr<Mesh> Capsule(int segments = 20, int ringsPerCap = 5);
    /// Height 1, base diameter 1, apex up, centred, with a flat base.
    static std::shared_ptr<Mesh> Cone(int segments = 20);
    /// Outer diameter 1 in the XZ plane, centred; `tubeRadius` is the ring's thickness / 2.
    static std::shared_ptr<Mesh> Torus(float tubeRadius = 0.15f, int segments = 20, int sides = 12);
    /// 10×10 on XZ, facing +y, `subdivisions` quads along each side; u along +x, v along +z.
    static std::shared_ptr<Mesh> Plane(int subdivisions = 10);
    /// 1×1 on XY, centred, front facing -z; u along +x, v along +y.
    static std::shared_ptr<Mesh> Quad();
    /// The shape named "cube", "sphere", "cylinder", "capsule", "cone", "torus", "plane" or
    /// "quad" with its default parameters; null for any other name.
    static std::shared_ptr<Mesh> ByName(const std::string& name);
};

}  // namespace engine

#pragma once
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

class ResourceCache;

/// A mesh made of built-in shapes, from content/.../<name>.mesh.json:
/// {"parts": [{"shape": "cylinder", "position": [x,y,z], "rotation": [Euler deg], "scale": [x,y,z],
/// "slot": 0}, ...]}. Parts of the same slot form one sub-mesh, drawn with that material slot.
/// Null (with one error line naming the file and field) if the file is missing or malformed.
std::shared_ptr<Mesh> LoadCompositeMesh(const std::string& name, ResourceCache& cache);

}  // namespace engine

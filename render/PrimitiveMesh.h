#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/visual/MeshRenderer.h"

namespace Render {

// Triangles of one primitive, wound so that a face seen from outside is counter-clockwise on
// screen (GL's default front face): in the engine's left-handed space, cross(b - a, c - a) of a
// front triangle points into the shape.
struct MeshData {
    std::vector<Engine::Vec3> positions;
    std::vector<Engine::Vec3> normals;
    std::vector<uint16_t> indices;
};

MeshData BuildPrimitive(Engine::PrimitiveType type);

}  // namespace Render

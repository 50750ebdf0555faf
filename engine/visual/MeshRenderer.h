#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/visual/Material.h"
#include "engine/visual/ModelLibrary.h"
#include "engine/visual/Visual.h"

namespace Engine {

// Unit-sized shapes centred on the object: Box 1×1×1, Sphere diameter 1, Capsule and Cylinder
// 1 wide and 2 tall along y, Plane 10×10 in xz facing up, Quad 1×1 in xy facing −z (toward a
// camera that looks along +z).
enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad };

// A lit primitive drawn with the object's transform.
class MeshRenderer : public Visual {
public:
    MeshRenderer() : Visual(VisualKind::Mesh) {}
    explicit MeshRenderer(PrimitiveType m, Color c = {1, 1, 1, 1}) : Visual(VisualKind::Mesh), mesh(m) {
        material.color = c;
    }

    PrimitiveType mesh = PrimitiveType::Box;
    Material material;
    // Offset and scale of the shape inside the object, so one object can carry a shape that is not
    // unit-sized or centred (a flat card body, a cone-less tower).
    Vec3 meshOffset{0, 0, 0};
    Vec3 meshScale{1, 1, 1};
    // A registered figure drawn in place of the primitive (empty: the primitive), with its gear
    // tier, side accent and pose; the material's colour tints it and its shininess and emission
    // apply as for a primitive.
    std::string model;
    int modelTier = 0;
    Color modelAccent{0.23f, 0.51f, 0.96f, 1};
    ModelPose pose;

    Color color() const { return material.color; }
    void SetColor(Color c) { material.color = c; }
    float shininess() const { return material.shininess; }
    void SetShininess(float s) { material.shininess = s; }
    // The transparent pass draws shapes whose colour alpha is below 1.
    bool IsTransparent() const { return material.color.a < 0.999f; }
};

}  // namespace Engine

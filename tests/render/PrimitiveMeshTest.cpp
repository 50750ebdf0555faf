/*
 * Builds the basic shapes and checks their raw triangle lists without drawing anything: the extent
 * of the vertices, the winding of the triangles against their normals, and the length of the
 * normals. Winding and normals are compared because culling goes by the first and lighting by the
 * second.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "render/PrimitiveMesh.h"

using Engine::PrimitiveType;
using Engine::Vec3;

namespace {

// Every triangle must face out (so back-face culling keeps the outside) with unit normals, and
// the shape must have the documented size.
TEST(PrimitiveMeshTest, TrianglesFaceOutAndShapesHaveTheirSize) {
    // The opposite corners of the box that a shape must fill exactly, centred on the origin; a
    // capsule or cylinder is 1 wide and 2 high.
    struct Case {
        PrimitiveType type;
        Vec3 min, max;
    };
    const Case cases[] = {
        {PrimitiveType::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}},
        {PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        const Render::MeshData m = Render::BuildPrimitive(c.type);
        ASSERT_EQ(m.positions.size(), m.normals.size());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        // Starts inside out, so the first vertex replaces both corners; a mesh without vertices
        // keeps these values and fails the size check.
        Vec3 lo(1e9f), hi(-1e9f);
        for (const Vec3& p : m.positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(lo[k], c.min[k], 1e-3f) << static_cast<int>(c.type);
            EXPECT_NEAR(hi[k], c.max[k], 1e-3f) << static_cast<int>(c.type);
        }
        int wrong = 0, degenerate = 0;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                       d = m.positions[m.indices[i + 2]];
            const Vec3 cr = glm::cross(b - a, d - a);
            // A triangle with no area has no facing to test, so it is counted apart.
            if (glm::length(cr) < 1e-9f) {
                ++degenerate;
                continue;
            }
            // The sum stays unnormalised because only the sign of the dot product is used.
            const Vec3 n =
                m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
            // Front faces in a left-handed space: the winding's cross product points inward.
            if (glm::dot(cr, n) >= 0) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << "type " << static_cast<int>(c.type);
        // Fewer than one triangle in ten may be flat: of 12, one passes (10 < 12) and two fail
        // (20). Without this limit a fully collapsed mesh would show no wrong winding.
        EXPECT_LT(degenerate * 10, static_cast<int>(m.indices.size() / 3)) << static_cast<int>(c.type);
        for (const Vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1, 1e-4f);
    }
}

TEST(PrimitiveMeshTest, QuadFacesTheCamera) {
    const Render::MeshData q = Render::BuildPrimitive(PrimitiveType::Quad);
    for (const Vec3& n : q.normals) EXPECT_EQ(n, Vec3(0, 0, -1));
}

}  // namespace

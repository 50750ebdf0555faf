/*
 * Builds the vertices, normals and indices of the basic shapes, centred on the origin. Flat sides
 * go through Face, which settles the winding, and round ones through Lathe, which turns a profile
 * of rings about y. The helpers append to one MeshData and offset their indices by the vertices
 * already there, so a shape can be put together from several calls. Indices are 16 bits wide, so a
 * mesh must stay within 65536 vertices.
 */
#include "render/PrimitiveMesh.h"

#include <cmath>

namespace Render {

using Engine::Vec3;

namespace {

constexpr float kPi = 3.14159265358979f;

void Quad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    const auto base = static_cast<uint16_t>(m.positions.size());
    for (const Vec3& p : {a, b, c, d}) {
        m.positions.push_back(p);
        m.normals.push_back(n);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) m.indices.push_back(static_cast<uint16_t>(base + i));
}

// In the engine's left-handed space a face seen from outside has cross(b - a, c - a) pointing
// into the shape; on screen that is counter-clockwise, GL's default front face.
void Face(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    // Swapping b and d walks the same corners the other way round, so callers may list them in
    // either direction. For the plane the cross product is (0, -100, 0) against n = (0, 1, 0), and
    // nothing is swapped.
    if (glm::dot(glm::cross(b - a, c - a), n) > 0) std::swap(b, d);
    Quad(m, a, b, c, d, n);
}

void Box(MeshData& m) {
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (int s = -1; s <= 1; s += 2) {
            Vec3 n(0);
            n[axis] = static_cast<float>(s);
            Vec3 u(0), v(0);
            u[(axis + 1) % 3] = h;
            v[(axis + 2) % 3] = h;
            const Vec3 c = n * h;
            // Sides do not share corners, since each needs its own normal: 6 × 4 = 24 vertices.
            Face(m, c - u - v, c + u - v, c + u + v, c - u + v, n);
        }
}

// A lathe around y: rings of (radius, y, normal) from bottom to top.
struct Ring {
    float r, y;
    float nr, ny;
};
void Lathe(MeshData& m, const std::vector<Ring>& rings, int seg) {
    const auto base = static_cast<uint16_t>(m.positions.size());
    for (const Ring& ring : rings)
        for (int i = 0; i <= seg; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(seg);
            const float cs = std::cos(a), sn = std::sin(a);
            m.positions.emplace_back(ring.r * cs, ring.y, ring.r * sn);
            m.normals.push_back(glm::normalize(Vec3(ring.nr * cs, ring.ny, ring.nr * sn)));
        }
    // The last vertex of a ring repeats the first one's place to close the seam, so 24 segments
    // take 25 vertices, and the step from ring to ring must count it.
    const int stride = seg + 1;
    for (size_t k = 0; k + 1 < rings.size(); ++k)
        for (int i = 0; i < seg; ++i) {
            const auto a = static_cast<uint16_t>(base + k * stride + i);
            const auto b = static_cast<uint16_t>(a + 1);
            const auto c = static_cast<uint16_t>(a + stride);
            const auto d = static_cast<uint16_t>(c + 1);
            // Angle grows from +x toward +z, so (a, b, c) has cross(b - a, c - a) inward: front.
            for (uint16_t idx : {a, b, c, b, d, c}) m.indices.push_back(idx);
        }
}

void Disc(MeshData& m, float y, float r, bool up, int seg) {
    const auto centre = static_cast<uint16_t>(m.positions.size());
    const Vec3 n(0, up ? 1 : -1, 0);
    m.positions.emplace_back(0, y, 0);
    m.normals.push_back(n);
    for (int i = 0; i <= seg; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(seg);
        m.positions.emplace_back(r * std::cos(a), y, r * std::sin(a));
        m.normals.push_back(n);
    }
    for (int i = 0; i < seg; ++i) {
        const auto p = static_cast<uint16_t>(centre + 1 + i);
        const auto q = static_cast<uint16_t>(p + 1);
        // The order flips with the side so that either cap is front-facing from outside.
        if (up)
            for (uint16_t idx : {centre, p, q}) m.indices.push_back(idx);
        else
            for (uint16_t idx : {centre, q, p}) m.indices.push_back(idx);
    }
}

void Sphere(MeshData& m, float r, float halfStretch, int seg, int stacks) {
    // A capsule is a sphere cut at the equator with the halves pulled apart by halfStretch.
    std::vector<Ring> rings;
    for (int j = 0; j <= stacks; ++j) {
        // With 16 stacks the equator is j = 8. A capsule gets two rings there, at -halfStretch and
        // +halfStretch, and the band between them is its straight wall. An odd number of stacks
        // would not reach this branch.
        if (j * 2 == stacks) {
            rings.push_back({r, -halfStretch, 1, 0});
            if (halfStretch > 0) rings.push_back({r, halfStretch, 1, 0});
            continue;
        }
        const float phi = -kPi / 2 + kPi * static_cast<float>(j) / static_cast<float>(stacks);
        const float ny = std::sin(phi), nr = std::cos(phi);
        rings.push_back({r * nr, r * ny + (phi < 0 ? -halfStretch : halfStretch), nr, ny});
    }
    Lathe(m, rings, seg);
}

}  // namespace

MeshData BuildPrimitive(Engine::PrimitiveType type) {
    MeshData m;
    switch (type) {
        case Engine::PrimitiveType::Box:
            Box(m);
            break;
        case Engine::PrimitiveType::Sphere:
            Sphere(m, 0.5f, 0, 24, 16);
            break;
        case Engine::PrimitiveType::Capsule:
            Sphere(m, 0.5f, 0.5f, 24, 16);
            break;
        case Engine::PrimitiveType::Cylinder:
            // Radius 0.5 and height 2. The caps add their own rim vertices, because the wall's
            // normals point sideways and theirs up or down.
            Lathe(m, {{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}}, 24);
            Disc(m, 1, 0.5f, true, 24);
            Disc(m, -1, 0.5f, false, 24);
            break;
        case Engine::PrimitiveType::Plane:
            Face(m, {-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {0, 1, 0});
            break;
        case Engine::PrimitiveType::Quad:
            Face(m, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
            break;
    }
    return m;
}

}  // namespace Render

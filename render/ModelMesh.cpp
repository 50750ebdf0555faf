/*
 * Builds figure meshes from simple shapes and poses them into world space. BuildModelMesh
 * generates a shape for each part that passes the tier and size tests, places it, and records
 * colour, glow and bone per vertex. AppendPosed then takes one matrix per bone from PoseMatrices
 * and writes finished vertices. The shape builders need not care about winding, because
 * BuildModelMesh orients every triangle by its normals.
 */
#include "render/ModelMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/EulerAngles.h"

namespace Render {

using Engine::Vec3;

namespace {

constexpr float kPi = 3.14159265f;
// Facets per level of detail: figures are read at 60–120 px, and a thousand of them share one
// vertex stream, so far figures get fewer facets and lose their small parts.
struct Detail {
    int segments;
    // Capsule divides by half of this, so it must be at least 2.
    int rings;
    float smallest;  // parts whose largest extent is under this share of the figure's are dropped
};
// The share is measured against the model's largest part: at level 2, with a largest extent of
// 1.5, parts under 0.3 are dropped.
constexpr Detail kDetails[kModelDetails] = {{8, 4, 0}, {6, 2, 0.1f}, {4, 2, 0.2f}};
// A round part's facets per level: its rim reads as a circle, not an octagon, up close.
constexpr int kRoundSegments[kModelDetails] = {32, 12, 8};

// One part's geometry around the origin, before its rotation and offset. Indices count from this
// shape's own first vertex.
struct Shape {
    std::vector<Vec3> positions, normals;
    std::vector<uint16_t> indices;
    bool scaled = true;  // built unit-sized (scale by the part's size) or already at size
};

// Splits the quad along the a–c diagonal, so the corners must be given in order around its edge.
void Quad(Shape& s, int a, int b, int c, int d) {
    for (int i : {a, b, c, a, c, d}) s.indices.push_back(static_cast<uint16_t>(i));
}

// A lathe: rings of (radius scale, height, normal radial part, normal y) around y.
Shape Lathe(const std::vector<Engine::Vec4>& rings, Vec3 radii, int segments, Vec3 normalScale = Vec3(1)) {
    // Each ring ends with a copy of its first vertex, so quad j can use column j + 1 without
    // wrapping: 8 segments make rows of 9. Heights are taken straight from the rings; radii.y is
    // not read. Normals are divided by normalScale because a surface stretched along one axis has
    // normals that lean away from that axis.
    Shape s;
    for (const Engine::Vec4& r : rings)
        for (int j = 0; j <= segments; ++j) {
            const float a = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
            const float cx = std::cos(a), cz = std::sin(a);
            s.positions.push_back({cx * r.x * radii.x, r.y, cz * r.x * radii.z});
            s.normals.push_back(
                glm::normalize(Vec3(cx * r.z / normalScale.x, r.w, cz * r.z / normalScale.z)));
        }
    const int row = segments + 1;
    for (size_t i = 0; i + 1 < rings.size(); ++i)
        for (int j = 0; j < segments; ++j) {
            const int a = static_cast<int>(i) * row + j;
            Quad(s, a, a + 1, a + 1 + row, a + row);
        }
    return s;
}

// Rings run from the bottom pole to the top one at radius 0.5. With 4 rings the latitudes are -90,
// -45, 0, 45 and 90 degrees, and the ring at -45 has radius and height offset 0.354. The pole
// rings shrink to a point, so one triangle of each quad there has practically no area.
Shape Sphere(const Detail& d) {
    std::vector<Engine::Vec4> rings;
    for (int i = 0; i <= d.rings; ++i) {
        const float lat = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(d.rings);
        rings.push_back({std::cos(lat), 0.5f * std::sin(lat), std::cos(lat), std::sin(lat)});
    }
    return Lathe(rings, Vec3(0.5f), d.segments);
}

// Lists the rings of a lower and an upper half sphere; the quads joining the two equators form the
// straight wall. For a size of (0.4, 1, 0.4), cap is 0.2 and half is 0.3, so the top reaches 0.3 +
// 0.2 = 0.5. When size.y is the smallest extent, half is 0 and the wall vanishes.
Shape Capsule(Vec3 size, const Detail& d) {
    const float rx = size.x * 0.5f, rz = size.z * 0.5f;
    const float cap = std::min({rx, rz, size.y * 0.5f});
    const float half = std::max(0.0f, size.y * 0.5f - cap);
    // Radii are scaled to the cap's, so the lathe's unit radius is the cap radius.
    std::vector<Engine::Vec4> rings;
    for (int end = 0; end < 2; ++end)
        for (int i = 0; i <= d.rings / 2; ++i) {
            const float lat =
                (end == 0 ? -kPi / 2 : 0) + kPi / 2 * static_cast<float>(i) / static_cast<float>(d.rings / 2);
            rings.push_back({std::cos(lat), cap * std::sin(lat) + (end == 0 ? -half : half), std::cos(lat),
                             std::sin(lat)});
        }
    // Unequal x and z radii give an oval section. With rx 0.4, rz 0.2 and cap 0.2 the normal scale
    // is 2 in x and 1 in z, halving the normal's x part before it is normalised.
    Shape s = Lathe(rings, Vec3(rx, 1, rz), d.segments,
                    Vec3(rx / std::max(cap, 1e-4f), 1, rz / std::max(cap, 1e-4f)));
    // The rings already use the real size; scaling them again would distort the rounded ends.
    s.scaled = false;
    return s;
}

// A lathe's flat end: a fan around the centre at height y, facing up or down.
void Cap(Shape& s, float y, float ny, int segments) {
    // The rim gets vertices of its own instead of sharing the lathe's, whose normals point
    // sideways; sharing would shade the edge as if it were rounded. The radius of 0.5 matches the
    // walls of Cylinder and Cone.
    const int centre = static_cast<int>(s.positions.size());
    s.positions.push_back({0, y, 0});
    s.normals.push_back({0, ny, 0});
    for (int j = 0; j <= segments; ++j) {
        const float a = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
        s.positions.push_back({0.5f * std::cos(a), y, 0.5f * std::sin(a)});
        s.normals.push_back({0, ny, 0});
    }
    for (int j = 0; j < segments; ++j)
        for (int i : {centre, centre + 1 + j, centre + 2 + j}) s.indices.push_back(static_cast<uint16_t>(i));
}

Shape Cylinder(const Detail& d) {
    Shape s = Lathe({{1, -0.5f, 1, 0}, {1, 0.5f, 1, 0}}, Vec3(0.5f), d.segments);
    Cap(s, -0.5f, -1, d.segments);
    Cap(s, 0.5f, 1, d.segments);
    return s;
}

Shape Cone(const Detail& d) {
    // The slope's normal leans up by the cone's half angle (radius 0.5 over height 1).
    const float ny = 0.5f / std::sqrt(1.25f), nr = 1 / std::sqrt(1.25f);
    // The tip ring keeps a tiny radius rather than 0, so both triangles of each side quad have an
    // area and a direction for the winding test.
    Shape s = Lathe({{1, -0.5f, nr, ny}, {0.001f, 0.5f, nr, ny}}, Vec3(0.5f), d.segments);
    Cap(s, -0.5f, -1, d.segments);
    return s;
}

// Makes 24 vertices, four per face, so that each face keeps its flat normal. For each axis, u and
// v are the next two in cyclic order, and the corners n ± u ± v are halved to give a unit cube.
Shape Box() {
    Shape s;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (float sign : {-1.0f, 1.0f}) {
            const Vec3 n = axes[a] * sign, u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
            const int base = static_cast<int>(s.positions.size());
            for (Vec3 c : {n - u - v, n + u - v, n + u + v, n - u + v}) {
                s.positions.push_back(c * 0.5f);
                s.normals.push_back(n);
            }
            Quad(s, base, base + 1, base + 2, base + 3);
        }
    return s;
}

Shape ShapeOf(const Engine::ModelPart& part, const Detail& d) {
    switch (part.shape) {
        case Engine::PartShape::Box:
            return Box();
        case Engine::PartShape::Sphere:
            return Sphere(d);
        case Engine::PartShape::Capsule:
            // The capsule alone needs the part's size here; the others are built unit-sized and
            // scaled by BuildModelMesh.
            return Capsule(part.size, d);
        case Engine::PartShape::Cylinder:
            return Cylinder(d);
        case Engine::PartShape::Cone:
            return Cone(d);
    }
    // Reached for a value outside the enumerators, which is drawn as a sphere.
    return Sphere(d);
}

float Largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

Engine::Color PaintOf(const Engine::ModelPart& part, int tier, Engine::Color accent) {
    switch (part.paint) {
        case Engine::PartPaint::Accent:
            return accent;
        case Engine::PartPaint::Trim:
            return Engine::ModelLibrary::TierMetal(tier);
        case Engine::PartPaint::Own:
            break;
    }
    return part.color;
}

Vec3 AxisOf(int bone) {
    switch (static_cast<Engine::Bone>(std::min(bone, Engine::kBoneCount - 1))) {
        case Engine::Bone::Tail:
            return {0, 1, 0};
        case Engine::Bone::Wings:
            return {0, 0, 1};
        default:
            return {1, 0, 0};
    }
}

uint8_t Clamp255(float v) {
    // Adding 0.5 rounds to the nearest step instead of down: 0.5 becomes 128, and values outside
    // 0–1 end at 0 or 255.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

ModelMesh BuildModelMesh(const Engine::ModelDesc& model, int tier, Engine::Color accent, int detail) {
    ModelMesh m;
    m.pivots = model.pivots;
    const int level = std::clamp(detail, 0, kModelDetails - 1);
    const Detail& d = kDetails[level];
    float biggest = 0;
    // Parts hidden at this tier count too, so the size threshold is the same for every tier.
    for (const Engine::ModelPart& part : model.parts) biggest = std::max(biggest, Largest(part.size));
    for (const Engine::ModelPart& part : model.parts) {
        // Both ends of the tier range are inclusive.
        if (tier < part.fromTier || tier > part.untilTier) continue;
        if (Largest(part.size) < d.smallest * biggest) continue;
        Detail partDetail = d;
        if (part.round) partDetail.segments = std::max(d.segments, kRoundSegments[level]);
        const Shape s = ShapeOf(part, partDetail);
        // Stops at the first part that does not fit, so that part and those after it are left out.
        // The limit also keeps base + index within 16 bits.
        if (m.positions.size() + s.positions.size() > 60000) break;  // keeps one figure in one draw
        const glm::mat3 turn = glm::mat3_cast(Engine::Euler(part.rotation));
        const Vec3 scale = s.scaled ? part.size : Vec3(1);
        const Engine::Color color = PaintOf(part, tier, accent);
        uint8_t bone = static_cast<uint8_t>(part.bone);
        // Wing parts lying on the lower-x side of the wing pivot go to the extra left-wing bone,
        // which PoseMatrices turns by the opposite angle.
        if (part.bone == Engine::Bone::Wings && part.offset.x < model.pivots[static_cast<int>(bone)].x)
            bone = kLeftWing;
        const auto base = static_cast<uint16_t>(m.positions.size());
        for (size_t i = 0; i < s.positions.size(); ++i) {
            m.positions.push_back(part.offset + turn * (s.positions[i] * scale));
            // Dividing by the scale keeps normals perpendicular to a stretched surface: under a
            // scale of (2, 1, 1), the normal (0.707, 0.707, 0) becomes (0.447, 0.894, 0). The
            // lower bound avoids dividing by zero for a part with no thickness.
            m.normals.push_back(glm::normalize(turn * (s.normals[i] / glm::max(scale, Vec3(1e-4f)))));
            m.colors.push_back(color);
            m.glow.push_back(part.glow);
            m.bones.push_back(bone);
        }
        // Front faces wind so that cross(b - a, c - a) points into the shape (the renderer's rule).
        for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
            uint16_t a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
            const Vec3 pa = m.positions[base + a], pb = m.positions[base + b], pc = m.positions[base + c];
            const Vec3 n = m.normals[base + a] + m.normals[base + b] + m.normals[base + c];
            // The summed normals give the outward side. If the cross product points that way too,
            // swapping b and c turns it inward. The +x face of Box comes out as (1, 0, 0) and is
            // swapped; the -x face gives the same cross product against the opposite normal and is
            // kept.
            if (glm::dot(glm::cross(pb - pa, pc - pa), n) > 0) std::swap(b, c);
            for (uint16_t k : {a, b, c}) m.indices.push_back(static_cast<uint16_t>(base + k));
        }
    }
    // A mesh without vertices keeps its zero bounds. Otherwise the sphere encloses the bounding
    // box: extents of 2, 2 and 1 have a diagonal of 3 and so a radius of 1.5.
    if (!m.positions.empty()) {
        Vec3 lo = m.positions[0], hi = lo;
        for (const Vec3& p : m.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
        m.lo = lo;
        m.hi = hi;
        m.centre = (lo + hi) * 0.5f;
        m.radius = glm::length(hi - lo) * 0.5f;
    }
    return m;
}

std::array<Engine::Mat4, kPoseBones> PoseMatrices(const ModelMesh& mesh, const Engine::ModelPose& pose,
                                                  const Engine::Mat4& world) {
    std::array<Engine::Mat4, kPoseBones> out;
    // The lift is applied inside the world matrix, so it follows the figure's own up axis and
    // scale.
    const Engine::Mat4 lifted = glm::translate(world, Vec3(0, pose.lift, 0));
    auto local = [&](int bone, float degrees) {
        const Vec3 pivot = mesh.pivots[static_cast<size_t>(std::min(bone, Engine::kBoneCount - 1))];
        // Moves the pivot to the origin, turns, and moves back; read from right to left, as the
        // matrices act on a point. Without this the part would swing around the figure's origin.
        Engine::Mat4 m = glm::translate(Engine::Mat4(1), pivot);
        m = glm::rotate(m, degrees * Engine::kDeg2Rad, AxisOf(bone));
        return glm::translate(m, -pivot);
    };
    // Bone 0 is the body. The others are multiplied onto it directly, so they follow the body but
    // not one another.
    const Engine::Mat4 body = lifted * local(0, pose.angles[0]);
    out[0] = body;
    for (int b = 1; b < Engine::kBoneCount; ++b)
        out[static_cast<size_t>(b)] = body * local(b, pose.angles[static_cast<size_t>(b)]);
    const float wings = pose.angles[static_cast<size_t>(Engine::Bone::Wings)];
    out[kLeftWing] = body * local(static_cast<int>(Engine::Bone::Wings), -wings);
    return out;
}

void AppendPosed(const ModelMesh& mesh, const Engine::ModelPose& pose, const Engine::Mat4& world,
                 const ModelLook& look, std::vector<ModelVertex>& out, std::vector<uint16_t>& indices) {
    const std::array<Engine::Mat4, kPoseBones> bones = PoseMatrices(mesh, pose, world);
    std::array<glm::mat3, kPoseBones> normals;
    // The world transform's linear part is applied to the normals as it stands; normalising them
    // below removes a uniform scale.
    for (int b = 0; b < kPoseBones; ++b)
        normals[static_cast<size_t>(b)] = glm::mat3(bones[static_cast<size_t>(b)]);
    // A mirroring world matrix, such as a scale of -1 in x, reverses the winding. Swapping b and c
    // below restores it.
    const bool mirrored = glm::determinant(glm::mat3(world)) < 0;
    // Must be read before vertices are appended. The caller keeps the stream within 16-bit range,
    // as ModelBatch::Add does by flushing first.
    const auto base = static_cast<uint16_t>(out.size());
    const uint8_t shine = Clamp255(look.shininess);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const size_t b = mesh.bones[i];
        const Engine::Vec4 p = bones[b] * Engine::Vec4(mesh.positions[i], 1);
        const Vec3 n = glm::normalize(normals[b] * mesh.normals[i]);
        const Engine::Color c = mesh.colors[i];
        const float g = mesh.glow[i];
        // Tint multiplies the colour, while glow uses the untinted part colour plus the material's
        // emission. A red of 0.8 with glow 0.5 and emission 0.2 gives 0.6, stored as 153. Sums
        // above 1 are clamped.
        ModelVertex v{{p.x, p.y, p.z},
                      {n.x, n.y, n.z},
                      {Clamp255(c.r * look.tint.r), Clamp255(c.g * look.tint.g), Clamp255(c.b * look.tint.b),
                       Clamp255(c.a * look.tint.a)},
                      {Clamp255(c.r * g + look.emission.r), Clamp255(c.g * g + look.emission.g),
                       Clamp255(c.b * g + look.emission.b), shine}};
        out.push_back(v);
    }
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint16_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        indices.push_back(static_cast<uint16_t>(base + a));
        indices.push_back(static_cast<uint16_t>(base + (mirrored ? c : b)));
        indices.push_back(static_cast<uint16_t>(base + (mirrored ? b : c)));
    }
}

}  // namespace Render

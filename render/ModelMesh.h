#pragma once
// A figure's parts merged into one mesh for a gear tier and side accent, and the posing of that
// mesh into world-space vertices for the model batch. Plain CPU work, so it is testable without GL.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/visual/ModelLibrary.h"

namespace Render {

// The skeleton's bones plus the left wing, which flaps the other way.
constexpr int kPoseBones = Engine::kBoneCount + 1;
constexpr uint8_t kLeftWing = Engine::kBoneCount;

struct ModelMesh {
    std::vector<Engine::Vec3> positions, normals;
    std::vector<Engine::Color> colors;
    std::vector<float> glow;
    std::vector<uint8_t> bones;
    std::vector<uint16_t> indices;
    std::array<Engine::Vec3, Engine::kBoneCount> pivots{};
    Engine::Vec3 centre{0, 0, 0};  // of the rest pose's bounding sphere
    float radius = 0;
    Engine::Vec3 lo{0, 0, 0}, hi{0, 0, 0};  // the rest pose's bounding box
};

// Levels of detail: 0 for figures seen up close, higher for smaller ones on screen.
constexpr int kModelDetails = 3;

// The parts of `model` shown at `tier`, accent parts in `accent`, trim in the tier's metal, with
// the facets of `detail`.
ModelMesh BuildModelMesh(const Engine::ModelDesc& model, int tier, Engine::Color accent, int detail = 0);

// One vertex as the GPU gets it: world position and normal, colour, and extra light (rgb
// emission, shininess in a).
struct ModelVertex {
    float pos[3];
    float normal[3];
    uint8_t color[4];
    uint8_t extra[4];
};

struct ModelLook {
    Engine::Color tint{1, 1, 1, 1};
    Engine::Color emission{0, 0, 0, 1};
    float shininess = 0.2f;
};

// The bones' matrices for a pose under the figure's world matrix: the body's turn carries the
// others along.
std::array<Engine::Mat4, kPoseBones> PoseMatrices(const ModelMesh& mesh, const Engine::ModelPose& pose,
                                                  const Engine::Mat4& world);

// Appends the posed mesh: vertices to `out`, indices (offset by what `out` held) to `indices`.
void AppendPosed(const ModelMesh& mesh, const Engine::ModelPose& pose, const Engine::Mat4& world,
                 const ModelLook& look, std::vector<ModelVertex>& out, std::vector<uint16_t>& indices);

}  // namespace Render

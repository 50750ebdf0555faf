#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "content/battle/UnitModels.h"
#include "engine/visual/ModelLibrary.h"
#include "render/ModelMesh.h"

using Engine::ModelDesc;
using Engine::ModelPart;
using Render::BuildModelMesh;

namespace {

ModelDesc OneArm() {
    ModelDesc d;
    d.name = "Arm";
    ModelPart body;
    body.shape = Engine::PartShape::Box;
    body.size = {1, 1, 1};
    body.offset = {0, 0.5f, 0};
    ModelPart arm;
    arm.shape = Engine::PartShape::Box;
    arm.size = {0.2f, 1, 0.2f};
    arm.offset = {1, 0.5f, 0};
    arm.bone = Engine::Bone::ArmR;
    arm.paint = Engine::PartPaint::Accent;
    ModelPart crest = body;
    crest.offset = {0, 2, 0};
    crest.paint = Engine::PartPaint::Trim;
    crest.fromTier = 2;
    d.parts = {body, arm, crest};
    d.pivots[static_cast<size_t>(Engine::Bone::ArmR)] = {1, 1, 0};
    return d;
}

TEST(ModelMesh, MergesThePartsOfATierWithAccentAndTrim) {
    const ModelDesc d = OneArm();
    const Render::ModelMesh plain = BuildModelMesh(d, 0, {0, 0, 1, 1});
    const Render::ModelMesh gold = BuildModelMesh(d, 2, {1, 0, 0, 1});
    EXPECT_EQ(plain.positions.size(), 48u);  // two boxes; the crest only from tier 2
    ASSERT_EQ(gold.positions.size(), 72u);
    EXPECT_EQ(plain.colors[24].b, 1.0f);  // the arm wears the side's accent
    EXPECT_EQ(gold.colors[24].r, 1.0f);
    EXPECT_EQ(gold.colors[48], Engine::ModelLibrary::TierMetal(2));
    EXPECT_EQ(plain.indices.size(), 72u);
}

TEST(ModelMesh, FrontFacesWindInward) {
    const Render::ModelMesh m = BuildModelMesh(OneArm(), 0, {});
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const Engine::Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                           c = m.positions[m.indices[i + 2]];
        EXPECT_LT(glm::dot(glm::cross(b - a, c - a), m.normals[m.indices[i]]), 0) << "triangle " << i / 3;
    }
}

TEST(ModelMesh, PosingTurnsABoneAboutItsPivotOnly) {
    const Render::ModelMesh m = BuildModelMesh(OneArm(), 0, {});
    Engine::ModelPose pose;
    pose.angles[static_cast<size_t>(Engine::Bone::ArmR)] = -90;  // lift the arm forward
    std::vector<Render::ModelVertex> out;
    std::vector<uint16_t> indices;
    const Engine::Mat4 world = glm::translate(Engine::Mat4(1), {10, 0, 0});
    Render::AppendPosed(m, pose, world, {}, out, indices);
    ASSERT_EQ(out.size(), m.positions.size());
    // The body box stays put (moved to the world place only).
    EXPECT_FLOAT_EQ(out[0].pos[0], m.positions[0].x + 10);
    EXPECT_FLOAT_EQ(out[0].pos[1], m.positions[0].y);
    // The arm's lowest point (y 0) swings to the front at the pivot's height.
    float maxZ = -1e9f;
    for (size_t i = 24; i < 48; ++i) maxZ = std::max(maxZ, out[i].pos[2]);
    EXPECT_NEAR(maxZ, 1.0f, 1e-4f);
    EXPECT_EQ(indices.size(), m.indices.size());
}

// The game's own figures: every one reads, merges into one draw's worth of vertices, and stays
// light enough for a battle of a thousand.
TEST(ModelMesh, EveryFigureOfTheGameBuildsLight) {
    const auto& loaded = Vexlore::Content::UnitModels::EnsureLoaded();
    ASSERT_TRUE(loaded.ok) << loaded.error.Describe();
    for (const std::string& name : Engine::ModelLibrary::Names()) {
        const ModelDesc* d = Engine::ModelLibrary::Find(name);
        for (int tier = 0; tier < 4; ++tier) {
            const Render::ModelMesh m = BuildModelMesh(*d, tier, {0, 0, 1, 1});
            EXPECT_GT(m.positions.size(), 0u) << name;
            EXPECT_LT(m.positions.size(), 1400u) << name << " tier " << tier;
            if (tier == 0) std::printf("%s: %zu vertices\n", name.c_str(), m.positions.size());
        }
    }
}

// How far a disc's rim falls inside its circle, as a share of the radius: the gap in the middle of
// each facet's edge. A lone cylinder of that model, seen face on.
float RimGap(const Render::ModelMesh& m) {
    float outer = 0;
    for (const Engine::Vec3& p : m.positions) outer = std::max(outer, glm::length(Engine::Vec2(p.x, p.z)));
    float gap = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3)
        for (int e = 0; e < 3; ++e) {
            const Engine::Vec3 a = m.positions[m.indices[i + e]], b = m.positions[m.indices[i + (e + 1) % 3]];
            const Engine::Vec2 mid = 0.5f * (Engine::Vec2(a.x, a.z) + Engine::Vec2(b.x, b.z));
            // Only the rim's edges: both ends on the circle.
            if (glm::length(Engine::Vec2(a.x, a.z)) > 0.99f * outer &&
                glm::length(Engine::Vec2(b.x, b.z)) > 0.99f * outer)
                gap = std::max(gap, 1 - glm::length(mid) / outer);
        }
    return gap;
}

TEST(ModelMesh, ARoundPartReadsAsACircleUpClose) {
    ModelDesc d;
    d.name = "Disc";
    ModelPart disc;
    disc.shape = Engine::PartShape::Cylinder;
    disc.size = {1, 0.1f, 1};
    d.parts = {disc};
    const float plain = RimGap(BuildModelMesh(d, 0, {}));
    d.parts[0].round = true;
    const float round = RimGap(BuildModelMesh(d, 0, {}));
    EXPECT_GT(plain, 0.05f) << "eight facets: an octagon";
    EXPECT_LT(round, 0.006f) << "under a pixel of a 160 px coin";
    // Far away it may have fewer facets, but still more than a plain part's.
    const Render::ModelMesh farRound = BuildModelMesh(d, 0, {}, Render::kModelDetails - 1);
    d.parts[0].round = false;
    EXPECT_GT(farRound.positions.size(),
              BuildModelMesh(d, 0, {}, Render::kModelDetails - 1).positions.size());
}

TEST(ModelMesh, TheCoinsOfTheGameAreRound) {
    const auto& loaded = Vexlore::Content::UnitModels::EnsureLoaded();
    ASSERT_TRUE(loaded.ok) << loaded.error.Describe();
    for (const char* name : {"Coin", "TrackCoin"}) {
        const ModelDesc* d = Engine::ModelLibrary::Find(name);
        ASSERT_NE(d, nullptr) << name;
        int discs = 0;
        for (const ModelPart& part : d->parts)
            if (part.shape == Engine::PartShape::Cylinder) {
                ++discs;
                EXPECT_TRUE(part.round) << name << ": a coin's disc is drawn round";
            }
        EXPECT_GE(discs, 2) << name << ": rim and face";
    }
}

}  // namespace

/*
 * Checks what visual components carry over when they are cloned, when the world's registry lists
 * them, and how materials, trails, lines and sky settings behave. Tests build objects inside the
 * fixture's world, tick it, then read the components back or ask the registry for a count per
 * kind. Cloning is expected to copy settings but to leave running state, such as live particles
 * and trail samples, behind. Destroyed objects are checked after a further tick.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/visual/LineRenderer.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleBurst.h"
#include "engine/visual/RenderSettings.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextMesh.h"
#include "engine/visual/TrailRenderer.h"
#include "engine/visual/VisualRegistry.h"

using namespace Engine;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own world and an
// empty registry.
class VisualStateTest : public ::testing::Test {
protected:
    // The default step of 0.125 s is exact in binary, so sums of frames carry no rounding error
    // into the age checks.
    void Step(int frames = 1, float dt = 0.125f) {
        for (int i = 0; i < frames; ++i) scope.world().Tick(dt);
    }
    // A world may have no registry yet; that is read as zero listed visuals, so the helper can be
    // asked at any point.
    size_t Listed(VisualKind k) {
        auto* reg = scope.world().FindExtension<VisualRegistry>();
        return reg ? reg->count(k) : 0;
    }
    WorldScope scope;
};

TEST_F(VisualStateTest, CloningATemplateKeepsEveryVisualSetting) {
    GameObject* tpl = GameObject::CreateTemplate("Card");
    auto* mesh = tpl->AddComponent<MeshRenderer>(PrimitiveType::Capsule, Color{0.2f, 0.4f, 0.9f, 1});
    mesh->material.name = "Body";
    // Written by name here but read back through shininess() on the copy, while "_Rim" is read
    // back by name, so both routes are covered.
    mesh->material.SetFloat("_Shininess", 0.3f);
    mesh->material.SetFloat("_Rim", 2.5f);
    mesh->material.emission = {0.1f, 0, 0, 1};
    mesh->meshScale = {1, 0.1f, 1.4f};
    mesh->sortingOrder = 4;
    // The face is a child of the template, so the test also shows that cloning brings the children
    // and their components along.
    auto* face = GameObject::Create("Face", &tpl->transform());
    auto* text = face->AddComponent<TextMesh>("Plus 1", Color{1, 1, 0, 1}, 0.4f);
    text->anchor = TextAnchor::LowerLeft;
    text->backgroundColor = {0, 0, 0, 0.5f};
    text->visible = false;
    auto* sprite =
        face->AddComponent<SpriteRenderer>(SpriteShape::Icon(U'\u2605', true), Color{1, 0.8f, 0, 1});
    auto* fx = tpl->AddComponent<ParticleBurst>(Color{1, 0, 0, 1}, 7, 5.0f, 0.75f);
    fx->shape = ParticleBurst::Shape::Cone;
    auto* trail = tpl->AddComponent<TrailRenderer>();
    trail->time = 0.9f;
    EXPECT_EQ(Listed(VisualKind::Mesh), 0u);  // templates are never drawn

    GameObject* copy = Instantiate(*tpl);
    // One frame lasts 0.125 s, well inside the burst's duration of 0.75 s, so the copy can still
    // be playing when it is checked below.
    Step();
    auto* m2 = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(m2->mesh, PrimitiveType::Capsule);
    EXPECT_EQ(m2->color(), (Color{0.2f, 0.4f, 0.9f, 1}));
    EXPECT_EQ(m2->material.name, "Body");
    EXPECT_FLOAT_EQ(m2->shininess(), 0.3f);
    EXPECT_FLOAT_EQ(m2->material.GetFloat("_Rim"), 2.5f);
    EXPECT_EQ(m2->material.emission, (Color{0.1f, 0, 0, 1}));
    EXPECT_EQ(m2->meshScale, Vec3(1, 0.1f, 1.4f));
    EXPECT_EQ(m2->sortingOrder, 4);
    auto* t2 = copy->transform().Find("Face")->gameObject()->GetComponent<TextMesh>();
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2->text, "Plus 1");
    EXPECT_EQ(t2->anchor, TextAnchor::LowerLeft);
    EXPECT_FLOAT_EQ(t2->characterSize, 0.4f);
    EXPECT_FLOAT_EQ(t2->backgroundColor.a, 0.5f);
    EXPECT_FALSE(t2->visible);
    auto* s2 = copy->transform().Find("Face")->gameObject()->GetComponent<SpriteRenderer>();
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s2->shape.kind, SpriteShape::Kind::Glyph);
    EXPECT_EQ(s2->shape.glyph, U'\u2605');
    EXPECT_TRUE(s2->shape.bold);
    auto* f2 = copy->GetComponent<ParticleBurst>();
    EXPECT_EQ(f2->count, 7);
    EXPECT_FLOAT_EQ(f2->duration, 0.75f);
    EXPECT_EQ(f2->shape, ParticleBurst::Shape::Cone);
    EXPECT_TRUE(f2->isPlaying());  // woke as a live object: plays on awake
    // The template's own burst has not started, although it holds the same settings as the copy.
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FLOAT_EQ(copy->GetComponent<TrailRenderer>()->time, 0.9f);

    // The copy owns its material: a hit flash on it leaves the template alone.
    m2->SetShininess(0.001f);
    EXPECT_FLOAT_EQ(mesh->shininess(), 0.3f);
    EXPECT_EQ(Listed(VisualKind::Mesh), 1u);
    // The copied text has visible set to false and is still counted: the registry follows active
    // and enabled, not the visible flag.
    EXPECT_EQ(Listed(VisualKind::Text), 1u);
    (void)sprite;
}

TEST_F(VisualStateTest, CloningALiveBurstMidPlayStartsItOver) {
    auto* go = GameObject::Create("Fx");
    auto* fx = go->AddComponent<ParticleBurst>();
    // Switched off so that the copy does not start by itself on waking; the source is started by
    // hand on the next line.
    fx->playOnAwake = false;
    fx->Play();
    Step(2);
    // Guards the test itself: without live particles in the source, an empty copy would prove
    // nothing.
    ASSERT_FALSE(fx->particles().empty());
    auto* copy = Instantiate(*fx);
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_TRUE(copy->particles().empty());
}

TEST_F(VisualStateTest, OnlyActiveEnabledVisualsAreListed) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", &root->transform());
    auto* a = root->AddComponent<MeshRenderer>();
    auto* b = child->AddComponent<MeshRenderer>(PrimitiveType::Sphere);
    EXPECT_EQ(Listed(VisualKind::Mesh), 2u);
    EXPECT_TRUE(a->IsDrawn());
    // Switching off the root also takes the child's mesh off the list, though the child's own
    // flags were not touched, so the count goes from 2 to 0.
    root->SetActive(false);
    EXPECT_EQ(Listed(VisualKind::Mesh), 0u);
    EXPECT_FALSE(b->IsDrawn());
    root->SetActive(true);
    // The root is back, so just the disabled component is missing: one of two is listed.
    b->SetEnabled(false);
    EXPECT_EQ(Listed(VisualKind::Mesh), 1u);
    a->visible = false;  // hidden but still switched on
    EXPECT_FALSE(a->IsDrawn());
    EXPECT_EQ(Listed(VisualKind::Mesh), 1u);
    Destroy(root);
    Step();
    EXPECT_EQ(Listed(VisualKind::Mesh), 0u);
    // Asks for the list itself as well as the count, since the two must agree once the objects are
    // gone.
    auto items = scope.world().Extension<VisualRegistry>().Items(VisualKind::Mesh);
    EXPECT_TRUE(items.empty());
}

TEST_F(VisualStateTest, RegistryDropsVisualsOfDestroyedObjectsInOrder) {
    std::vector<GameObject*> objs;
    for (int i = 0; i < 6; ++i) {
        objs.push_back(GameObject::Create("M" + std::to_string(i)));
        objs.back()->AddComponent<MeshRenderer>();
    }
    // Two neighbours and a single one go in the same frame, so the list has to close a double gap
    // and a lone one together.
    Destroy(objs[1]);
    Destroy(objs[2]);
    Destroy(objs[4]);
    Step();
    auto& reg = scope.world().Extension<VisualRegistry>();
    std::vector<std::string> names;
    // The survivors must keep their creation order. Filling a gap with the last entry would move
    // M5 ahead of M3 and fail here.
    for (Visual* v : reg.Items(VisualKind::Mesh)) names.push_back(v->gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"M0", "M3", "M5"}));
}

TEST_F(VisualStateTest, MaterialFloatsByName) {
    Material m;
    EXPECT_FLOAT_EQ(m.GetFloat("_Shininess"), 0.135f);
    EXPECT_TRUE(m.HasFloat("_Shininess"));
    m.SetFloat("_Shininess", 0.001f);
    // The named float and the shininess member are one value, so a write by name shows up in the
    // member.
    EXPECT_FLOAT_EQ(m.shininess, 0.001f);
    EXPECT_FALSE(m.HasFloat("_Glow"));
    // A name that was not set reads as 0 and is reported as absent by HasFloat, so a caller can
    // tell it from a stored 0.
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 0.0f);
    m.SetFloat("_Glow", 3);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 3.0f);
}

TEST_F(VisualStateTest, TrailKeepsTheRecentPathAndClears) {
    auto* go = GameObject::Create("Bullet");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.3f;
    for (int i = 0; i < 5; ++i) {
        go->transform().SetPosition({0, 0, static_cast<float>(i)});
        Step(1, 0.125f);
    }
    // Samples older than 0.3 s are gone: z = 2, 3, 4 remain (ages 0.25, 0.125, 0).
    ASSERT_EQ(trail->points().size(), 3u);
    EXPECT_FLOAT_EQ(trail->points().front().position.z, 2);
    EXPECT_FLOAT_EQ(trail->points().back().position.z, 4);
    // The clone takes the settings but not the path, so it does not draw a streak through places
    // it has not been.
    auto* copy = Instantiate(*trail);
    EXPECT_TRUE(copy->points().empty());
    trail->Clear();
    EXPECT_TRUE(trail->points().empty());
    // With emitting off, the move to z = 9 and the frame after it add no sample, so the cleared
    // trail stays empty.
    trail->emitting = false;
    go->transform().SetPosition({0, 0, 9});
    Step(1, 0.125f);
    EXPECT_TRUE(trail->points().empty());
}

TEST_F(VisualStateTest, LinePointsInLocalSpaceFollowTheObject) {
    auto* go = GameObject::Create("Ring");
    go->transform().SetPosition({10, 0, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
    // By default the points are taken as world positions, so the object standing at x = 10 does
    // not shift them.
    EXPECT_EQ(line->WorldPoints()[1], Vec3(1, 0, 0));
    line->useWorldSpace = false;
    line->loop = true;
    auto w = line->WorldPoints();
    // Looping repeats the first point at the end, so three points become four. In local space the
    // offset is added: x = 1 becomes 11, and the closing point is 0 + 10 = 10.
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[1], Vec3(11, 0, 0));
    EXPECT_EQ(w[3], Vec3(10, 0, 0));
}

TEST_F(VisualStateTest, RenderSettingsBelongToTheirWorld) {
    Sky dusk{"Dark", {0.1f, 0.05f, 0.2f, 1}, {0.4f, 0.2f, 0.3f, 1}, {0.1f, 0.1f, 0.1f, 1}};
    RenderSettings::Current().SetSky(dusk);
    EXPECT_EQ(RenderSettings::Current().sky.name, "Dark");
    // Setting the sky also sets the fog colour from its horizon colour.
    EXPECT_EQ(RenderSettings::Current().fogColor, dusk.horizon);
    {
        // The inner scope becomes the current world and has settings of its own; the outer world's
        // sky must still be there after it closes.
        WorldScope other;
        EXPECT_EQ(RenderSettings::Current().sky.name, "");
    }
    EXPECT_EQ(RenderSettings::Of(scope.world()).sky.name, "Dark");
}

}  // namespace

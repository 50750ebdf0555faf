/*
 * Puts together the renderer's demo scene from primitives, labels and a few moving behaviours.
 * Register only ties the scene's name to Build, which sets the sky and fog and then adds the
 * track, its items, the battlefield, the runner and the screen widgets. The builders share one
 * layout by plain numbers: the ground's surface is at y = 0, the run goes along +z, the armies
 * face each other around z = 59 and the castle stands at z = 72. Moving parts find each other
 * through pointers set here.
 */
#include "DemoScene.h"

#include <string>

#include "DemoBehaviours.h"
#include "DemoHud.h"
#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/visual/LineRenderer.h"
#include "engine/visual/RenderSettings.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextMesh.h"

namespace Demo {

using namespace Engine;

namespace {

// With a parent, pos is local to it; without one it is a world position. Rotation is left to the
// caller, and a child added later inherits the scale given here.
GameObject* Shape(const std::string& name, PrimitiveType type, Vec3 pos, Vec3 scale, Color c,
                  Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    if (parent)
        go->transform().SetLocalPosition(pos);
    else
        go->transform().SetPosition(pos);
    go->transform().SetLocalScale(scale);
    go->AddComponent<MeshRenderer>(type, c);
    return go;
}

TextMesh* Label(Transform* parent, const std::string& text, Vec3 localPos, float size, Color c) {
    GameObject* go = GameObject::Create("Label", parent);
    go->transform().SetLocalPosition(localPos);
    auto* t = go->AddComponent<TextMesh>(text, c, size);
    t->bold = true;
    t->outlineColor = {0, 0, 0, 0.6f};
    return t;
}

void BuildTrack() {
    // Lies at -0.6, just under the track's underside at -0.5, so the two surfaces never share a
    // plane.
    Shape("Ground", PrimitiveType::Plane, {0, -0.6f, 40}, {12, 1, 16}, {0.42f, 0.68f, 0.36f, 1});
    Shape("Track", PrimitiveType::Box, {0, -0.25f, 30}, {8, 0.5f, 84}, {0.62f, 0.66f, 0.76f, 1});
    // Each rail is 0.4 wide around 4.2, so its inner side meets the edge of the 8 wide track at 4.
    for (float x : {-4.2f, 4.2f})
        Shape("Rail", PrimitiveType::Box, {x, 0.05f, 30}, {0.4f, 0.6f, 84}, {0.38f, 0.42f, 0.55f, 1});
    // Stripes are 2 long and start every 5, from z = 2 to z = 67. Their centre at 0.01 with a
    // height of 0.02 puts their tops just above the track, which keeps them visible.
    for (int i = 0; i < 14; ++i)
        Shape("Stripe", PrimitiveType::Box, {0, 0.01f, 2.0f + 5.0f * static_cast<float>(i)},
              {0.15f, 0.02f, 2}, {0.85f, 0.87f, 0.92f, 1});
}

// A gate: two posts and a see-through panel with its card change written on it.
void Gate(float x, float z, const std::string& text, Color c) {
    // The root stands on the ground at the gate's place, and the parts below use positions local
    // to it, so moving the root moves the whole gate.
    GameObject* root = GameObject::Create("Gate");
    root->transform().SetPosition({x, 0, z});
    for (float px : {-1.6f, 1.6f})
        Shape("Post", PrimitiveType::Cylinder, {px, 1.3f, 0}, {0.25f, 1.3f, 0.25f}, {0.9f, 0.9f, 0.95f, 1},
              &root->transform());
    GameObject* panel = Shape("Panel", PrimitiveType::Box, {0, 1.4f, 0}, {3.0f, 2.2f, 0.1f},
                              {c.r, c.g, c.b, 0.55f}, &root->transform());
    // A quarter of the gate's own colour: the green {0.2, 0.85, 0.35} gives {0.05, 0.2125,
    // 0.0875}.
    panel->GetComponent<MeshRenderer>()->material.emission = {c.r * 0.25f, c.g * 0.25f, c.b * 0.25f, 1};
    // The panel is 0.1 thick, so its near face is at -0.05; -0.12 holds the text in front of it,
    // on the side the runner comes from.
    Label(&root->transform(), text, {0, 1.5f, -0.12f}, 1.1f, {1, 1, 1, 1});
    // Sparks rising off the gate's top, like a pick-up effect.
    GameObject* fx = GameObject::Create("GateFx", &root->transform());
    fx->transform().SetLocalPosition({0, 2.6f, -0.2f});
    auto* burst = fx->AddComponent<ParticleBurst>(Color{1, 1, 0.7f, 1}, 20, 2.5f, 0.9f);
    burst->loop = true;
    burst->size = 0.3f;
    burst->gravity = 1;
    burst->shape = ParticleBurst::Shape::Hemisphere;
    // Ends in the gate's colour with no opacity, so the sparks fade out instead of vanishing at
    // once.
    burst->endColor = {c.r, c.g, c.b, 0};
}

void BuildTrackItems() {
    // Gates stand in pairs at x = -2 and x = 2. With panels 3 wide, each covers 0.5 to 3.5 on its
    // side and leaves a gap of 1 in the middle.
    Gate(-2, 16, "+5", {0.2f, 0.85f, 0.35f, 1});
    Gate(2, 16, "x2", {0.25f, 0.55f, 1.0f, 1});
    Gate(-2, 36, "-2", {0.95f, 0.25f, 0.25f, 1});
    Gate(2, 36, "+1", {0.2f, 0.85f, 0.35f, 1});
    // A spinning bar trap and two saws.
    GameObject* bar =
        Shape("Trap", PrimitiveType::Box, {0, 0.5f, 26}, {6, 0.35f, 0.35f}, {0.85f, 0.15f, 0.15f, 1});
    // One full turn every 3 s. The bar reaches 3 to each side, inside the track's half width of 4.
    bar->AddComponent<Spin>()->degreesPerSecond = {0, 120, 0};
    // An object of its own rather than a child of the bar, so it takes on neither the bar's
    // turning nor its stretched scale.
    Shape("TrapHub", PrimitiveType::Cylinder, {0, 0.4f, 26}, {0.6f, 0.4f, 0.6f}, {0.3f, 0.3f, 0.35f, 1});
    for (float x : {-2.8f, 2.8f}) {
        GameObject* saw = Shape("Saw", PrimitiveType::Cylinder, {x, 0.6f, 30}, {1.1f, 0.06f, 1.1f},
                                {0.75f, 0.75f, 0.8f, 1});
        // Tips the flat cylinder on edge, with its axis across the track.
        saw->transform().SetEulerAngles({0, 0, 90});
        saw->GetComponent<MeshRenderer>()->material.shininess = 0.6f;
    }
    // Coins and keys along the way.
    for (int i = 0; i < 6; ++i) {
        // The coins lie from z = 6 to z = 14, ending before the first gates at 16, and their x
        // alternates between -0.25 and 0.25.
        const float z = 6.0f + 1.6f * static_cast<float>(i);
        GameObject* coin =
            Shape("Coin", PrimitiveType::Cylinder, {0.5f * static_cast<float>(i % 2) - 0.25f, 0.8f, z},
                  {0.6f, 0.06f, 0.6f}, {1.0f, 0.78f, 0.15f, 1});
        coin->GetComponent<MeshRenderer>()->material.shininess = 0.3f;
        coin->GetComponent<MeshRenderer>()->material.emission = {0.2f, 0.14f, 0, 1};
        // Stands the coin on its edge. Its own z axis is then vertical, which is why the spin
        // below is about z: the coin turns like a top, once every 2 s.
        coin->transform().SetEulerAngles({90, 0, 0});
        coin->AddComponent<Spin>()->degreesPerSecond = {0, 0, 180};
    }
    GameObject* pad =
        Shape("JumpPad", PrimitiveType::Box, {0, 0.03f, 42}, {2.4f, 0.08f, 1.6f}, {1, 0.85f, 0.2f, 1});
    GameObject* arrow = GameObject::Create("Arrow", &pad->transform());
    // The pad's scale applies to this offset: 0.8 x 0.08 = 0.064 above the pad's centre, just
    // clear of its top at 0.04.
    arrow->transform().SetLocalPosition({0, 0.8f, 0});
    arrow->transform().SetLocalEulerAngles({90, 0, 0});
    // Undoes the pad's 2.4 by 1.6 scale, so the arrow stays square. The tilt lays the arrow's y
    // along the pad's z, hence 1.6 for the second value.
    arrow->transform().SetLocalScale({1 / 2.4f, 1 / 1.6f, 1});
    arrow->AddComponent<SpriteRenderer>(SpriteShape::Icon(U'\u25B2', true), Color{0.9f, 0.4f, 0.05f, 1},
                                        Vec2(1.2f, 1.2f));
}

void BuildBattlefield() {
    Shape("Field", PrimitiveType::Box, {0, -0.25f, 62}, {16, 0.5f, 22}, {0.5f, 0.58f, 0.42f, 1});
    // The castle.
    Shape("Wall", PrimitiveType::Box, {0, 2, 72}, {10, 4, 1.5f}, {0.7f, 0.62f, 0.55f, 1});
    // The wall's front is at z = 71.25 and the door spans 71.1 to 71.3, so it stands out a little
    // and isn't hidden inside the wall.
    Shape("Door", PrimitiveType::Box, {0, 1.2f, 71.2f}, {2, 2.4f, 0.2f}, {0.3f, 0.2f, 0.15f, 1});
    for (float x : {-5.5f, 5.5f}) {
        Shape("Tower", PrimitiveType::Cylinder, {x, 3, 72}, {2.2f, 3, 2.2f}, {0.75f, 0.68f, 0.6f, 1});
        Shape("Roof", PrimitiveType::Sphere, {x, 6.2f, 72}, {2.6f, 1.6f, 2.6f}, {0.8f, 0.2f, 0.2f, 1});
    }
    // Two armies: blue allies in front, red enemies before the castle.
    std::vector<MeshRenderer*> allies, enemies;
    // Row 0 is the front row on both sides: allies at z = 54 with the next row behind at 52.4,
    // enemies at 64 and 65.6. Five units per row stand from x = -3 to x = 3.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) {
            const float x = -3.0f + 1.5f * static_cast<float>(i);
            GameObject* a =
                Shape("Ally", PrimitiveType::Capsule, {x, 0.75f, 54.0f - 1.6f * static_cast<float>(row)},
                      {0.7f, 0.75f, 0.7f}, {0.2f, 0.45f, 0.95f, 1});
            allies.push_back(a->GetComponent<MeshRenderer>());
            GameObject* e =
                Shape("Enemy", PrimitiveType::Capsule, {x, 0.75f, 64.0f + 1.6f * static_cast<float>(row)},
                      {0.7f, 0.75f, 0.7f}, {0.9f, 0.25f, 0.2f, 1});
            enemies.push_back(e->GetComponent<MeshRenderer>());
        }
    // A held group blinks; an enemy flashes on each hit.
    Shine* held = allies[2]->gameObject()->AddComponent<Shine>();
    // Units were added row by row, five each, so index 2 is the middle of the front row, at x = 0.
    // The same holds for the enemy below.
    held->target = allies[2];
    held->period = 0.5f;
    Shine* hit = enemies[2]->gameObject()->AddComponent<Shine>();
    hit->target = enemies[2];
    hit->flash = true;
    // Equal to the default flight time of Lob, whose ball comes down just in front of this enemy;
    // change both together.
    hit->period = 1.4f;
    // The battle line, drawn on the ground between the armies.
    GameObject* line = GameObject::Create("BattleLine");
    auto* lr = line->AddComponent<LineRenderer>();
    // z = 59 is half-way between the front rows at 54 and 64, and y = 0.03 lifts the line off the
    // field's surface.
    lr->SetPositions({{-5, 0.03f, 59}, {5, 0.03f, 59}});
    lr->width = 0.15f;
    lr->color = {1, 1, 1, 0.7f};
    // The magic circle over the allies.
    GameObject* circle = GameObject::Create("MagicCircle");
    circle->transform().SetPosition({0, 0.05f, 53.2f});
    // Lays the ring flat on the ground. Its centre at z = 53.2 is the middle between the two ally
    // rows.
    circle->transform().SetEulerAngles({90, 0, 0});
    circle->AddComponent<SpriteRenderer>(SpriteShape{SpriteShape::Kind::Ring, 0.06f, 0, false},
                                         Color{0.55f, 0.85f, 1, 0.9f}, Vec2(8.5f, 8.5f));
    GameObject* rune = GameObject::Create("Rune", &circle->transform());
    rune->AddComponent<SpriteRenderer>(SpriteShape::Icon(U'\u2726'), Color{0.55f, 0.85f, 1, 0.45f},
                                       Vec2(6, 6));
    // As a child of the tilted circle the rune has its z axis upright, so a turn about z keeps it
    // flat. A full turn takes 12 s.
    rune->AddComponent<Spin>()->degreesPerSecond = {0, 0, 30};
    // A cannon ball lobbed over the field, its trail and its impact.
    GameObject* impactGo = GameObject::Create("Impact");
    auto* impact = impactGo->AddComponent<ParticleBurst>(Color{1, 0.7f, 0.2f, 1}, 30, 5, 0.7f);
    // Must not go off by itself: Lob moves it to the landing point and plays it each time the ball
    // comes down.
    impact->playOnAwake = false;
    impact->shape = ParticleBurst::Shape::Hemisphere;
    GameObject* ball =
        Shape("Ball", PrimitiveType::Sphere, {0, 1, 54}, {0.4f, 0.4f, 0.4f}, {0.15f, 0.15f, 0.18f, 1});
    auto* lob = ball->AddComponent<Lob>();
    lob->impact = impact;
    // Lob needs the trail to clear it when the ball jumps back to its start; otherwise a streak
    // would run across the whole field.
    lob->trail = ball->AddComponent<TrailRenderer>();
    lob->trail->color = {1, 0.9f, 0.6f, 0.8f};
    lob->trail->time = 0.4f;
    lob->trail->width = 0.25f;
}

void BuildRunner() {
    // Figure, head and hand are children of this root, so Runner moves them all by moving one
    // transform.
    GameObject* runner = GameObject::Create("Runner");
    auto* fig = Shape("Figure", PrimitiveType::Capsule, {0, 0.8f, 0}, {0.7f, 0.8f, 0.7f},
                      {0.95f, 0.55f, 0.2f, 1}, &runner->transform());
    fig->GetComponent<MeshRenderer>()->material.shininess = 0.2f;
    Shape("Head", PrimitiveType::Sphere, {0, 1.95f, 0}, {0.6f, 0.6f, 0.6f}, {1, 0.8f, 0.6f, 1},
          &runner->transform());
    // The hand: a fan of cards held up in front of the runner.
    GameObject* hand = GameObject::Create("Hand", &runner->transform());
    hand->transform().SetLocalPosition({0, 2.2f, 1.6f});
    struct CardFace {
        const char* text;
        Color color;
    };
    const CardFace faces[] = {{"+3", {0.2f, 0.7f, 0.3f, 1}},
                              {"x2", {0.25f, 0.5f, 0.95f, 1}},
                              {"Sword", {0.6f, 0.6f, 0.65f, 1}},
                              {"Dino", {0.55f, 0.35f, 0.8f, 1}},
                              {"Meteor", {0.9f, 0.4f, 0.15f, 1}}};
    // Must match the number of entries in faces, which the loop reads by index without a check.
    const int n = 5;
    const float s = 0.62f, a = 8;
    for (int i = 0; i < n; ++i) {
        // Counts from the middle card: -2, -1, 0, 1, 2.
        const int g = i - n / 2;
        const float x = s * static_cast<float>(g);
        // Drops the outer cards onto an arc on which neighbours differ by a degrees. For g = 1, x
        // is 0.62 and the angle 86 degrees, so y is about -0.04; for g = 2, x is 1.24 and the
        // angle 82, so y is about -0.17. The middle card is taken apart because the tangent of 90
        // degrees has no finite value.
        const float y =
            g == 0 ? 0
                   : -std::fabs(x / std::tan((180 - a * std::fabs(static_cast<float>(g))) * 0.5f * kDeg2Rad));
        GameObject* card = GameObject::Create("Card", &hand->transform());
        // Cards are 0.7 wide but only 0.62 apart, so they overlap; each one is set slightly nearer
        // to the camera than the one before.
        card->transform().SetLocalPosition({x, y, -0.01f * static_cast<float>(i)});
        // Leans each card outwards by 8 degrees per step from the middle, matching the arc above.
        card->transform().SetLocalEulerAngles({0, 0, -a * static_cast<float>(g)});
        auto* body = card->AddComponent<MeshRenderer>(PrimitiveType::Box, Color{0.97f, 0.95f, 0.9f, 1});
        // Sizes the mesh only and leaves the card's transform unscaled, so the label below needs
        // no correction as the jump pad's arrow did.
        body->meshScale = {0.7f, 1.0f, 0.03f};
        // The first two texts have two characters and get the larger size; the words after them
        // need half of it to fit the card.
        TextMesh* face =
            Label(&card->transform(), faces[i].text, {0, 0.05f, -0.02f}, i < 2 ? 0.26f : 0.13f, {1, 1, 1, 1});
        face->backgroundColor = faces[i].color;
        face->backgroundSize = {0.6f, 0.88f};
        // Follows the same order as the z offsets, so the texts overlap the way their cards do.
        face->sortingOrder = i + 1;
        face->outlineColor = {0, 0, 0, 0.45f};
    }
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    // Only the tilt is set here, since Runner places the camera each frame. From 6.5 up and 7.5
    // back, 32 degrees down meets the ground about 10.4 ahead, some 3 in front of the runner.
    cam->transform().SetEulerAngles({32, 0, 0});
    cam->AddComponent<Camera>()->fieldOfView = 60;
    auto* r = runner->AddComponent<Runner>();
    r->hand = &hand->transform();
    // The camera isn't a child of the runner, so it moves only through this pointer; that lets it
    // follow just half of the sideways motion.
    r->camera = &cam->transform();
}

void Build(Scene&) {
    Sky cloud{"Cloud", {0.25f, 0.5f, 0.92f, 1}, {0.75f, 0.87f, 0.98f, 1}, {0.55f, 0.7f, 0.85f, 1}};
    RenderSettings& rs = RenderSettings::Current();
    rs.SetSky(cloud);
    rs.fog = true;
    // At the start of a run the camera is about 80 from the castle, well into the fog; near the
    // end of the track it is about 34 away and the castle is almost clear.
    rs.fogStart = 30;
    rs.fogEnd = 110;
    BuildTrack();
    BuildTrackItems();
    BuildBattlefield();
    BuildRunner();
    BuildHud();
}

}  // namespace

// Builds nothing yet; it has to run before the scene is loaded by this name.
void Register() {
    Scenes::Register(kSceneName, &Build);
}

}  // namespace Demo

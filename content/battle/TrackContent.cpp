// What a level's track objects become: pick-ups, jump pads, card gates and every kind of trap,
// built from primitives with a colour per kind. Entries are read strictly (TrackObjectSpec); the
// level data was checked when it was loaded, so a bad one here is only logged.
#include <functional>
#include <map>

#include "content/battle/PrimitivePart.h"
#include "content/battle/RunnerContent.h"
#include "content/battle/StatePose.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/Log.h"
#include "engine/core/EulerAngles.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/SpriteLooks.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextMesh.h"
#include "game/battle/runner/Card.h"
#include "game/battle/track/AutoRotate.h"
#include "game/battle/track/AxeObstacle.h"
#include "game/battle/track/CannonObstacle.h"
#include "game/battle/track/CollectableObj.h"
#include "game/battle/track/CubeObstacle.h"
#include "game/battle/track/Gate.h"
#include "game/battle/track/ObstacleHand.h"
#include "game/battle/track/ObstacleHandCollider.h"
#include "game/battle/track/OpenDoor.h"
#include "game/battle/track/Saw.h"
#include "game/battle/track/SphereObstacle.h"
#include "game/battle/track/TrackObjectSpec.h"
#include "game/data/LevelTemplate.h"
#include "game/data/LevelTemplateLoader.h"

namespace Vexlore::Content {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveType;
using Engine::Transform;
using Engine::Vec3;

constexpr Color kWood{0.55f, 0.38f, 0.22f, 1};
constexpr Color kIron{0.45f, 0.47f, 0.52f, 1};
constexpr Color kDanger{0.85f, 0.22f, 0.18f, 1};
constexpr Color kGold{1, 0.82f, 0.25f, 1};

GameObject* Node(const std::string& name, Transform& parent, Vec3 at = Vec3(0)) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    return go;
}

Engine::BoxCollider* Trigger(GameObject& go, Vec3 size, Vec3 center) {
    auto* box = go.AddComponent<Engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    box->center = center;
    return box;
}

std::shared_ptr<Engine::AnimatorController> Clips(const std::string& name, const std::string& action,
                                                  float length) {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->name = name;
    c->AddClip(Engine::AnimationClip("Idle", 1, true)).AddClip(Engine::AnimationClip(action, length));
    c->AddState("Idle", "Idle").AddState(action, action);
    return c;
}

StatePose* Pose(GameObject& on, Engine::Animator* animator, const std::string& state, Transform& part,
                Vec3 reachPosition, Vec3 reachEuler, bool hold) {
    auto* pose = on.AddComponent<StatePose>();
    pose->animator = animator;
    pose->state = state;
    pose->part = &part;
    pose->restPosition = part.localPosition();
    pose->reachPosition = reachPosition;
    pose->restEuler = part.localEulerAngles();
    pose->reachEuler = reachEuler;
    pose->hold = hold;
    return pose;
}

// ---- pick-ups ----

GameObject* BuildPickup(const TrackObjectSpec& s, Transform& track) {
    const bool coin = s.kind == "Coin";
    GameObject* go = Node(s.kind, track, s.position + Vec3(0, 0.8f, 0));
    go->tag = s.kind;
    auto* trigger = go->AddComponent<Engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.5f;
    GameObject* look = coin ? PrimitivePart("Coin", go->transform(), PrimitiveType::Cylinder, kGold, Vec3(0),
                                            {0.6f, 0.05f, 0.6f})
                            : PrimitivePart("Key", go->transform(), PrimitiveType::Box,
                                            {0.95f, 0.85f, 0.4f, 1}, Vec3(0), {0.15f, 0.6f, 0.08f});
    if (coin) look->transform().SetLocalEulerAngles({90, 0, 0});
    auto* spin = Node("Spin", go->transform())->AddComponent<AutoRotate>();
    look->transform().SetParent(&spin->transform(), false);
    spin->rotate = {0, 180, 0};
    auto* mover = go->AddComponent<CollectableObj>();
    mover->isMove = s.isMove;
    mover->speed = s.speed;
    mover->isLeft = s.isLeft;
    return go;
}

GameObject* BuildCardPickup(const TrackObjectSpec& s, Transform& track) {
    GameObject* go = Node("CardPickup", track, s.position + Vec3(0, 0.9f, 0));
    Card* card = BuildCard(go);
    card->cardType = s.card;
    card->randomCardConfigs = s.random;
    return go;
}

GameObject* BuildJumpPad(const TrackObjectSpec& s, Transform& track) {
    GameObject* go = Node("JumpPad", track, s.position);
    go->tag = "Jump";
    Trigger(*go, {2, 1, 1.5f}, {0, 0.5f, 0});
    PrimitivePart("Pad", go->transform(), PrimitiveType::Box, {1, 0.6f, 0.1f, 1}, {0, 0.08f, 0},
                  {2, 0.16f, 1.5f});
    PrimitivePart("Stripe", go->transform(), PrimitiveType::Box, {1, 0.95f, 0.5f, 1}, {0, 0.17f, 0},
                  {1.4f, 0.02f, 0.3f});
    return go;
}

// ---- the gate ----

GameObject* BuildGate(const TrackObjectSpec& s, Transform& track) {
    GameObject* go = Node("Gate", track, s.position);
    Trigger(*go, {2.6f, 3, 0.3f}, {0, 1.5f, 0});
    auto* body = go->AddComponent<Engine::MeshRenderer>(PrimitiveType::Box, Color{1, 1, 1, 0.45f});
    body->meshScale = {2.6f, 3, 0.08f};
    body->meshOffset = {0, 1.5f, 0};
    for (float x : {-1.35f, 1.35f})
        PrimitivePart("Post", go->transform(), PrimitiveType::Box, kIron, {x, 1.6f, 0}, {0.15f, 3.2f, 0.15f});
    GameObject* veilGo = Node("Veil", go->transform(), {0, 1.5f, -0.06f});
    auto* veil = veilGo->AddComponent<Engine::SpriteRenderer>(Engine::SpriteShape::Rounded(0.1f),
                                                              Color{1, 1, 1, 0.5f}, Engine::Vec2(2.4f, 2.8f));
    GameObject* iconGo = Node("Icon", go->transform(), {0, 2.25f, -0.08f});
    auto* icon = iconGo->AddComponent<Engine::SpriteRenderer>();
    icon->size = {0.7f, 0.7f};
    icon->sortingOrder = 2;
    GameObject* textGo = Node("Info", go->transform(), {0, 1.3f, -0.08f});
    auto* info = textGo->AddComponent<Engine::TextMesh>("", Color{1, 1, 1, 1}, 0.3f);
    info->bold = true;
    info->outlineColor = {0, 0, 0, 0.8f};
    info->sortingOrder = 3;

    Gate* gate = go->AddComponent<Gate>();
    gate->gateType = s.gateType;
    gate->gate = body;
    gate->veil = veil;
    gate->icon = icon;
    gate->info = info;
    gate->green.name = "GateGreen";
    gate->green.color = {0.25f, 0.9f, 0.35f, 0.45f};
    gate->red.name = "GateRed";
    gate->red.color = {0.95f, 0.25f, 0.2f, 0.45f};
    gate->greenSprite = {Engine::SpriteShape::Rounded(0.1f), {0.3f, 0.95f, 0.4f, 0.35f}};
    gate->redSprite = {Engine::SpriteShape::Rounded(0.1f), {1, 0.3f, 0.25f, 0.35f}};
    gate->graySprite = {Engine::SpriteShape::Rounded(0.1f), {0.6f, 0.6f, 0.6f, 0.35f}};
    gate->cardUpSprite = {Engine::SpriteShape::Icon(U'▲', true), {1, 1, 1, 1}};
    gate->cardDownSprite = {Engine::SpriteShape::Icon(U'▼', true), {1, 1, 1, 1}};
    gate->isMove = s.isMove;
    gate->speed = s.speed;
    gate->isLeft = s.isLeft;
    return go;
}

// ---- traps ----

GameObject* BuildPlainObstacle(const TrackObjectSpec& s, Transform& track) {
    GameObject* go = Node("Obstacle", track, s.position);
    Trigger(*go, {1.6f, 2, 0.6f}, {0, 1, 0});
    PrimitivePart("Post", go->transform(), PrimitiveType::Box, kWood, {0, 0.7f, 0}, {0.25f, 1.4f, 0.25f});
    PrimitivePart("Board", go->transform(), PrimitiveType::Box, kWood, {0, 1.5f, 0.05f}, {1.4f, 1, 0.1f});
    auto* trap = go->AddComponent<Obstacle>();
    // The card it takes is pinned to the board.
    trap->root = Node("CardHolder", go->transform(), {0, 1.5f, -0.02f});
    return go;
}

GameObject* BuildAxe(const TrackObjectSpec& s, Transform& track) {
    GameObject* go = Node("AxeTrap", track, s.position);
    for (float x : {-1.6f, 1.6f})
        PrimitivePart("Pillar", go->transform(), PrimitiveType::Box, kWood, {x, 2.2f, 0}, {0.3f, 4.4f, 0.3f});
    PrimitivePart("Beam", go->transform(), PrimitiveType::Box, kWood, {0, 4.4f, 0}, {3.5f, 0.3f, 0.3f});
    GameObject* pivot = Node("Pivot", go->transform(), {0, 4.3f, 0});
    Trigger(*pivot, {1.2f, 1, 0.3f}, {0, -3.4f, 0});
    PrimitivePart("Handle", pivot->transform(), PrimitiveType::Box, kWood, {0, -1.7f, 0},
                  {0.12f, 3.4f, 0.12f});
    PrimitivePart("Blade", pivot->transform(), PrimitiveType::Box, kIron, {0, -3.4f, 0}, {1.2f, 0.8f, 0.08f});
    auto* axe = pivot->AddComponent<AxeObstacle>();
    axe->axe = &pivot->transform();
    axe->speed = s.speed;
    axe->isLeft = s.isLeft;
    return go;
}

GameObject* BuildCube(const TrackObjectSpec& s, Transform& track) {
    TypeTrap kind = TypeTrap::Cube;
    TryParse(s.kind, kind);
    GameObject* go = Node(s.kind + "Trap", track, s.position);
    GameObject* root = Node("Root", go->transform());
    GameObject* hide = nullptr;
    switch (kind) {
        case TypeTrap::Cube:
            Trigger(*go, {1.8f, 1.8f, 1.8f}, {0, 0.9f, 0});
            hide = PrimitivePart("Block", root->transform(), PrimitiveType::Box, {0.7f, 0.5f, 0.3f, 1},
                                 {0, 0.9f, 0}, Vec3(1.8f));
            break;
        case TypeTrap::Hammer:
            Trigger(*go, {2.4f, 1.6f, 1}, {0, 0.8f, 0});
            PrimitivePart("Stand", root->transform(), PrimitiveType::Box, kWood, {1.6f, 1.5f, 0},
                          {0.3f, 3, 0.3f});
            hide = PrimitivePart("Head", root->transform(), PrimitiveType::Box, kIron, {0, 0.8f, 0},
                                 {2.2f, 1.2f, 1});
            break;
        case TypeTrap::Door:
            Trigger(*go, {3, 3, 0.4f}, {0, 1.5f, 0});
            for (float x : {-1.6f, 1.6f})
                PrimitivePart("Frame", root->transform(), PrimitiveType::Box, kWood, {x, 1.6f, 0},
                              {0.3f, 3.2f, 0.4f});
            hide = PrimitivePart("Leaf", root->transform(), PrimitiveType::Box, {0.6f, 0.42f, 0.25f, 1},
                                 {0, 1.5f, 0}, {2.9f, 3, 0.2f});
            break;
        case TypeTrap::Spike: {
            Trigger(*go, {2.4f, 1, 1.2f}, {0, 0.5f, 0});
            hide = Node("Spikes", root->transform());
            for (int i = 0; i < 5; ++i)
                PrimitivePart("Spike", hide->transform(), PrimitiveType::Cylinder, kIron,
                              {-1 + 0.5f * static_cast<float>(i), 0.4f, 0}, {0.12f, 0.4f, 0.12f});
            PrimitivePart("Base", root->transform(), PrimitiveType::Box, kDanger, {0, 0.05f, 0},
                          {2.4f, 0.1f, 1.2f});
            break;
        }
    }
    auto* trap = go->AddComponent<CubeObstacle>();
    trap->typeTrap = kind;
    trap->root = root;
    trap->hideObject = hide;
    return go;
}

GameObject* BuildSaw(const TrackObjectSpec& s, Transform& track) {
    GameObject* go = Node("Saw", track, s.position + Vec3(0, 0.9f, 0));
    Trigger(*go, {1.8f, 1.8f, 0.3f}, Vec3(0));
    GameObject* spin = Node("Spin", go->transform());
    spin->AddComponent<AutoRotate>()->rotate = {0, 0, 540};
    GameObject* disc = PrimitivePart("Blade", spin->transform(), PrimitiveType::Cylinder, kIron, Vec3(0),
                                     {1.8f, 0.05f, 1.8f});
    disc->transform().SetLocalEulerAngles({90, 0, 0});
    PrimitivePart("Hub", spin->transform(), PrimitiveType::Box, kDanger, Vec3(0), {0.3f, 0.3f, 0.2f});
    auto* saw = go->AddComponent<Saw>();
    saw->isMove = s.isMove;
    saw->speed = s.speed;
    saw->isLeft = s.isLeft;
    return go;
}

GameObject* BuildSphere(const TrackObjectSpec& s, Transform& track) {
    GameObject* go = Node(s.isBomb ? "BombBall" : "Ball", track, s.position + Vec3(0, 1, 0));
    go->transform().SetLocalScale(Vec3(2));
    auto* trigger = go->AddComponent<Engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.5f;
    go->AddComponent<Engine::MeshRenderer>(
        PrimitiveType::Sphere, s.isBomb ? Color{0.2f, 0.18f, 0.2f, 1} : Color{0.3f, 0.55f, 0.95f, 1});
    if (s.isBomb)
        PrimitivePart("Fuse", go->transform(), PrimitiveType::Cylinder, kDanger, {0, 0.55f, 0},
                      {0.08f, 0.08f, 0.08f});
    go->AddComponent<SphereObstacle>()->isBomb = s.isBomb;
    return go;
}

GameObject* BuildCannon(const TrackObjectSpec& s, Transform& track) {
    GameObject* go = Node("Cannon", track, s.position);
    PrimitivePart("Carriage", go->transform(), PrimitiveType::Box, kWood, {0, 0.4f, 0}, {1.2f, 0.8f, 1.4f});
    // Facing down the track toward the runner, muzzle level with the barrel.
    GameObject* barrel = Node("Barrel", go->transform(), {0, 1, 0});
    PrimitivePart("Tube", barrel->transform(), PrimitiveType::Cylinder, {0.15f, 0.15f, 0.18f, 1}, Vec3(0),
                  {0.7f, 0.8f, 0.7f})
        ->transform()
        .SetLocalEulerAngles({90, 0, 0});
    GameObject* muzzle = Node("Muzzle", barrel->transform(), {0, 0, -1.3f});
    auto* cannon = barrel->AddComponent<CannonObstacle>();
    cannon->StartPos = &muzzle->transform();
    return go;
}

GameObject* BuildStealHand(const TrackObjectSpec& s, Transform& track) {
    const float side = s.rightSide ? 1.f : -1.f;
    GameObject* go = Node("StealHand", track, {side * 3.8f, s.position.y, s.position.z});
    PrimitivePart("Pedestal", go->transform(), PrimitiveType::Box, kIron, {0, 0.5f, 0}, {0.8f, 1, 0.8f});
    auto* animator = go->AddComponent<Engine::Animator>(Clips("StealHand", "Steal", 1.2f));
    auto* hand = go->AddComponent<ObstacleHand>();
    hand->anim = animator;
    hand->coolDown = s.coolDown;
    GameObject* grab = Node("Grab", go->transform(), {0, 1.2f, 0});
    Trigger(*grab, {1, 1, 1}, Vec3(0));
    PrimitivePart("Palm", grab->transform(), PrimitiveType::Box, {0.35f, 0.75f, 0.35f, 1}, Vec3(0),
                  {0.9f, 0.3f, 0.9f});
    PrimitivePart("Arm", grab->transform(), PrimitiveType::Box, {0.3f, 0.65f, 0.3f, 1}, {side * 0.9f, 0, 0},
                  {1.6f, 0.25f, 0.25f});
    grab->AddComponent<ObstacleHandCollider>();
    // Reaches into the middle of the track and back.
    Pose(*go, animator, "Steal", grab->transform(), {-side * 3.4f, 1.2f, 0}, Vec3(0), false);
    return go;
}

GameObject* BuildDoorButton(const TrackObjectSpec& s, Transform& track) {
    GameObject* go = Node("DoorButton", track, s.position);
    GameObject* plate = Node("Button", go->transform());
    Trigger(*plate, {2.5f, 1, 1.2f}, {0, 0.5f, 0});
    PrimitivePart("Base", plate->transform(), PrimitiveType::Box, kIron, {0, 0.04f, 0}, {2.5f, 0.08f, 1.2f});
    GameObject* cap = PrimitivePart("Cap", plate->transform(), PrimitiveType::Box, kDanger, {0, 0.14f, 0},
                                    {1.6f, 0.12f, 0.7f});
    auto* buttonAnim = plate->AddComponent<Engine::Animator>(Clips("Button", "btn_btn", 0.4f));
    Pose(*plate, buttonAnim, "btn_btn", cap->transform(), {0, 0.06f, 0}, Vec3(0), false);
    auto* opener = plate->AddComponent<OpenDoor>();
    opener->animBtn = buttonAnim;
    // The doors stand a little further on and swing open for the runner.
    for (float side : {-1.f, 1.f}) {
        GameObject* hinge = Node(side < 0 ? "LeftDoor" : "RightDoor", go->transform(), {side * 1.5f, 0, 4});
        GameObject* leaf = Node("Leaf", hinge->transform());
        PrimitivePart("Panel", leaf->transform(), PrimitiveType::Box, {0.6f, 0.42f, 0.25f, 1},
                      {-side * 0.75f, 1.4f, 0}, {1.5f, 2.8f, 0.15f});
        auto* doorAnim = hinge->AddComponent<Engine::Animator>(Clips("Door", "door_door", 0.6f));
        Pose(*hinge, doorAnim, "door_door", leaf->transform(), Vec3(0), {0, side * 100, 0}, true);
        opener->animDoorList.emplace_back(doorAnim);
    }
    return go;
}

using Builder = std::function<GameObject*(const TrackObjectSpec&, Transform&)>;

const std::map<std::string, Builder>& Builders() {
    static const std::map<std::string, Builder> builders = {
        {"Coin", BuildPickup},
        {"Key", BuildPickup},
        {"Card", BuildCardPickup},
        {"Jump", BuildJumpPad},
        {"Gate", BuildGate},
        {"Obstacle", BuildPlainObstacle},
        {"Axe", BuildAxe},
        {"Cube", BuildCube},
        {"Hammer", BuildCube},
        {"Door", BuildCube},
        {"Spike", BuildCube},
        {"Saw", BuildSaw},
        {"Sphere", BuildSphere},
        {"Cannon", BuildCannon},
        {"StealHand", BuildStealHand},
        {"DoorButton", BuildDoorButton},
    };
    return builders;
}

}  // namespace

GameObject* BuildTrackObject(const TrackObjectData& object, Transform& track) {
    TrackObjectSpec spec;
    try {
        spec = TrackObjectSpec::Read("track", object, 0);
    } catch (const DataLoadFailure& failure) {
        Engine::Log::Error("Track object skipped: " + failure.error.Describe());
        GameObject* marker = Node(object.kind, track, object.position);
        return marker;
    }
    auto it = Builders().find(spec.kind);
    if (it == Builders().end()) return Node(object.kind, track, object.position);
    return it->second(spec, track);
}

}  // namespace Vexlore::Content

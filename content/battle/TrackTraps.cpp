/*
 * Builds each trap as a small tree under the track: a root placed from the level entry, figures
 * for the look, a trigger for the touch and a component for the behaviour. Parts that move get a
 * node of their own, so whatever hangs below moves along while the rest stays put. The stealing
 * hand and the door button are driven by animators whose clips carry only a name and a length; a
 * StatePose turns the clip's phase into motion.
 */
#include "content/battle/TrackTraps.h"

#include "content/battle/StatePose.h"
#include "content/battle/TrackParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/track/AutoRotate.h"
#include "game/battle/track/AxeObstacle.h"
#include "game/battle/track/CannonObstacle.h"
#include "game/battle/track/CubeObstacle.h"
#include "game/battle/track/ObstacleHand.h"
#include "game/battle/track/ObstacleHandCollider.h"
#include "game/battle/track/OpenDoor.h"
#include "game/battle/track/Saw.h"
#include "game/battle/track/SphereObstacle.h"

namespace Vexlore::Content::TrackTraps {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vec3;
using TrackParts::Figure;
using TrackParts::Node;
using TrackParts::Trigger;

// Makes a controller with an Idle state and one action state, each named like its clip. No
// transition is added here, so the action has to be started by name. That name must equal the
// state given to Pose, because StatePose compares the two texts and leaves the part at rest when
// they differ.
std::shared_ptr<Engine::AnimatorController> Clips(const std::string& name, const std::string& action,
                                                  float length) {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->name = name;
    c->AddClip(Engine::AnimationClip("Idle", 1, true)).AddClip(Engine::AnimationClip(action, length));
    c->AddState("Idle", "Idle").AddState(action, action);
    return c;
}

// The rest pose is read from the part during this call, so put the part in its place first; moving
// it afterwards has no lasting effect, as StatePose writes the pose again on each late update. The
// reach values are full local positions and angles, not offsets from rest.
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

}  // namespace

// The trigger is 2 high with its centre at 1, so it reaches from the ground to height 2.
GameObject* BuildPlainObstacle(const TrackObjectSpec& s, Transform& track) {
    GameObject* go = Node("Obstacle", track, s.position);
    Trigger(*go, {1.6f, 2, 0.6f}, {0, 1, 0});
    Figure("Board", go->transform(), "TrackBoard");
    auto* trap = go->AddComponent<Obstacle>();
    // The card it takes is pinned to the board.
    trap->root = Node("CardHolder", go->transform(), {0, 1.5f, -0.02f});
    return go;
}

GameObject* BuildAxe(const TrackObjectSpec& s, Transform& track) {
    GameObject* go = Node("AxeTrap", track, s.position);
    Figure("Frame", go->transform(), "TrackAxeFrame");
    // Trigger and blade both hang from this point, so the area that hits swings with the blade. At
    // rest the trigger's centre is at 4.3 - 3.4 = 0.9 and it covers heights 0.4 to 1.4.
    GameObject* pivot = Node("Pivot", go->transform(), {0, 4.3f, 0});
    Trigger(*pivot, {1.2f, 1, 0.3f}, {0, -3.4f, 0});
    Figure("Blade", pivot->transform(), "TrackAxeBlade");
    // Sits on the pivot and is given the pivot's own transform to turn; the frame is outside it
    // and stays still.
    auto* axe = pivot->AddComponent<AxeObstacle>();
    axe->axe = &pivot->transform();
    axe->speed = s.speed;
    axe->isLeft = s.isLeft;
    return go;
}

// One builder for four kinds, told apart by the entry's kind text. The trigger is on the outer
// node and the figures are under Root, so moving or hiding figures leaves the trigger as it is.
GameObject* BuildCube(const TrackObjectSpec& s, Transform& track) {
    TypeTrap kind = TypeTrap::Cube;
    TryParse(s.kind, kind);
    GameObject* go = Node(s.kind + "Trap", track, s.position);
    GameObject* root = Node("Root", go->transform());
    // Will point at the part that does the harm: the crate, hammer head, door leaf or spikes.
    // Stand, frame and base are kept out of it, so they stay visible when that part is hidden.
    GameObject* hide = nullptr;
    switch (kind) {
        case TypeTrap::Cube:
            // In all four cases the centre is half the box's height, here 0.9 of 1.8, which stands
            // the trigger on the ground.
            Trigger(*go, {1.8f, 1.8f, 1.8f}, {0, 0.9f, 0});
            hide = Figure("Crate", root->transform(), "TrackCrate");
            break;
        case TypeTrap::Hammer:
            Trigger(*go, {2.4f, 1.6f, 1}, {0, 0.8f, 0});
            Figure("Stand", root->transform(), "TrackHammerStand");
            hide = Figure("Head", root->transform(), "TrackHammerHead", {0, 0.8f, 0});
            break;
        case TypeTrap::Door:
            Trigger(*go, {3, 3, 0.4f}, {0, 1.5f, 0});
            Figure("Frame", root->transform(), "TrackDoorFrame");
            hide = Figure("Leaf", root->transform(), "TrackDoorLeaf");
            break;
        case TypeTrap::Spike:
            Trigger(*go, {2.4f, 1, 1.2f}, {0, 0.5f, 0});
            Figure("Base", root->transform(), "TrackSpikeBase");
            hide = Figure("Spikes", root->transform(), "TrackSpikes");
            break;
    }
    auto* trap = go->AddComponent<CubeObstacle>();
    trap->typeTrap = kind;
    trap->root = root;
    trap->hideObject = hide;
    return go;
}

GameObject* BuildSaw(const TrackObjectSpec& s, Transform& track) {
    // Raised by 0.9, half the trigger's height of 1.8, so the box starts at the ground. The slot
    // below is lowered by the same 0.9 to lie on the track again.
    GameObject* go = Node("Saw", track, s.position + Vec3(0, 0.9f, 0));
    Trigger(*go, {1.8f, 1.8f, 0.3f}, Vec3(0));
    // The blade runs in a slot cut in a hazard-striped sled, which slides with it.
    GameObject* slot = Figure("Slot", go->transform(), "TrackSawSlot", {0, -0.9f, 0});
    // Replaces the even scale that Figure set: the slot is narrowed to 0.3 along x only.
    slot->GetComponent<Engine::MeshRenderer>()->meshScale = {0.3f, 1, 1};
    // Gives the blade its own turning node; on the root, the spin would carry the slot and the
    // trigger round too.
    GameObject* spin = Node("Spin", go->transform());
    spin->AddComponent<AutoRotate>()->rotate = {0, 0, 540};
    Figure("Blade", spin->transform(), "TrackSaw");
    auto* saw = go->AddComponent<Saw>();
    saw->isMove = s.isMove;
    saw->speed = s.speed;
    saw->isLeft = s.isLeft;
    return go;
}

GameObject* BuildSphere(const TrackObjectSpec& s, Transform& track) {
    GameObject* go = Node(s.isBomb ? "BombBall" : "Ball", track, s.position + Vec3(0, 1, 0));
    // Doubling the scale makes the radius 0.5 * 2 = 1, which is why the ball is placed 1 above the
    // entry: it just touches the ground. Change scale and height together.
    go->transform().SetLocalScale(Vec3(2));
    auto* trigger = go->AddComponent<Engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.5f;
    // A bomb takes every card, a spiked ball one.
    auto* figure = go->AddComponent<Engine::MeshRenderer>();
    figure->model = s.isBomb ? "TrackBomb" : "TrackBall";
    go->AddComponent<SphereObstacle>()->isBomb = s.isBomb;
    return go;
}

GameObject* BuildCannon(const TrackObjectSpec& s, Transform& track) {
    GameObject* go = Node("Cannon", track, s.position);
    // Facing down the track toward the runner, muzzle level with the barrel.
    Figure("Gun", go->transform(), "TrackCannon");
    // The component sits on the barrel and gets the muzzle as its StartPos, 1 above the ground and
    // 1.3 nearer the runner. No trigger is added to the cannon itself.
    GameObject* barrel = Node("Barrel", go->transform(), {0, 1, 0});
    GameObject* muzzle = Node("Muzzle", barrel->transform(), {0, 0, -1.3f});
    auto* cannon = barrel->AddComponent<CannonObstacle>();
    cannon->StartPos = &muzzle->transform();
    return go;
}

GameObject* BuildStealHand(const TrackObjectSpec& s, Transform& track) {
    // The entry's x is ignored: the hand stands at 3.8 on its side. Its reach of 3.4 toward the
    // other side ends at 3.8 - 3.4 = 0.4 on the right, or -0.4 on the left, close to the middle.
    const float side = s.rightSide ? 1.f : -1.f;
    GameObject* go = Node("StealHand", track, {side * 3.8f, s.position.y, s.position.z});
    Figure("Pedestal", go->transform(), "TrackHandPedestal");
    auto* animator = go->AddComponent<Engine::Animator>(Clips("StealHand", "Steal", 1.2f));
    auto* hand = go->AddComponent<ObstacleHand>();
    hand->anim = animator;
    hand->coolDown = s.coolDown;
    GameObject* grab = Node("Grab", go->transform(), {0, 1.2f, 0});
    Trigger(*grab, {1, 1, 1}, Vec3(0));
    // The glove's arm reaches back to the pedestal's side of the track.
    GameObject* glove = Figure("Glove", grab->transform(), "TrackHand");
    // The turn is on the glove, not on Grab: StatePose drives Grab's rotation toward zero as it
    // reaches, which would undo a turn made there.
    if (side < 0) glove->transform().SetLocalEulerAngles({0, 180, 0});
    grab->AddComponent<ObstacleHandCollider>();
    // Reaches into the middle of the track and back.
    Pose(*go, animator, "Steal", grab->transform(), {-side * 3.4f, 1.2f, 0}, Vec3(0), false);
    return go;
}

GameObject* BuildDoorButton(const TrackObjectSpec& s, Transform& track) {
    GameObject* go = Node("DoorButton", track, s.position);
    GameObject* plate = Node("Button", go->transform());
    Trigger(*plate, {2.5f, 1, 1.2f}, {0, 0.5f, 0});
    Figure("Base", plate->transform(), "TrackButtonBase");
    GameObject* cap = Figure("Cap", plate->transform(), "TrackButtonCap", {0, 0.14f, 0});
    auto* buttonAnim = plate->AddComponent<Engine::Animator>(Clips("Button", "btn_btn", 0.4f));
    // The cap sinks from 0.14 to 0.06 halfway through the clip and comes up again, since hold is
    // false.
    Pose(*plate, buttonAnim, "btn_btn", cap->transform(), {0, 0.06f, 0}, Vec3(0), false);
    auto* opener = plate->AddComponent<OpenDoor>();
    opener->animBtn = buttonAnim;
    // The doors stand a little further on and swing open for the runner.
    for (float side : {-1.f, 1.f}) {
        // The hinges stand at x -1.5 and 1.5, and each panel is shifted 0.75 inward, which puts
        // the panel centres at -0.75 and 0.75. The leaf's origin stays on the hinge, so the door
        // swings about its outer edge instead of its middle.
        GameObject* hinge = Node(side < 0 ? "LeftDoor" : "RightDoor", go->transform(), {side * 1.5f, 0, 4});
        GameObject* leaf = Node("Leaf", hinge->transform());
        Figure("Panel", leaf->transform(), "TrackGateLeaf", {-side * 0.75f, 1.4f, 0});
        auto* doorAnim = hinge->AddComponent<Engine::Animator>(Clips("Door", "door_door", 0.6f));
        // The sign of side makes the two leaves turn 100 degrees in opposite directions. Hold is
        // true, so the angle follows the phase directly and does not swing back as the button
        // does.
        Pose(*hinge, doorAnim, "door_door", leaf->transform(), Vec3(0), {0, side * 100, 0}, true);
        // One opener collects both door animators, so a single button serves the pair.
        opener->animDoorList.emplace_back(doorAnim);
    }
    return go;
}

}  // namespace Vexlore::Content::TrackTraps

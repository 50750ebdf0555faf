// What a level's track objects become: pick-ups, jump pads, card gates and every kind of trap
// (TrackTraps), drawn with the prop figures of assets/models/props.json. Entries are read strictly
// (TrackObjectSpec); the level data was checked when it was loaded, so a bad one here is only logged.
#include <functional>
#include <map>

#include "content/battle/RunnerContent.h"
#include "content/battle/TrackParts.h"
#include "content/battle/TrackTraps.h"
#include "engine/base/Log.h"
#include "engine/core/EulerAngles.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/SpriteLooks.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextMesh.h"
#include "game/battle/runner/Card.h"
#include "game/battle/track/AutoRotate.h"
#include "game/battle/track/CollectableObj.h"
#include "game/battle/track/Gate.h"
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

using TrackParts::Figure;
using TrackParts::Node;
using TrackParts::Trigger;

// Gains glow green, losses red.
constexpr Color kGain{0.13f, 0.77f, 0.37f, 1};
constexpr Color kLoss{0.94f, 0.27f, 0.27f, 1};

// ---- pick-ups ----

GameObject* BuildPickup(const TrackObjectSpec& s, Transform& track) {
    // Coins and keys share this builder; whatever is not "Coin" gets the key's figure. The kind
    // also becomes the node's name and tag.
    const bool coin = s.kind == "Coin";
    // The entry marks a point on the ground. With the centre 0.8 above it, the trigger of radius
    // 0.5 covers heights 0.3 to 1.3.
    GameObject* go = Node(s.kind, track, s.position + Vec3(0, 0.8f, 0));
    go->tag = s.kind;
    auto* trigger = go->AddComponent<Engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.5f;
    // A coin spins on its edge; a key turns with its bow up.
    GameObject* look = coin ? Figure("Coin", go->transform(), "TrackCoin", Vec3(0), 1.1f)
                            : Figure("Key", go->transform(), "Key", {0, -0.45f, 0}, 0.9f);
    // Only this inner node turns, so the trigger and the sideways movement on the outer node keep
    // their own axes. The figure is made first and then moved under it; since the node sits
    // unturned at its parent's origin, the figure's place stays the same.
    auto* spin = Node("Spin", go->transform())->AddComponent<AutoRotate>();
    look->transform().SetParent(&spin->transform(), false);
    spin->rotate = {0, 180, 0};
    auto* mover = go->AddComponent<CollectableObj>();
    mover->isMove = s.isMove;
    mover->speed = s.speed;
    mover->isLeft = s.isLeft;
    return go;
}

// BuildCard fills the node with the card's parts and returns its component; the entry then decides
// the card's type and its random choices. A card without a shadow simply gets no ring.
GameObject* BuildCardPickup(const TrackObjectSpec& s, Transform& track) {
    GameObject* go = Node("CardPickup", track, s.position + Vec3(0, 0.9f, 0));
    Card* card = BuildCard(go);
    card->cardType = s.card;
    card->randomCardConfigs = s.random;
    // A glowing ring on the ground marks a card to take; it goes with the card's shadow.
    if (Engine::GameObject* shadow = card->fakeShadow.get()) {
        // The tiny z offset keeps ring and shadow out of one plane, where they would flicker.
        GameObject* ring = Node("Stand", shadow->transform(), {0, 0, -0.01f});
        ring->AddComponent<Engine::SpriteRenderer>(
            Engine::SpriteShape{Engine::SpriteShape::Kind::Ring, 0.12f}, Color{1, 0.85f, 0.2f, 0.9f},
            Engine::Vec2(1.3f, 1.3f));
    }
    return go;
}

// The trigger is 1 high with its centre at 0.5, so it stands on the entry's point. The tag is
// "Jump", not the node's name "JumpPad".
GameObject* BuildJumpPad(const TrackObjectSpec& s, Transform& track) {
    GameObject* go = Node("JumpPad", track, s.position);
    go->tag = "Jump";
    Trigger(*go, {2, 1, 1.5f}, {0, 0.5f, 0});
    Figure("Pad", go->transform(), "TrackJumpPad");
    return go;
}

// ---- the gate ----

// A glowing panel in a lit frame, green for a gain and red for a loss, with its sign big enough to
// read from the runner ("+1": one card more, "\u22121": one card less) over its label.
GameObject* BuildGate(const TrackObjectSpec& s, Transform& track) {
    // Each gate type other than PlusCard counts as a loss here, for both the frame's colour and
    // the sign.
    const bool gain = s.gateType == GateType::PlusCard;
    GameObject* go = Node("Gate", track, s.position);
    // Covers the same width and height as the panel, but is 0.3 deep against the panel's 0.08,
    // which gives a fast runner more depth to touch.
    Trigger(*go, {2.6f, 3, 0.3f}, {0, 1.5f, 0});
    auto* body = go->AddComponent<Engine::MeshRenderer>(PrimitiveType::Box, Color{1, 1, 1, 0.45f});
    body->meshScale = {2.6f, 3, 0.08f};
    // The renderer sits on the gate's root, whose origin is on the ground, so the mesh is raised
    // by half its height of 3 instead of moving the node.
    body->meshOffset = {0, 1.5f, 0};
    Figure("Frame", go->transform(), "TrackGateFrame", Vec3(0), 1, gain ? kGain : kLoss);
    // The layers step toward the runner, who comes from negative z: veil at -0.06, icon and info
    // at -0.08, sign at -0.09. The sorting orders 2 and 3 back this up for the see-through parts;
    // keep both in step when adding a layer.
    GameObject* veilGo = Node("Veil", go->transform(), {0, 1.5f, -0.06f});
    auto* veil = veilGo->AddComponent<Engine::SpriteRenderer>(Engine::SpriteShape::Rounded(0.1f),
                                                              Color{1, 1, 1, 0.5f}, Engine::Vec2(2.4f, 2.8f));
    GameObject* iconGo = Node("Icon", go->transform(), {0, 2.55f, -0.08f});
    auto* icon = iconGo->AddComponent<Engine::SpriteRenderer>();
    icon->size = {0.42f, 0.42f};
    icon->sortingOrder = 2;
    GameObject* signGo = Node("Sign", go->transform(), {0, 1.72f, -0.09f});
    // The sign and the frame are fixed at this point and are not handed to the Gate below. Code
    // that changes gateType afterwards would leave both showing the old meaning.
    auto* sign = signGo->AddComponent<Engine::TextMesh>(gain ? "+1" : "\u22121", Color{1, 1, 1, 1}, 1.1f);
    sign->bold = true;
    sign->outlineColor = {0.05f, 0.08f, 0.16f, 0.9f};
    sign->sortingOrder = 3;
    GameObject* textGo = Node("Info", go->transform(), {0, 0.78f, -0.08f});
    // Starts empty; the Gate receives this text mesh, along with the icon that has no sprite yet.
    auto* info = textGo->AddComponent<Engine::TextMesh>("", Color{1, 1, 1, 1}, 0.28f);
    info->bold = true;
    info->outlineColor = {0, 0, 0, 0.8f};
    info->sortingOrder = 3;

    // Added after the parts so it can point at them. It gets the colours and sprites of both
    // outcomes whatever its own type is.
    Gate* gate = go->AddComponent<Gate>();
    gate->gateType = s.gateType;
    gate->gate = body;
    gate->veil = veil;
    gate->icon = icon;
    gate->info = info;
    gate->green.name = "GateGreen";
    // Takes the frame's green but its own alpha of 0.5, so panel and frame keep one hue when kGain
    // changes.
    gate->green.color = {kGain.r, kGain.g, kGain.b, 0.5f};
    gate->green.emission = {0.05f, 0.3f, 0.12f, 1};
    gate->red.name = "GateRed";
    gate->red.color = {kLoss.r, kLoss.g, kLoss.b, 0.5f};
    gate->red.emission = {0.35f, 0.08f, 0.08f, 1};
    // The three backgrounds use the same rounded shape as the veil, so exchanging them changes
    // only the colour.
    gate->greenSprite = {Engine::SpriteShape::Rounded(0.1f), {0.3f, 0.95f, 0.4f, 0.35f}};
    gate->redSprite = {Engine::SpriteShape::Rounded(0.1f), {1, 0.3f, 0.25f, 0.35f}};
    gate->graySprite = {Engine::SpriteShape::Rounded(0.1f), {0.6f, 0.6f, 0.6f, 0.35f}};
    gate->cardUpSprite = {Engine::SpriteShape::Icon(U'\u25B2', true), {1, 1, 1, 1}};
    gate->cardDownSprite = {Engine::SpriteShape::Icon(U'\u25BC', true), {1, 1, 1, 1}};
    gate->isMove = s.isMove;
    gate->speed = s.speed;
    gate->isLeft = s.isLeft;
    return go;
}

using Builder = std::function<GameObject*(const TrackObjectSpec&, Transform&)>;

// Maps the kind text of a level entry to its builder. The table is made on the first call and then
// shared, so it does not depend on the order in which globals are set up. Several kinds may share
// a builder, which then tells them apart by the spec's kind: four of the traps go through
// BuildCube. A new kind needs an entry here.
const std::map<std::string, Builder>& Builders() {
    static const std::map<std::string, Builder> builders = {
        {"Coin", BuildPickup},
        {"Key", BuildPickup},
        {"Card", BuildCardPickup},
        {"Jump", BuildJumpPad},
        {"Gate", BuildGate},
        {"Obstacle", TrackTraps::BuildPlainObstacle},
        {"Axe", TrackTraps::BuildAxe},
        {"Cube", TrackTraps::BuildCube},
        {"Hammer", TrackTraps::BuildCube},
        {"Door", TrackTraps::BuildCube},
        {"Spike", TrackTraps::BuildCube},
        {"Saw", TrackTraps::BuildSaw},
        {"Sphere", TrackTraps::BuildSphere},
        {"Cannon", TrackTraps::BuildCannon},
        {"StealHand", TrackTraps::BuildStealHand},
        {"DoorButton", TrackTraps::BuildDoorButton},
    };
    return builders;
}

}  // namespace

// Reads the entry strictly, finds its builder and runs it. Whenever the entry cannot be read or
// has no builder, the result is a bare node at the entry's place, so one bad object does not end
// the level. Only DataLoadFailure is caught; other exceptions reach the caller.
GameObject* BuildTrackObject(const TrackObjectData& object, Transform& track) {
    TrackObjectSpec spec;
    try {
        spec = TrackObjectSpec::Read("track", object, 0);
    } catch (const DataLoadFailure& failure) {
        Engine::Log::Error("Track object skipped: " + failure.error.Describe());
        // Uses the raw entry, because the spec was never filled in when Read threw.
        GameObject* marker = Node(object.kind, track, object.position);
        return marker;
    }
    auto it = Builders().find(spec.kind);
    // A kind that reads well but has no builder ends as the same bare node, without a log line.
    if (it == Builders().end()) return Node(object.kind, track, object.position);
    return it->second(spec, track);
}

}  // namespace Vexlore::Content

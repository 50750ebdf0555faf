// A level template from its designer file: the track and the battlefield, the end-of-track trigger,
// the roster, the seven castles with their kings, the gate and the castle's explosion.
#include "content/battle/BattleAssets.h"
#include "content/battle/TrackParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleBurst.h"
#include "game/battle/level/CastleManager.h"
#include "game/battle/level/Level.h"
#include "game/battle/level/SaveBossData.h"
#include "game/data/LevelTemplate.h"

namespace Vexlore::Content {
namespace {

// The ground: a sand track with a darker edge, then the green battlefield (a shade darker than
// they should look, for the sun that lights them).
constexpr Engine::Color kSand{0.86f, 0.74f, 0.52f, 1};
constexpr Engine::Color kSandEdge{0.66f, 0.5f, 0.3f, 1};
constexpr Engine::Color kField{0.42f, 0.7f, 0.37f, 1};

// Wall colours by Castle value.
constexpr Engine::Color kCastleColors[] = {
    {0.92f, 0.8f, 0.3f, 1}, {0.6f, 0.6f, 0.62f, 1},  {0.55f, 0.35f, 0.7f, 1}, {0.55f, 0.38f, 0.22f, 1},
    {0.8f, 0.25f, 0.2f, 1}, {0.18f, 0.18f, 0.2f, 1}, {0.3f, 0.45f, 0.85f, 1},
};
// BuildCastle indexes the table by Castle value, so a new castle kind without a colour must stop
// the build here.
static_assert(std::size(kCastleColors) == static_cast<size_t>(EnumCount<Castle>()));

using TrackParts::Shape;

// Built on the first call and then shared by every king of every level. Idle loops, while Dead
// plays once and does not repeat.
std::shared_ptr<Engine::AnimatorController> KingController() {
    static auto controller = [] {
        auto c = std::make_shared<Engine::AnimatorController>();
        c->name = "King";
        c->AddClip(Engine::AnimationClip("Idle", 1, true)).AddClip(Engine::AnimationClip("Dead", 1));
        c->AddState("Idle", "Idle").AddState("Dead", "Dead");
        return c;
    }();
    return controller;
}

// A prop figure of props.json, its accent parts painted `accent`.
Engine::GameObject* Figure(const std::string& name, Engine::Transform& parent, const std::string& model,
                           Engine::Color accent = {1, 1, 1, 1}) {
    Engine::GameObject* go = Engine::GameObject::Create(name, &parent);
    auto* figure = go->AddComponent<Engine::MeshRenderer>();
    figure->model = model;
    figure->modelAccent = accent;
    return go;
}

// Adds one castle as the last child of `castles`, a position the caller relies on to find it
// again. The intact and ruined figures are siblings, with only the ruin switched off, so switching
// the castle on shows it whole. The castle itself starts hidden.
void BuildCastle(Engine::Transform& castles, int kind) {
    const Engine::Color wall = kCastleColors[kind];
    Engine::GameObject* castle = Engine::GameObject::Create(ToString(static_cast<Castle>(kind)), &castles);
    Engine::GameObject* intact = Engine::GameObject::Create("Intact", &castle->transform());
    Figure("Keep", intact->transform(), "CastleKeep", wall);
    Engine::GameObject* ruin = Engine::GameObject::Create("Ruin", &castle->transform());
    Figure("Rubble", ruin->transform(), "CastleRuin", wall);
    ruin->SetActive(false);
    castle->SetActive(false);
}

// The king is a sibling of his castle, not its child, so hiding or showing the castle does not
// touch him. He starts hidden as well and must be switched on separately.
Engine::GameObject* BuildKing(Engine::Transform& castles, int kind) {
    Engine::GameObject* king =
        Engine::GameObject::Create("King" + ToString(static_cast<Castle>(kind)), &castles);
    king->transform().SetLocalPosition({0, 6, 0});
    Figure("Body", king->transform(), "CastleKing");
    king->AddComponent<Engine::Animator>(KingController());
    king->SetActive(false);
    return king;
}

}  // namespace

// Turns the designer data into a template object with a Level at its root. The ground, trigger,
// roster, castles and track objects hang under that root, and the Level gets pointers to the parts
// it needs later, so those fields must follow any change to the parts.
Engine::GameObject* BuildLevelTemplate(const LevelTemplateData& data, const BattleAssets& templates) {
    Engine::GameObject* root = Engine::GameObject::CreateTemplate(data.name);
    Level* level = root->AddComponent<Level>();
    level->skyBox = data.skyBox;
    level->castle = data.castle;
    level->PerDifficulty = data.PerDifficulty;
    level->listSkybox = templates.skies;
    Engine::Transform& r = root->transform();

    // The ground: the track up to the end marker, then the battlefield before the castle.
    const float trackLength = data.endObj.z;
    // A box is placed by its centre, hence the half length: an end marker at z 100 gives a centre
    // at 50 and a track from 0 to 100. The height of 0.1 around -0.05 puts the top at y 0.
    Shape("Track", r, Engine::PrimitiveType::Box, kSand, {0, -0.05f, trackLength * 0.5f},
          {6, 0.1f, trackLength});
    // Each edge is 0.3 wide around 3.1, so it reaches from 2.95 to 3.25 and overlaps the track's
    // border at 3 without a gap. Its top lies at 0.04, a low kerb above the sand.
    for (float x : {-3.1f, 3.1f})
        Shape("Edge", r, Engine::PrimitiveType::Box, kSandEdge, {x, -0.03f, trackLength * 0.5f},
              {0.3f, 0.14f, trackLength});
    const float fieldStart = data.endObj.z;
    // The field runs 6 units past the castle's position, so the ground continues beneath it. With
    // the end at z 100 and the castle at 130 it spans 100 to 136: centre 118, length 36. Its top
    // at -0.01 lies just under the track's.
    const float fieldEnd = data.castlePosition.z + 6;
    Shape("Battlefield", r, Engine::PrimitiveType::Box, kField, {0, -0.06f, (fieldStart + fieldEnd) * 0.5f},
          {24, 0.1f, fieldEnd - fieldStart});

    // The end of the track: the runner stops on this trigger.
    Engine::GameObject* end = Engine::GameObject::Create("End", &r);
    end->tag = "End";
    end->transform().SetLocalPosition(data.endObj);
    auto* endTrigger = end->AddComponent<Engine::BoxCollider>();
    endTrigger->isTrigger = true;
    // Wider than the track's 6 units, and raised by half its height so that it stands from the
    // marker's own height to 3 above it.
    endTrigger->size = {8, 3, 0.5f};
    endTrigger->center = {0, 1.5f, 0};
    level->endObj = &end->transform();

    // The roster.
    Engine::GameObject* units = Engine::GameObject::Create("Units", &r);
    SaveBossData* roster = units->AddComponent<SaveBossData>();
    roster->dataConfigSo = templates.table;
    // Entries keep the order of the designer file. The model is looked up through the assets here,
    // so the roster holds the result of that lookup and not the name.
    for (const RosterEntryData& e : data.roster) {
        BossInfo info;
        info.hp = e.hp;
        info.atk = e.atk;
        info.isBot = e.isBot;
        info.position = e.position;
        info.scale = e.scale;
        info.rotate = e.rotate;
        info.model = templates.Unit(e.model);
        info.IsRotate = e.IsRotate;
        info.sword = e.sword;
        info.shield = e.shield;
        info.helmet = e.helmet;
        info.hammer = e.hammer;
        info.axe = e.axe;
        info.modelTier = e.modelTier;
        roster->bossData.push_back(info);
    }
    level->saveBossData = roster;

    // The castles, one per kind (the level shows its own), with the gate and the explosion.
    Engine::GameObject* castles = Engine::GameObject::Create("Castles", &r);
    // The castles, kings, door and explosion are all children of this object, so their positions
    // are relative to the castle position.
    castles->transform().SetLocalPosition(data.castlePosition);
    auto* manager = castles->AddComponent<CastleManager>();
    for (int i = 0; i < EnumCount<Castle>(); ++i) {
        BuildCastle(castles->transform(), i);
        // The castle just built is the last child at this moment. This must stay before BuildKing,
        // which adds a child of its own. Both lists grow by one per round, so the same index, the
        // Castle value, finds a castle and its king.
        manager->listCastle.emplace_back(
            castles->transform().GetChild(castles->transform().childCount() - 1)->gameObject());
        manager->listModelKing.emplace_back(BuildKing(castles->transform(), i));
    }
    // Half the height as y stands the door on the ground, and the negative z puts it on the side
    // facing the track.
    level->doorCastle = Shape("Door", castles->transform(), Engine::PrimitiveType::Box,
                              {0.35f, 0.22f, 0.12f, 1}, {0, 1.5f, -2.1f}, {2, 3, 0.3f});
    Engine::GameObject* blast = Engine::GameObject::Create("Explosion", &castles->transform());
    blast->transform().SetLocalPosition({0, 3, -1});
    auto* burst = blast->AddComponent<Engine::ParticleBurst>(Engine::Color{1, 0.55f, 0.15f, 1}, 80, 8, 1.2f);
    // Without this the explosion would go off as soon as the level appears.
    burst->playOnAwake = false;
    burst->scale = 2;
    level->explosion = burst;

    // The track's objects.
    Engine::GameObject* track = Engine::GameObject::Create("TrackObjects", &r);
    // The factory is a replaceable function that RegisterRunnerScenes sets, so that has to happen
    // before a level template with track objects is built.
    for (const TrackObjectData& object : data.trackObjects) TrackFactory()(object, track->transform());
    return root;
}

}  // namespace Vexlore::Content

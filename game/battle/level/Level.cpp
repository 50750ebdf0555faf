/*
 * Turns a level template into a playable level. Init sets the sky, starts the roster routine and
 * reveals the chosen castle with its king; the units arrive on later frames, and rosterDone()
 * tells when the routine has ended. SpawnEntry takes each unit from the pool or copies its
 * template, then starts a delayed routine that equips it. Both routines find their data by roster
 * index, so entries must not be reordered until the last unit has its equipment.
 */
#include "game/battle/level/Level.h"

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/level/CastleManager.h"
#include "game/battle/level/SaveBossData.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/track/Obstacle.h"
#include "game/battle/units/PlayerBase.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {
Engine::Ref<Level>& Current() {
    static Engine::Ref<Level> instance;
    return instance;
}

template <class T>
T* At(const std::vector<Engine::Ref<T>>& list, int index) {
    // An index outside the list and an empty handle both give null, so callers need only one test.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].get();
}
}  // namespace

Level* Level::Instance() {
    return Current().get();
}

void Level::Awake() {
    Current() = this;
}

void Level::Start() {
    // The list is rebuilt from the scene, inactive obstacles included, so that ActiveObstacle can
    // also show those that start hidden.
    currentObsInMap.clear();
    for (Obstacle* o : Engine::FindObjectsOfType<Obstacle>(true)) currentObsInMap.emplace_back(o);
}

void Level::OnEnable() {
    ActiveObstacle(true);
}

void Level::OnCloned(const Engine::CloneMap& map) {
    map.Remap(saveBossData);
    map.Remap(endObj);
    map.Remap(modelKing);
    map.Remap(castleSelected);
    map.Remap(doorCastle);
    map.Remap(explosion);
    // The loop goes by reference because Remap has to change the handles in the vector, not copies
    // of them.
    for (auto& o : currentObsInMap) map.Remap(o);
}

const DataConfig& Level::dataConfig() const {
    return BattleLinks::Config();
}

Engine::Transform& Level::UnitRoot() {
    if (SaveBossData* roster = saveBossData.get()) return roster->UnitRoot();
    return transform();
}

void Level::Init() {
    // 1. the sky
    const int sky = static_cast<int>(skyBox);
    // A sky without a material leaves the current sky in place.
    if (sky >= 0 && sky < static_cast<int>(listSkybox.size()))
        Engine::RenderSettings::Current().SetSky(listSkybox[static_cast<size_t>(sky)]);
    else
        Engine::Log::Warning("Level: no sky material for " + ToString(skyBox));
    // 2. the roster, one unit per frame
    spawned_.clear();
    // This is cleared before the routine starts because an empty roster sets it to true without
    // waiting a frame.
    rosterDone_ = false;
    StartRoutine(SpawnRoster());
    // 3. the castle and its king
    if (CastleManager* castles = UnitRoot().gameObject()->GetComponentInChildren<CastleManager>(true)) {
        const int c = static_cast<int>(castle);
        // The castle and king lists are read with the same index, so their order must match the
        // Castle enum.
        castleSelected = At(castles->listCastle, c);
        modelKing = At(castles->listModelKing, c);
        if (Engine::GameObject* shown = castleSelected.get()) shown->SetActive(true);
        if (Engine::GameObject* king = modelKing.get()) king->SetActive(true);
    }
}

Engine::Routine Level::SpawnRoster() {
    SaveBossData* roster = saveBossData.get();
    const int count = roster ? static_cast<int>(roster->bossData.size()) : 0;
    for (int i = 0; i < count; ++i) {
        // The wait comes before each spawn, so no unit appears inside Init and three entries take
        // three frames.
        co_await Engine::NextFrame();
        // The roster may be destroyed during the wait. Leaving the loop still marks the roster as
        // done, so nobody waits for units that will not come.
        if (!saveBossData) break;
        // Skipped entries leave no gap: if entry 1 has no template, spawned_[1] holds entry 2.
        // Positions here are therefore not roster indexes.
        if (PlayerBase* unit = SpawnEntry(i)) spawned_.emplace_back(unit);
    }
    rosterDone_ = true;
}

PlayerBase* Level::SpawnEntry(int index) {
    const BossInfo& e = saveBossData->bossData[static_cast<size_t>(index)];
    Engine::GameObject* model = e.model.get();
    if (!model) {
        Engine::Log::Warning("Level: roster entry " + std::to_string(index) +
                             " has no unit template; skipped");
        return nullptr;
    }
    Engine::Transform& root = UnitRoot();
    // 1. from the pool when it keeps that kind for that side, else a copy of the model
    PlayerBase* unit = nullptr;
    const PlayerBase* kind = model->GetComponent<PlayerBase>();
    UnitPoolLink* pool = BattleLinks::Get().unitPool.get();
    // The pool is asked by the kind found on the template, so a template without a PlayerBase goes
    // straight to the copy below.
    if (kind && pool && pool->TryGetPrefab(kind->typeChar, e.isBot)) {
        unit = pool->GetPrefab(kind->typeChar, e.isBot);
        if (unit) unit->transform().SetParent(&root, false);
    }
    // Reached when the pool does not keep this kind and also when it returned nothing.
    if (!unit) {
        Engine::GameObject* made = Engine::Instantiate(*model, &root);
        unit = made->GetComponent<PlayerBase>();
        if (!unit) {
            Engine::Log::Warning("Level: roster entry " + std::to_string(index) + " (" + model->name +
                                 ") carries no unit");
            return nullptr;
        }
        // Registration picks the side list from isBot, so the entry's side must be in place first.
        unit->isBot = e.isBot;
    }
    // 2.
    unit->Init();
    // 3. enemies grow with the difficulty
    if (e.isBot) {
        // At level 130 with PerDifficulty 0.5 the factor is 2.5, so an entry with 100 hp gives
        // 250. An entry value of 0 keeps the unit's own stat. This comes before ShowStats so that
        // it works with the final numbers.
        const float f = GetPerDifficulty();
        if (e.hp > 0) unit->hpBase = e.hp * f;
        if (e.atk > 0) unit->atkBase = e.atk * f;
    }
    // 4.
    unit->isBase = true;
    unit->isBot = e.isBot;
    // 5.
    unit->ShowStats();
    unit->PlayAnim("Idle");
    // 6.-7.
    Engine::Transform& t = unit->transform();
    t.SetLocalPosition(e.position);
    t.SetLocalScale(e.scale);
    // Without IsRotate only the yaw is replaced: an enemy recorded at (10, 90, 0) stands at (10,
    // -155, 0). The two default yaws are 180 degrees apart, so the sides face each other.
    const Engine::Vec3 angles =
        e.IsRotate ? e.rotate : Engine::Vec3(e.rotate.x, e.isBot ? kEnemyFacing : kAllyFacing, e.rotate.z);
    t.SetLocalEulerAngles(angles);
    // 8.
    unit->gameObject()->SetActive(true);
    StartRoutine(InitEquipment(Engine::Ref<PlayerBase>(unit), index));
    return unit;
}

// The unit is passed as a handle by value, so the routine owns its copy and can tell after the
// wait whether the unit still exists.
Engine::Routine Level::InitEquipment(Engine::Ref<PlayerBase> unit, int index) {
    co_await Engine::Seconds(1.f);
    SaveBossData* roster = saveBossData.get();
    if (PlayerBase* u = unit.get(); u && roster) roster->LoadEquipment(u, index);
}

void Level::ActiveObstacle(bool active) {
    for (const auto& o : currentObsInMap)
        if (Obstacle* obstacle = o.get()) obstacle->gameObject()->SetActive(active);
}

float Level::DifficultyFactor(int levelCounter, float perDifficulty) {
    if (levelCounter <= kDifficultyStep) return 1.f;
    // The division is done on whole numbers before the cast, so the factor rises in steps. With
    // PerDifficulty 0.5, levels 61 to 119 give 1.5 and level 120 gives 2.5.
    return perDifficulty + static_cast<float>(levelCounter / kDifficultyStep);
}

float Level::GetPerDifficulty() const {
    return DifficultyFactor(Profile::Level(), PerDifficulty);
}

void Level::FlyingBoss() {
    Engine::GameObject* king = modelKing.get();
    if (!king) return;
    if (auto* animator = king->GetComponentInChildren<Engine::Animator>(true)) animator->Play("Dead");
    Engine::Transform& t = king->transform();
    const Engine::Vec3 p = t.localPosition();
    // The jump ends at local height 0, whatever height the king stood at, and 10 units back along
    // z. The callback captures nothing, so it does not depend on the level object.
    Engine::Tweens::DOLocalJump(t, Engine::Vec3(p.x, 0, p.z - 10), 6.8f, 1, 1.f).OnComplete([] {
        BattleLinks::PlaySfx("dead");
    });
}

}  // namespace Vexlore

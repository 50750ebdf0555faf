/*
 * Runs battles without screens by ticking the current world in fixed steps. Create builds a
 * sleeping Gameplay root with its referee and bullet pool; RunLevel or StartArmies then sets
 * needLoad, wakes the root and places the units. Both go through StartCombat, after which steps
 * are counted in combatSeconds_ until the referee reaches End or the time runs out. Outcome and
 * FightFingerprint only read the resulting state.
 */
#include "content/battle/BattleSim.h"

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "content/battle/SimSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/units/BulletPool.h"
#include "game/battle/units/PlayerBase.h"
#include "game/core/EventManager.h"
#include "game/profile/Profile.h"

namespace Vexlore::Content {

std::string BattleOutcome::Json(int level) const {
    nlohmann::ordered_json j;
    j["level"] = level;
    j["result"] = result;
    // Rounded to hundredths in double: 12.3456 becomes 1234.56, then 1235, then 12.35. Dividing as
    // a float would print a tail of stray digits.
    j["seconds"] = std::round(static_cast<double>(seconds) * 100) / 100;
    j["allies"] = allies;
    j["enemies"] = enemies;
    j["souls"] = souls;
    return j.dump();
}

std::unique_ptr<BattleSim> BattleSim::Create(std::string& error) {
    BattleAssets* assets = PrepareSimRun(error);
    if (!assets) return nullptr;

    std::unique_ptr<BattleSim> sim(new BattleSim());
    // The constructor is private, so std::make_unique cannot reach it.
    sim->assets_ = assets;
    Engine::GameObject* root = Engine::GameObject::Create("Gameplay");
    root->SetActive(false);  // woken once it is filled in
    Gameplay* gameplay = root->AddComponent<Gameplay>();
    gameplay->dataLevelSO = assets->dataLevelSO;
    gameplay->levelConfig = assets->data->game->levelConfig;
    sim->battle_ =
        Engine::GameObject::Create("GameController", &root->transform())->AddComponent<GameController>();
    auto* bullets = Engine::GameObject::Create("BulletPool", &root->transform())->AddComponent<BulletPool>();
    bullets->prefab = assets->bullet;
    sim->gameplay_ = gameplay;
    return sim;
}

void BattleSim::Step() {
    Engine::World::Current().Tick(kStep);
}

void BattleSim::StartCombat() {
    battle_->ChangeState(GameState::Combat);
    // As the runner does when the fight starts.
    EventManager::Annouce(EventType::StartCombat);
    // Reset after the state change and the event, so time spent on placing units does not count as
    // combat.
    combatSeconds_ = 0;
}

uint64_t FightFingerprint(const GameController& battle, float combatSeconds) {
    uint64_t h = 1469598103934665603ull;
    // Feeds the float's raw bits in, lowest byte first, so that the smallest difference changes
    // the hash and the machine's byte order does not.
    auto mix = [&h](float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int k = 0; k < 4; ++k) {
            h ^= (bits >> (8 * k)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    mix(combatSeconds);
    for (const auto* side : {&battle.listPlayer, &battle.listEnemy}) {
        for (const auto& u : *side) {
            if (!u) {
                // An empty slot still leaves a mark, so a list with a vanished unit differs from a
                // shorter list.
                mix(-1);
                continue;
            }
            const Engine::Vec3 p = u->transform().position();
            mix(p.x);
            mix(p.y);
            mix(p.z);
            mix(u->currentHealth);
            mix(u->isDead() ? 1.f : 0.f);
        }
        // Closes the side. Without it, one unit among the allies and none among the enemies would
        // hash like the reverse.
        mix(-2);
    }
    return h;
}

BattleOutcome BattleSim::Outcome() const {
    BattleOutcome out;
    GameController* battle = battle_.get();
    Gameplay* gameplay = gameplay_.get();
    // Until the referee reaches End the default "timeout" stands; after that, any state other than
    // Win counts as a loss.
    if (battle && battle->currentState() == GameState::End && gameplay)
        out.result = gameplay->state() == Gameplay::State::Win ? "win" : "lose";
    out.seconds = combatSeconds_;
    if (battle) {
        for (const auto& u : battle->listPlayer) out.allies += u && !u->isDead();
        for (const auto& u : battle->listEnemy) out.enemies += u && !u->isDead();
    }
    out.souls = gameplay ? gameplay->SoulEarned : 0;
    return out;
}

BattleOutcome BattleSim::RunLevel(int level, float maxSeconds) {
    // The level counter and needLoad must be set before the root wakes, because Gameplay acts on
    // them in the first step.
    Profile::SetLevel(level);
    gameplay_->needLoad = true;
    gameplay_->gameObject()->SetActive(true);
    Step();  // Gameplay starts: the level is built and its roster begins to spawn
    Level* placed = gameplay_->Level.get();
    if (!placed) return Outcome();
    while (!placed->rosterDone()) Step();
    // Each unit is equipped a second after its spawn.
    for (float t = 0; t < 1.1f; t += kStep) Step();
    StartCombat();
    // The limit is tested before each step, so the fight can pass maxSeconds by at most about one
    // step.
    while (battle_->currentState() != GameState::End && combatSeconds_ < maxSeconds) {
        Step();
        combatSeconds_ += kStep;
    }
    return Outcome();
}

BattleOutcome BattleSim::RunArmies(int total, float maxSeconds) {
    StartArmies(total, {TypeChar::Human, TypeChar::Archer, TypeChar::Dino},
                {TypeChar::Human, TypeChar::Rifle, TypeChar::Zombie});
    // StartArmies has already begun combat and zeroed the clock, so the loop starts counting at
    // once.
    while (battle_->currentState() != GameState::End && combatSeconds_ < maxSeconds) {
        Step();
        combatSeconds_ += kStep;
    }
    return Outcome();
}

void BattleSim::StartArmies(int total, const std::vector<TypeChar>& allyKinds,
                            const std::vector<TypeChar>& enemyKinds, float toughness) {
    gameplay_->needLoad = false;  // no level: the armies stand on their own
    gameplay_->gameObject()->SetActive(true);
    Step();
    Pool& pool = *assets_->pool;
    // An odd total loses one unit: 101 gives 50 a side.
    const int perSide = total / 2;
    // Twice the square root makes the ranks wider than deep: 50 a side gives 14 per rank, so three
    // full ranks and a last one of 8. The minimum of 1 covers a side of no units.
    const int perRank = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(perSide)) * 2));
    const float spacing = 1.2f;
    for (int side = 0; side < 2; ++side) {
        const bool isBot = side == 1;
        const std::vector<TypeChar>& kinds = isBot ? enemyKinds : allyKinds;
        // Also keeps the modulo below from dividing by zero.
        if (kinds.empty()) continue;
        for (int i = 0; i < perSide; ++i) {
            PlayerBase* unit = pool.GetPrefab(kinds[static_cast<size_t>(i) % kinds.size()], isBot);
            if (!unit) continue;
            const int rank = i / perRank;
            const int file = i % perRank;
            // Centres the rank on x = 0: with 14 per rank the files run from -7.8 to 7.8.
            const float x = (static_cast<float>(file) - static_cast<float>(perRank - 1) * 0.5f) * spacing;
            // The front ranks stand 12 apart, allies at 0 and enemies at 12, and further ranks
            // extend away from the gap.
            const float z =
                isBot ? 12 + static_cast<float>(rank) * spacing : -static_cast<float>(rank) * spacing;
            unit->isBase = true;
            unit->ShowStats();
            unit->hpBase *= toughness;
            // Both values come from the current health left by ShowStats: 100 with a toughness of
            // 3 makes both 300, so the unit starts at full health.
            unit->currentHealth = unit->maxHP = unit->currentHealth * toughness;
            unit->transform().SetPosition({x, 0, z});
            unit->transform().SetLocalEulerAngles({0, isBot ? 180.f : 0.f, 0});
        }
    }
    // Gives the placed units one frame before the fight starts.
    Step();
    StartCombat();
}

}  // namespace Vexlore::Content

#pragma once
// Headless battles for the simulator and the benchmarks: the battle's templates in the current
// world, a Gameplay root with its referee and bullet pool, and nothing of the screens. A level's
// roster is placed as in the game; then the fight runs on its own, one fixed step per frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/battle/BattleAssets.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"

namespace Vexlore::Content {

struct BattleOutcome {
    std::string result = "timeout";  // "win", "lose" or "timeout"
    float seconds = 0;               // game time from the start of combat to its end
    int allies = 0;                  // units left per side
    int enemies = 0;
    int souls = 0;

    // {"level":N,"result":...,"seconds":...,"allies":...,"enemies":...,"souls":...}
    std::string Json(int level) const;
};

// Every unit's exact position and health, and the exact combat time, folded into one number
// (FNV-1a over their bits, allies then enemies in list order). Two builds that print the same
// fingerprint fought the same fight to the last bit.
uint64_t FightFingerprint(const GameController& battle, float combatSeconds);

class BattleSim {
public:
    static constexpr float kStep = 0.02f;

    // In the current world, whose profile answers the level counter. Null with `error` set when the
    // designer data cannot be read.
    static std::unique_ptr<BattleSim> Create(std::string& error);

    // Level `level`: the counter is set, the level is built and its roster placed and equipped, then
    // combat runs until the level ends or `maxSeconds` of combat have passed.
    BattleOutcome RunLevel(int level, float maxSeconds = 600);

    // Two armies of `total` units in all (half a side) facing each other in ranks, in combat. Each
    // side's kinds take turns along its ranks; health is raised `toughness` times so that the fight
    // holds its size for a while.
    void StartArmies(int total, const std::vector<TypeChar>& allyKinds,
                     const std::vector<TypeChar>& enemyKinds, float toughness = 1);

    // Two armies of `total` units (the benchmark's kinds, at their own health) fought until one
    // side is gone or `maxSeconds` of combat have passed.
    BattleOutcome RunArmies(int total, float maxSeconds = 600);

    // One frame of one fixed step.
    void Step();
    float combatSeconds() const { return combatSeconds_; }
    uint64_t fingerprint() const { return battle_ ? FightFingerprint(*battle_, combatSeconds_) : 0; }

    GameController* battle() const { return battle_.get(); }
    Gameplay* gameplay() const { return gameplay_.get(); }
    BattleAssets& assets() const { return *assets_; }

private:
    BattleSim() = default;
    void StartCombat();
    BattleOutcome Outcome() const;

    BattleAssets* assets_ = nullptr;
    Engine::Ref<Gameplay> gameplay_;
    Engine::Ref<GameController> battle_;
    float combatSeconds_ = 0;
};

}  // namespace Vexlore::Content

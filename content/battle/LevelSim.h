#pragma once
// One whole level headless, for the simulator: the Gameplay scene as the game builds it (level,
// runner, camera, circle, HUD) without the home screens, a drag to start the run, a simple steering
// rule along the track, then a card-playing bot in the battle half (allies for buffs, enemies for
// spells) and the fight to its end. Every step goes through the game's own code; only the home
// screens are stood in for. A time cap ends a level that does not finish ("timeout").
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/data/CardEnums.h"

namespace Engine {
class InputSimulator;
}

namespace Vexlore {
class PlayerController;
}

namespace Vexlore::Content {

struct LevelRunOutcome {
    std::string result = "timeout";  // "win", "lose" or "timeout"
    int cardsPlayed = 0;
    int allies = 0;  // units per side when combat started
    int enemies = 0;
    int coins = 0;  // coins picked up on the track (10 a coin)
    int keys = 0;
    float seconds = 0;  // game time from the start drag to the end

    // {"level":N,"result":...,"cardsPlayed":...,"allies":...,"enemies":...,"coins":...,"keys":...,"seconds":...}
    std::string Json(int level) const;
};

struct LevelSimOptions {
    float maxSeconds = 300;         // game time allowed from the start drag
    std::vector<CardType> loadout;  // the selected cards dealt at the start of the run
};

class LevelSim {
public:
    static constexpr float kStep = 0.02f;

    // In the current world (its data folder holds the profile). Null with `error` set when the
    // designer data cannot be read.
    static std::unique_ptr<LevelSim> Create(std::string& error);
    ~LevelSim();

    LevelRunOutcome RunLevel(int level, const LevelSimOptions& options = {});

    // The lane the steering rule heads for: the x of the five lanes that scores best over what
    // lies up to 12 units ahead (pick-ups and plus gates draw it, traps and minus gates push it
    // off), nearer things counting more; on a tie the lane nearest the runner.
    static float ChooseLane(const PlayerController& runner);

private:
    LevelSim() = default;
    void Step();
    bool StepUntil(const std::function<bool()>& done, float maxSeconds);
    void Steer();
    void PlayHand(LevelRunOutcome& out, float deadline);
    void NoteCombatStart(LevelRunOutcome& out);

    struct Screens;
    std::unique_ptr<Screens> screens_;
    std::unique_ptr<Engine::InputSimulator> input_;
    float time_ = 0;
    bool combatSeen_ = false;
};

}  // namespace Vexlore::Content

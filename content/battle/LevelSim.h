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
    float seconds = 0;             // game time from the start drag to the end
    std::vector<CardType> played;  // the cards that left the hand onto the circle, in order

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

private:
    LevelSim() = default;
    bool StepUntil(const std::function<bool()>& done, float maxSeconds);

    struct Screens;
    std::unique_ptr<Screens> screens_;
    std::unique_ptr<Engine::InputSimulator> input_;
};

}  // namespace Vexlore::Content

#pragma once
// Plays the running and battle halves of a level the way a simple player would: steers the runner
// towards what is worth picking up and away from traps, then drops every card of the hand where it
// helps (allies for buffs, enemies for spells) until the fight starts. Shared by the one-level
// simulation and the campaign, which differ only in what stands around the level.
#include <functional>

#include "engine/base/Math.h"

namespace Engine {
class InputSimulator;
}

namespace Vexlore {
class PlayerController;
}

namespace Vexlore::Content {

struct LevelRunOutcome;

class LevelDriver {
public:
    // `step` advances the game by one frame of `stepSeconds`; the driver counts the time it spends.
    LevelDriver(Engine::InputSimulator& input, std::function<void()> step, float stepSeconds);

    // The first touch of the run, where the start area takes it.
    static constexpr Engine::Vec2 kStartPoint{540, 500};

    // Steers until the runner stops running (or the deadline); the finger stays down meanwhile and
    // is lifted at the end.
    void RunTrack(float deadline);
    // Drops cards until the battle leaves the strategy phase (or the deadline).
    void PlayHand(LevelRunOutcome& out, float deadline);
    // Steps until the level ends (or the deadline), noting the armies when combat starts.
    void FinishFight(LevelRunOutcome& out, float deadline);

    // Game seconds since the driver was made.
    float time() const { return time_; }
    // Adds the time of frames the caller ran itself through the input simulator.
    void AddFrames(int frames) { time_ += static_cast<float>(frames) * stepSeconds_; }

    // The lane the steering rule heads for: the x of the five lanes that scores best over what
    // lies up to 12 units ahead (pick-ups and plus gates draw it, traps and minus gates push it
    // off, a bomb that takes the whole hand most), nearer things counting more; a cannon's lane
    // counts as a rolling bomb's; a lane is not reached by cutting across a bomb's way or a trap
    // just ahead; on a tie the lane nearest the runner.
    static float ChooseLane(const PlayerController& runner);

private:
    void Step();
    bool StepUntil(const std::function<bool()>& done, float maxSeconds);
    void Steer();
    void NoteCombatStart(LevelRunOutcome& out);

    Engine::InputSimulator& input_;
    std::function<void()> step_;
    float stepSeconds_;
    float time_ = 0;
    bool combatSeen_ = false;
};

}  // namespace Vexlore::Content

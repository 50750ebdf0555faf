#pragma once
// The game played level after level the way a thrifty player plays it, in the booted game of the
// current world: the home screen's drag starts the run, the runner is steered and the hand played
// (LevelDriver), the result screen banks the earnings without a video and leads to the next level,
// and between levels the meta bot spends what there is to spend. The profile carries over from
// level to level exactly as in play, so a lost level is simply played again.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/data/CardEnums.h"

namespace Engine {
class GameObject;
class InputSimulator;
}  // namespace Engine

namespace Vexlore::Content {

class MetaBot;

// One side of the army on the home screen: units, and their health and attack summed.
struct ArmyTotals {
    int units = 0;
    double health = 0;
    double attack = 0;
};

struct CampaignLevelRecord {
    int level = 0;
    int attempt = 1;
    std::string result = "timeout";  // "win", "lose" or "timeout" (the level or its screens stuck)
    int cardsPlayed = 0;
    int allies = 0;  // units per side when combat started
    int enemies = 0;
    long long coins = 0;  // the profile's currencies once the result screens are through
    long long souls = 0;
    float seconds = 0;   // game time from the start drag to the end of the fight
    double wallMs = 0;   // real time for the whole level, screens and spending included
    long rssKb = 0;      // resident memory of the process after the level
    long heapKb = 0;     // of which the heap holds this much in use
    long objects = 0;    // scene objects alive
    bool stuck = false;  // the game could not be brought back to a home screen
    // The level's army as it stands on the home screen before the meta bot spends, and the hero
    // talents' attack and health bonus then: what the profile alone decides, so a long session
    // and a fresh boot of the same save show the same.
    ArmyTotals homeAllies, homeEnemies;
    double heroAttack = 0, heroHealth = 0;
    std::vector<CardType> played;
    std::vector<std::string> spent;  // what the meta bot bought before the level

    // {"level","try","result","cardsPlayed","allies","enemies","coins","souls","seconds","wallMs","rssKb",
    //  ..., "home":{"allies":[units,health,attack],"enemies":[...],"hero":[attack,health]}}
    std::string Json() const;
};

class CampaignRun {
public:
    static constexpr float kStep = 0.02f;

    CampaignRun();
    ~CampaignRun();

    // Frames until the home screen of a level is up and its army stands; false after maxSeconds
    // of game time.
    bool ReachHome(float maxSeconds = 60);
    // One level from the home screen: the meta bot spends, the run, the fight, and the result
    // screens through to the next home screen. `attempt` only labels the record.
    CampaignLevelRecord PlayLevel(int attempt, float maxSeconds = 300);

    // From the home screen, on to the home screen of `level` without playing the one between (a
    // campaign that could not clear a level goes on after its last try).
    bool SkipTo(int level);

    // Taps the middle of the named active widget as a finger would; false when there is none.
    bool Tap(const std::string& widget);
    bool TapObject(Engine::GameObject& widget);
    // The active object of that name in the loaded scenes, or null.
    static Engine::GameObject* FindActive(const std::string& name);
    void Frames(int count);

    MetaBot& bot() { return *bot_; }

private:
    // Presses through whatever screen stands between the end of a fight and the next home screen.
    bool PassResultScreens(float maxSeconds);
    // Answers a lesson that waits for its button; true when one was answered.
    bool DismissLessons();

    std::unique_ptr<Engine::InputSimulator> input_;
    std::unique_ptr<MetaBot> bot_;
    std::map<std::string, int> lessonTaps_;
};

// Resident memory of this process in KiB (0 where it cannot be read).
long ResidentKb();
long PeakResidentKb();
long HeapInUseKb();

}  // namespace Vexlore::Content

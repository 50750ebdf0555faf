#pragma once
// The Gameplay scene's root behaviour: picks the level template from the level counter, builds it,
// keeps the level's tallies and its per-level record, opens the home screens, and follows the level
// cycle Init -> Play -> Win or Lose, whose only effects are the analytics events of each state.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/level/Level.h"
#include "game/core/navigation/Scene.h"
#include "game/data/DataLevelSO.h"
#include "game/data/LevelConfig.h"

namespace Vexlore {

// Level templates keyed 1..N.
using LevelTemplates = DataLevelSOOf<Engine::Ref<Engine::GameObject>>;

class Gameplay : public Scene {
public:
    enum class State { Init = 0, Play = 1, Win = 2, Lose = 3 };

    // Set when the object is created.
    static Gameplay* Instance();

    // ---- designer data ----
    // True: the template is chosen from the catalogue and built; false: a Level already under this
    // object is played.
    bool needLoad = true;
    // The battle HUD root; its parent is the canvas that holds the units' widgets.
    Engine::Ref<Engine::GameObject> battleUi;
    std::shared_ptr<const LevelConfig> levelConfig;
    std::shared_ptr<const LevelTemplates> dataLevelSO;

    // ---- the level's tallies ----
    int CoinsEarned = 0;
    int CoinsLost = 0;
    int SoulEarned = 0;
    // The level object in play.
    Engine::Ref<Vexlore::Level> Level;
    // The per-level record in force.
    LevelConfig::Level curLevelConfig;

    void Awake() override;
    void Start() override;
    // Only checks the level state.
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

    State state() const { return _state; }
    void Play() { ChangeState(State::Play); }
    void Win() { ChangeState(State::Win); }
    void Lose() { ChangeState(State::Lose); }
    // Nothing when already in `newState`; otherwise the state is set and entered. A state outside
    // Init..Lose throws std::out_of_range.
    void ChangeState(State newState);

    // Sends the attribution event "af_achieved_level" with "level_pass" = level.
    static void LogArchivedLevel(const std::string& level);

    // The scene-start steps up to the level (music, level, overlay, frame rate, tallies, record).
    void Init();

    // Which template key and record index a level counter plays, with N templates and M level names.
    struct Choice {
        int templateKey = 1;
        int recordIndex = 0;
    };
    static Choice ChooseLevel(int levelCounter, int templateCount, int levelNameCount);

    // The attribution token of the level-start event (setting "levelStartEventToken").
    static std::string LevelStartEventToken();

protected:
    // What entering a state does: the level's analytics.
    virtual void EnterState(State state);

private:
    static void CheckState(State state);
    Vexlore::Level* BuildLevel();

    State _state = State::Init;
};

}  // namespace Vexlore

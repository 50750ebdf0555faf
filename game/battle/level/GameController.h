#pragma once
// The per-level referee: the battle phase, the two side lists of living units, the per-frame test
// for the end of the level (a loss before a win), the entry actions of each phase and the win
// sequence. One lives in the Gameplay scene; every other battle behaviour reads its phase.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/battle/units/PlayerBase.h"
#include "game/core/EventHandler.h"
#include "game/core/GameState.h"

namespace Vexlore {

class GameController : public Engine::Behaviour {
public:
    // Set when the object is created.
    static GameController* Instance();

    // Living allies and enemies, in order of registration. The only record of who is alive.
    UnitList listPlayer;
    UnitList listEnemy;

    GameController() = default;
    GameController(const GameController& other) : Engine::Behaviour(other) {}
    GameController& operator=(const GameController&) = delete;

    GameState currentState() const { return currentState_; }
    // Nothing when the phase is already `newState`; otherwise sets it and runs its entry actions.
    void ChangeState(GameState newState);
    // Sets Combat without entry actions.
    void ChangeToCombat();
    // Appends the unit to the list of its side (enemies when isBot) unless it is there already.
    void AddPlayer(PlayerBase* unit);
    // Removes the unit from both lists.
    void RemovePlayer(PlayerBase* unit);
    // (allies' power, enemies' power).
    std::pair<float, float> GetPowers() const;
    // Asks the battle camera to frame the living units of both sides over 1 s.
    void UpdateCamera();
    // ChangePower handler: in Combat the camera follows the runner.
    void UpdateTarget(const EventData& data);
    // ResetAll and back to the pool for every active unit in the loaded scenes.
    void DespawnAllPlayerBase();
    // Stops every running animation and reloads the Gameplay scene.
    void Reset();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Seconds from the castle's fall to the level counter rising, and from there to the win screen.
    static constexpr float kWinDespawnDelay = 2.f;
    static constexpr float kWinScreenDelay = 1.f;
    static constexpr float kLoseScreenDelay = 2.f;

private:
    void RunEntryActions(GameState state);
    void EnterRunning();
    void EnterStrategy();
    void EnterCombat();
    void EnterEnd();
    // A card under the finger goes back to the hand when the card phase ends.
    void LetGoOfHeldCard();
    void LoseAtOnce();
    void LoseInCombat();
    void WinInCombat();
    Engine::Routine WinRoutine();
    // Takes the handles of destroyed units off both sides; a no-op unless a unit was destroyed
    // since it last ran, as only that turns a handle in the lists null.
    void DropGoneUnits();

    GameState currentState_ = GameState::Wait;
    uint64_t unitsDestroyedSeen_ = UINT64_MAX;
};

}  // namespace Vexlore

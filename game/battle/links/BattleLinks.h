#pragma once
// The battle's outward links: the runner, the global UI, the screen navigator, the sound manager,
// the battle camera, the unit pool and the shared designer assets (card configuration, effect
// templates, weapon models). Each is owned elsewhere and installed by its owner when it wakes; a
// link whose owner is destroyed reads as empty. The links live in the current world, so a fresh
// world (a test, a new run) starts with none.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/visual/Material.h"
#include "game/core/SceneID.h"
#include "game/data/CardEnums.h"
#include "game/data/DataConfig.h"
#include "game/data/ModelByLevel.h"

namespace Engine {
class Transform;
}

namespace Vexlore {

class PlayerBase;

// The runner (PlayerController) as the referee and the units need it.
class RunnerLink {
public:
    virtual ~RunnerLink() = default;
    virtual void Movement() = 0;
    // Deals a loadout card into the hand.
    virtual void GetSelectedCardStart(CardType idcard) = 0;
    // Moves the camera to the fixed battle view.
    virtual void MoveCamEnd() = 0;
    // Adds the level's counters to the daily missions and clears them.
    virtual void CalculateDailyMission() = 0;
    // Turns the battle to Combat when either side list is empty.
    virtual void CheckWinGameAfterCard() = 0;
    // The battle leaves the card phase: a card still under the finger goes back to the hand and
    // the circle goes away without resolving it.
    virtual void LetGoOfHeldCard() {}
    // The per-level counters `timeWin` and `spiderKilled`.
    virtual void AddTimeWin(int amount) = 0;
    virtual void AddSpiderKilled(int amount) = 0;
    virtual Engine::Transform* RunnerTransform() = 0;
};

// The global UI's pieces the referee hides.
class GlobalUiLink {
public:
    virtual ~GlobalUiLink() = default;
    // btnOpenCollection, btnOpenLuckyPanel and btnOpenDailyMissionPanel.
    virtual void HideHomeButtons() = 0;
    virtual void HideTouchField() = 0;
    virtual void ActiveCoinTxt(bool active) = 0;
    // Refreshes of the home HUD asked for at level start.
    virtual void UpdateNotify() {}
    virtual void UpdateMoney(bool /*instant*/) {}
    virtual void UpdateGem(bool /*instant*/) {}
    // A coin taken at a point of the world flies to the coin counter.
    virtual void FlyCoinFrom(Engine::Vec3 /*world*/) {}
};

class ScreenLink {
public:
    virtual ~ScreenLink() = default;
    virtual void OpenScene(SceneID id) = 0;
    virtual void ReloadScene(SceneID id) = 0;
    // Hides the loading cover at once.
    virtual void HideLoading() {}
};

class SoundLink {
public:
    virtual ~SoundLink() = default;
    virtual void PlaySfx(const std::string& key) = 0;
    // Plays a music track (only when the player has music on).
    virtual void PlayMusic(const std::string& /*key*/, bool /*loop*/) {}
};

class BattleCameraLink {
public:
    virtual ~BattleCameraLink() = default;
    virtual void FrameTargets(const std::vector<PlayerBase*>& targets, float transitionTime) = 0;
    virtual void SetTarget(Engine::Transform* target) = 0;
};

// The unit pool (Pool of the game manager): ready, initialised units of a kind and side.
class UnitPoolLink {
public:
    virtual ~UnitPoolLink() = default;
    virtual bool TryGetPrefab(TypeChar type, bool isBot) = 0;
    // Spawns and initialises a unit; null when the side has no template of that kind.
    virtual PlayerBase* GetPrefab(TypeChar type, bool isBot) = 0;
    // Shown on a held porcupine.
    virtual const Engine::Material* materialGlowHogor() = 0;
};

// An installed link: the implementation and, when it is an engine object, its life.
template <class T>
class Link {
public:
    void Install(T* impl) {
        ptr_ = impl;
        life_ = Engine::LifeToken();
        if (auto* object = dynamic_cast<Engine::Object*>(impl)) life_ = object->lifeToken();
    }
    void Uninstall(const T* impl) {
        if (ptr_ == impl) {
            ptr_ = nullptr;
            life_ = Engine::LifeToken();
        }
    }
    T* get() const { return ptr_ && life_.alive() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* ptr_ = nullptr;
    Engine::LifeToken life_;  // empty (always alive) when the implementation is no engine object
};

using UnitModelTable = ModelByLevelConfigOf<Engine::Ref<Engine::GameObject>>;

struct BattleLinks {
    Link<RunnerLink> runner;
    Link<GlobalUiLink> globalUi;
    Link<ScreenLink> screens;
    Link<SoundLink> sound;
    Link<BattleCameraLink> camera;
    Link<UnitPoolLink> unitPool;

    // The battle card configuration (the runner's dataConfig).
    std::shared_ptr<const DataConfig> dataConfig;
    // The game manager's weapon model table; may be empty.
    std::shared_ptr<const UnitModelTable> modelByLevelConfig;
    // Effect templates of the configuration, made children of units.
    Engine::Ref<Engine::GameObject> effectHit, effectHit2, effectEnemyDead;
    // The flashes of a blocked and of a reflected hit (the death puff's loot, its child, shows for enemies).
    Engine::Ref<Engine::GameObject> effectBlock, effectReflect;
    // The units' information widget (an InfoUi with its power label).
    Engine::Ref<Engine::GameObject> prefabInfoUI;
    // The home screen's upgrades for the level in play: factors on the allies' damage and health.
    float allyDamageFactor = 1, allyHealthFactor = 1;

    // The links of the current world.
    static BattleLinks& Get();

    // Shortcuts that do nothing when the link is missing.
    static void PlaySfx(const std::string& key);
    // The configuration, or a default one (no cards) when none is installed.
    static const DataConfig& Config();
};

}  // namespace Vexlore

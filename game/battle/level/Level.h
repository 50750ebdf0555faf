#pragma once
// The behaviour on the root of every level template: sets the sky, shows the chosen castle and its
// king, spawns the roster one unit per frame (enemy stats scaled by the difficulty factor), equips
// each unit a second after its spawn, lists the track obstacles and plays the castle's fall.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/visual/ParticleBurst.h"
#include "engine/visual/RenderSettings.h"
#include "game/data/DataConfig.h"
#include "game/data/LevelScenery.h"

namespace Vexlore {

class Obstacle;
class PlayerBase;
class SaveBossData;

class Level : public Engine::Behaviour {
public:
    using SkyBox = Vexlore::SkyBox;
    using Castle = Vexlore::Castle;

    static constexpr float kAllyFacing = 25.f;     // default yaw of allies, degrees
    static constexpr float kEnemyFacing = -155.f;  // default yaw of enemies
    static constexpr int kDifficultyStep = 60;     // levels per difficulty step

    // Set when the object is created.
    static Level* Instance();

    // ---- designer data ----
    SkyBox skyBox = SkyBox::Cloud;
    Castle castle = Castle::YellowCastle;
    // The roster; its parent is the level root the units are spawned under.
    Engine::Ref<SaveBossData> saveBossData;
    // End-of-track marker; the runner's and the battle camera's moves are placed from it.
    Engine::Ref<Engine::Transform> endObj;
    Engine::Ref<Engine::GameObject> doorCastle;
    Engine::Ref<Engine::ParticleBurst> explosion;
    float PerDifficulty = 0.5f;
    // The battle card data's sky materials, indexed by SkyBox.
    std::vector<Engine::Sky> listSkybox;

    // ---- set by Init ----
    // The king on the chosen castle.
    Engine::Ref<Engine::GameObject> modelKing;
    // The chosen castle: child 0 the intact castle, child 1 the ruin.
    Engine::Ref<Engine::GameObject> castleSelected;
    // Every track obstacle in the scene; filled when the level starts.
    std::vector<Engine::Ref<Obstacle>> currentObsInMap;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnCloned(const Engine::CloneMap& map) override;

    // Called once by Gameplay right after the level object exists.
    void Init();
    // Shows or hides every listed obstacle.
    void ActiveObstacle(bool active);
    // The king's fall: he plays "Dead" and jumps off backwards; "dead" sounds when he lands.
    void FlyingBoss();
    // 1 up to level 60, then PerDifficulty + L / 60 (whole-number division).
    float GetPerDifficulty() const;
    static float DifficultyFactor(int levelCounter, float perDifficulty);
    // Equips roster entry i on the unit one second from now.
    Engine::Routine InitEquipment(Engine::Ref<PlayerBase> unit, int index);
    // The battle card data the level reads (the runner's).
    const DataConfig& dataConfig() const;

    // Where roster units go: the roster's parent, or the level itself without a roster.
    Engine::Transform& UnitRoot();
    // Units spawned from the roster so far, in roster order.
    const std::vector<Engine::Ref<PlayerBase>>& spawned() const { return spawned_; }
    bool rosterDone() const { return rosterDone_; }

private:
    Engine::Routine SpawnRoster();
    PlayerBase* SpawnEntry(int index);

    std::vector<Engine::Ref<PlayerBase>> spawned_;
    bool rosterDone_ = false;
};

}  // namespace Vexlore

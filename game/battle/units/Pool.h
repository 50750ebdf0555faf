#pragma once
// The unit pool of the game manager: ally and enemy templates by unit kind, and the few track and
// effect templates spawned through the template pool. It hands out ready, initialised units.
#include <map>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/visual/Material.h"
#include "engine/visual/ParticleBurst.h"
#include "game/battle/links/BattleLinks.h"
#include "game/data/CardEnums.h"

namespace Vexlore {

class PlayerBase;

class Pool : public Engine::Object {
public:
    std::map<TypeChar, Engine::Ref<PlayerBase>> PrefabPlayerBases;
    std::map<TypeChar, Engine::Ref<PlayerBase>> PrefabEnemyBases;
    // The rolling bomb the cannon trap fires.
    Engine::Ref<Engine::GameObject> obstacleRollingBomb;
    // Shown where a cannon ball lands.
    Engine::Ref<Engine::ParticleBurst> particleExplosion;
    // Shown on a held porcupine.
    Engine::Material materialGlowHogor;

    // The pool installed as the battle's unit pool, if it is one of these.
    static Pool* Current();
    // Makes this the battle's unit pool in the current world, and bounds what the template pool
    // keeps waiting: a level's crowd of one kind (an army multiplied, a wave of effects) is not
    // parked for good, so a long session does not grow with the biggest crowd seen so far. The
    // shots' blasts are the exception: they keep what the busiest moment of a fight needed.
    void Install();
    static constexpr int kIdleCopiesPerTemplate = 1;

    Pool() : link_(*this) {}
    // A copy has the same templates and is not installed.
    Pool(const Pool& other);
    Pool& operator=(const Pool&) = delete;

    // Whether the side's dictionary has a template of the kind.
    bool TryGetPrefab(TypeChar type, bool isBot);
    // Spawns a unit of the kind for the side and initialises it; null when the side lacks the kind.
    PlayerBase* GetPrefab(TypeChar type, bool isBot);
    // The spawn itself: at world origin, no rotation, no parent.
    PlayerBase* GetPrefabObj(TypeChar type, bool isBot);
    // At `position` with the template's rotation, under `parent`.
    Engine::GameObject* SpawnRollingBomb(Engine::Vec3 position, Engine::Transform* parent);
    Engine::ParticleBurst* SpawnParticleExplosion(Engine::Vec3 position, Engine::Transform* parent);

private:
    // What the units reach through the battle's links; it lives and dies with the pool.
    struct UnitLink final : Engine::Object, UnitPoolLink {
        explicit UnitLink(Pool& p) : owner(&p) {}
        bool TryGetPrefab(TypeChar type, bool isBot) override { return owner->TryGetPrefab(type, isBot); }
        PlayerBase* GetPrefab(TypeChar type, bool isBot) override { return owner->GetPrefab(type, isBot); }
        const Engine::Material* materialGlowHogor() override { return &owner->materialGlowHogor; }
        Pool* owner;
    };

    PlayerBase* Template(TypeChar type, bool isBot) const;

    UnitLink link_;
};

}  // namespace Vexlore

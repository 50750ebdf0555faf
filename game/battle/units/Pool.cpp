#include "game/battle/units/Pool.h"

#include "engine/pool/TemplatePool.h"
#include "game/battle/units/PlayerBase.h"

namespace Vexlore {

Pool::Pool(const Pool& other)
    : Engine::Object(other),
      PrefabPlayerBases(other.PrefabPlayerBases),
      PrefabEnemyBases(other.PrefabEnemyBases),
      obstacleRollingBomb(other.obstacleRollingBomb),
      particleExplosion(other.particleExplosion),
      materialGlowHogor(other.materialGlowHogor),
      link_(*this) {}

Pool* Pool::Current() {
    auto* link = dynamic_cast<UnitLink*>(BattleLinks::Get().unitPool.get());
    return link ? link->owner : nullptr;
}

void Pool::Install() {
    BattleLinks::Get().unitPool.Install(&link_);
    Engine::TemplatePool::SetIdleLimit(kIdleCopiesPerTemplate);
    // Shots burst all through a fight: their blasts keep as many copies as were ever out at once,
    // or every blast given back would be thrown away and the next one made anew.
    if (const Engine::ParticleBurst* blast = particleExplosion.get())
        Engine::TemplatePool::SetIdleLimit(*blast->gameObject(), -1);
}

PlayerBase* Pool::Template(TypeChar type, bool isBot) const {
    const auto& side = isBot ? PrefabEnemyBases : PrefabPlayerBases;
    auto it = side.find(type);
    return it == side.end() ? nullptr : it->second.get();
}

bool Pool::TryGetPrefab(TypeChar type, bool isBot) {
    // A template that is gone cannot be spawned, so it does not count.
    return Template(type, isBot) != nullptr;
}

PlayerBase* Pool::GetPrefab(TypeChar type, bool isBot) {
    PlayerBase* unit = GetPrefabObj(type, isBot);
    if (unit) unit->Init();
    return unit;
}

PlayerBase* Pool::GetPrefabObj(TypeChar type, bool isBot) {
    PlayerBase* templ = Template(type, isBot);
    if (!templ) return nullptr;
    const Engine::GameObject& original = *templ->gameObject();
    const int made = Engine::TemplatePool::InstanceCount(original);
    PlayerBase* unit =
        Engine::TemplatePool::Spawn(*templ, Engine::Vec3(0), Engine::Quat(1, 0, 0, 0), nullptr);
    // A copy handed out again still has the numbers of its last fight: it starts from the template's.
    if (unit && Engine::TemplatePool::InstanceCount(original) == made) unit->ResetFrom(*templ);
    return unit;
}

Engine::GameObject* Pool::SpawnRollingBomb(Engine::Vec3 position, Engine::Transform* parent) {
    Engine::GameObject* templ = obstacleRollingBomb.get();
    if (!templ) return nullptr;
    return Engine::TemplatePool::Spawn(*templ, position, templ->transform().rotation(), parent);
}

Engine::ParticleBurst* Pool::SpawnParticleExplosion(Engine::Vec3 position, Engine::Transform* parent) {
    Engine::ParticleBurst* templ = particleExplosion.get();
    if (!templ) return nullptr;
    return Engine::TemplatePool::Spawn(*templ, position, templ->transform().rotation(), parent);
}

}  // namespace Vexlore

// The effects that repeat through a fight, all pooled and two objects each: a hit's spray and star
// (recoloured by the side that struck), the death puff with its loot, and the flashes of a blocked
// and a reflected hit. The root's spray is the longest part and times the effect.
#include "content/battle/BattleAssets.h"
#include "content/battle/EffectParts.h"

namespace Vexlore::Content {
namespace {

using EffectParts::Facing;
using EffectParts::Flash;
using EffectParts::PopLook;
using EffectParts::Spray;
using EffectParts::SprayLook;
using Engine::Color;
using Engine::SpriteShape;
using Engine::Vec3;

constexpr Vec3 kChest{0, 0.8f, 0};

Engine::GameObject* Root(const std::string& name, const SprayLook& look) {
    Engine::GameObject* go = Engine::GameObject::CreateTemplate(name);
    Spray(*go, look)->destroyOnFinish = true;
    return go;
}

// The spawner lifts it over the struck unit's head and toward the camera.
Engine::GameObject* Hit(const std::string& name, float spread) {
    SprayLook sparks;
    sparks.color = {1, 0.9f, 0.5f, 1};
    sparks.endColor = {1, 1, 1, 0};
    sparks.count = 8;
    sparks.speed = 4 * spread;
    sparks.duration = 0.35f;
    sparks.size = 0.17f;
    sparks.endSize = 0.02f;
    sparks.drag = 5;
    Engine::GameObject* go = Root(name, sparks);
    Flash("Star", go->transform(), Vec3(0), SpriteShape::Icon(U'\u2605', true), {1, 1, 0.85f, 1},
          0.55f * spread, Facing::Camera, {0, 0.06f, 0.2f, 0.12f, 0.3f, 1, 1});
    return go;
}

// Grey smoke for every unit; its "Loot" (coins bouncing out, a soul rising) shows for enemies.
Engine::GameObject* DeathPuff() {
    SprayLook smoke;
    smoke.color = {0.78f, 0.78f, 0.8f, 0.9f};
    smoke.endColor = {0.55f, 0.55f, 0.6f, 0};
    smoke.count = 12;
    smoke.speed = 1.8f;
    smoke.duration = 1.0f;
    smoke.size = 0.4f;
    smoke.endSize = 0.75f;
    smoke.gravity = -1.5f;
    smoke.drag = 2.5f;
    Engine::GameObject* go = Root("EffectEnemyDead", smoke);
    SprayLook coins;
    coins.color = {1, 0.8f, 0.15f, 1};
    coins.endColor = {1, 0.85f, 0.3f, 0.6f};
    coins.count = 4;
    coins.speed = 4.5f;
    coins.duration = 0.8f;
    coins.size = 0.2f;
    coins.endSize = 0.16f;
    coins.gravity = 11;
    coins.shape = Engine::ParticleBurst::Shape::Cone;
    Engine::ParticleBurst* loot = Spray("Loot", go->transform(), kChest, coins);
    SprayLook soul;
    soul.color = {0.7f, 0.4f, 1, 1};
    soul.endColor = {0.85f, 0.65f, 1, 0};
    soul.count = 5;
    soul.speed = 0.7f;
    soul.duration = 0.95f;
    soul.size = 0.24f;
    soul.endSize = 0.08f;
    soul.gravity = -3.5f;
    Spray(*loot->gameObject(), soul);
    return go;
}

// A bubble that lights up round the unit and lets the hit glance off.
Engine::GameObject* BlockFlash() {
    SprayLook timer;
    timer.count = 0;
    timer.duration = 0.45f;
    Engine::GameObject* go = Root("EffectBlock", timer);
    EffectPop* shield =
        Flash("Shield", go->transform(), Vec3(0), SpriteShape{SpriteShape::Kind::Circle}, {0.4f, 0.75f, 1, 1},
              1.3f, Facing::Camera, {0, 0.08f, 0.4f, 0.25f, 0.5f, 1, 0.55f});
    Flash("Rim", shield->transform(), Vec3(0), SpriteShape{SpriteShape::Kind::Ring, 0.1f},
          {0.85f, 0.95f, 1, 1}, 1.04f, Facing::Camera, {0, 0, 0.4f, 0.25f, 1, 1, 1});
    return go;
}

// A bright mirror glint that sends the blow back.
Engine::GameObject* ReflectFlash() {
    SprayLook shards;
    shards.color = {0.7f, 0.95f, 1, 1};
    shards.count = 8;
    shards.speed = 3.5f;
    shards.duration = 0.45f;
    shards.size = 0.1f;
    shards.drag = 4;
    shards.shape = Engine::ParticleBurst::Shape::Ring;
    Engine::GameObject* go = Root("EffectReflect", shards);
    EffectPop* mirror =
        Flash("Mirror", go->transform(), Vec3(0), SpriteShape{SpriteShape::Kind::Ring, 0.18f},
              {0.9f, 0.95f, 1, 1}, 1.2f, Facing::Camera, {0, 0.12f, 0.4f, 0.25f, 0.2f, 1.1f, 0.9f});
    Flash("Glint", mirror->transform(), Vec3(0), SpriteShape::Icon(U'\u25C6', true), {0.75f, 1, 1, 1}, 0.5f,
          Facing::Camera, {0, 0.06f, 0.3f, 0.18f, 0.4f, 1, 1});
    return go;
}

}  // namespace

void BuildFightEffects(BattleAssets& out) {
    out.effectHit = Hit("EffectHit", 1);
    out.effectHit2 = Hit("EffectHit2", 1.2f);
    out.effectEnemyDead = DeathPuff();
    out.effectBlock = BlockFlash();
    out.effectReflect = ReflectFlash();
}

}  // namespace Vexlore::Content

// The effects that repeat through a fight, all pooled and two objects each: a hit's spray and star
// (recoloured by the side that struck), the death puff with its loot, and the flashes of a blocked
// and a reflected hit. The root's spray is the longest part and times the effect.
#include "content/battle/BattleAssets.h"
#include "content/battle/EffectParts.h"

namespace Vexlore::Content {
namespace {

using EffectParts::Build;
using EffectParts::EffectLook;
using EffectParts::Facing;
using EffectParts::Spray;
using Engine::SpriteShape;
using Engine::Vec3;

constexpr Vec3 kChest{0, 0.8f, 0};

Engine::GameObject* Effect(const std::string& name, const EffectLook& look) {
    Engine::GameObject* go = Engine::GameObject::CreateTemplate(name);
    Build(*go, look);
    return go;
}

// The spawner lifts it over the struck unit's head and toward the camera.
Engine::GameObject* Hit(const std::string& name, float spread) {
    return Effect(name, {.root = {.color = {1, 0.9f, 0.5f, 1},
                                  .endColor = {1, 1, 1, 0},
                                  .count = 8,
                                  .speed = 4 * spread,
                                  .duration = 0.35f,
                                  .size = 0.17f,
                                  .endSize = 0.02f,
                                  .drag = 5},
                         .flashes = {{"Star",
                                      Vec3(0),
                                      SpriteShape::Icon(U'\u2605', true),
                                      {1, 1, 0.85f, 1},
                                      0.55f * spread,
                                      Facing::Camera,
                                      {0, 0.06f, 0.2f, 0.12f, 0.3f, 1, 1}}}});
}

// Grey smoke for every unit; its "Loot" (coins bouncing out, a soul rising) shows for enemies.
Engine::GameObject* DeathPuff() {
    Engine::GameObject* go = Effect("EffectEnemyDead", {.root = {.color = {0.78f, 0.78f, 0.8f, 0.9f},
                                                                 .endColor = {0.55f, 0.55f, 0.6f, 0},
                                                                 .count = 12,
                                                                 .speed = 1.8f,
                                                                 .duration = 1.0f,
                                                                 .size = 0.4f,
                                                                 .endSize = 0.75f,
                                                                 .gravity = -1.5f,
                                                                 .drag = 2.5f}});
    Engine::ParticleBurst* loot = Spray("Loot", go->transform(), kChest,
                                        {.color = {1, 0.8f, 0.15f, 1},
                                         .endColor = {1, 0.85f, 0.3f, 0.6f},
                                         .count = 4,
                                         .speed = 4.5f,
                                         .duration = 0.8f,
                                         .size = 0.2f,
                                         .endSize = 0.16f,
                                         .gravity = 11,
                                         .shape = Engine::ParticleBurst::Shape::Cone});
    Spray(*loot->gameObject(), {.color = {0.7f, 0.4f, 1, 1},
                                .endColor = {0.85f, 0.65f, 1, 0},
                                .count = 5,
                                .speed = 0.7f,
                                .duration = 0.95f,
                                .size = 0.24f,
                                .endSize = 0.08f,
                                .gravity = -3.5f});
    return go;
}

// A bubble that lights up round the unit and lets the hit glance off.
const EffectLook kBlock{
    .root = {.count = 0, .duration = 0.45f},
    .flashes = {{"Shield",
                 Vec3(0),
                 SpriteShape{SpriteShape::Kind::Circle},
                 {0.4f, 0.75f, 1, 1},
                 1.3f,
                 Facing::Camera,
                 {0, 0.08f, 0.4f, 0.25f, 0.5f, 1, 0.55f}},
                {"Rim",
                 Vec3(0),
                 SpriteShape{SpriteShape::Kind::Ring, 0.1f},
                 {0.85f, 0.95f, 1, 1},
                 1.04f,
                 Facing::Camera,
                 {0, 0, 0.4f, 0.25f, 1, 1, 1},
                 true}},
};

// A bright mirror glint that sends the blow back.
const EffectLook kReflect{
    .root = {.color = {0.7f, 0.95f, 1, 1},
             .count = 8,
             .speed = 3.5f,
             .duration = 0.45f,
             .size = 0.1f,
             .drag = 4,
             .shape = Engine::ParticleBurst::Shape::Ring},
    .flashes = {{"Mirror",
                 Vec3(0),
                 SpriteShape{SpriteShape::Kind::Ring, 0.18f},
                 {0.9f, 0.95f, 1, 1},
                 1.2f,
                 Facing::Camera,
                 {0, 0.12f, 0.4f, 0.25f, 0.2f, 1.1f, 0.9f}},
                {"Glint",
                 Vec3(0),
                 SpriteShape::Icon(U'\u25C6', true),
                 {0.75f, 1, 1, 1},
                 0.5f,
                 Facing::Camera,
                 {0, 0.06f, 0.3f, 0.18f, 0.4f, 1, 1},
                 true}},
};

}  // namespace

void BuildFightEffects(BattleAssets& out) {
    out.effectHit = Hit("EffectHit", 1);
    out.effectHit2 = Hit("EffectHit2", 1.2f);
    out.effectEnemyDead = DeathPuff();
    out.effectBlock = Effect("EffectBlock", kBlock);
    out.effectReflect = Effect("EffectReflect", kReflect);
}

}  // namespace Vexlore::Content

// The bullet with its four skins, the explosion effect, the units' widget, the sky
// of each sky kind, the held porcupine's glow and the cannon trap's rolling bomb.
#include "content/battle/BattleAssets.h"
#include "content/battle/TrackParts.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleBurst.h"
#include "engine/visual/TrailRenderer.h"
#include "game/battle/track/RollingBomb.h"
#include "game/battle/units/UnitTemplateBuilder.h"

namespace Vexlore::Content {
namespace {

// One row describes one bullet look; BuildBullet turns it into a child shape with its own trail.
struct Skin {
    const char* name;
    Engine::PrimitiveType shape;
    Engine::Vec3 size;
    Engine::Color color;
    float trailWidth;
};

// Type 0 arrow, 1 cannon ball, 2 rifle round, 3 magic orb.
constexpr Skin kSkins[Bullet::kSkinCount] = {
    {"Arrow", Engine::PrimitiveType::Box, {0.06f, 0.06f, 0.6f}, {0.55f, 0.4f, 0.25f, 1}, 0.05f},
    {"CannonBall", Engine::PrimitiveType::Sphere, {0.45f, 0.45f, 0.45f}, {0.15f, 0.15f, 0.15f, 1}, 0.25f},
    {"Round", Engine::PrimitiveType::Capsule, {0.08f, 0.12f, 0.08f}, {1, 0.85f, 0.3f, 1}, 0.06f},
    {"Orb", Engine::PrimitiveType::Sphere, {0.35f, 0.35f, 0.35f}, {0.6f, 0.3f, 1, 1}, 0.2f},
};

// The flag oneShot drives two settings at once. True gives a burst that plays on waking and
// destroys itself at the end; false gives one that stays silent until told to play and survives
// for the next use.
Engine::GameObject* Burst(const std::string& name, Engine::Color color, int count, float speed,
                          float duration, bool oneShot) {
    Engine::GameObject* go = Engine::GameObject::CreateTemplate(name);
    auto* burst = go->AddComponent<Engine::ParticleBurst>(color, count, speed, duration);
    // Hit effects are made for every hit and go by themselves; the explosion is pooled.
    burst->destroyOnFinish = oneShot;
    burst->playOnAwake = oneShot;
    return go;
}

// The root carries the only trigger made here, with one radius of 0.2 for all four skins. A change
// to a skin's size in the table therefore alters the look, not the reach of the hit.
Bullet* BuildBullet() {
    Engine::GameObject* go = Engine::GameObject::CreateTemplate("Bullet");
    go->tag = "Bullet";
    auto* trigger = go->AddComponent<Engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.2f;
    // Skins are created in table order, which is the order of the bullet types; inserting a row in
    // the middle would shift the types after it.
    for (const Skin& s : kSkins) {
        Engine::GameObject* skin =
            TrackParts::Shape(s.name, go->transform(), s.shape, s.color, Engine::Vec3(0), s.size);
        auto* trail = skin->AddComponent<Engine::TrailRenderer>();
        trail->width = s.trailWidth;
        trail->time = 0.25f;
    }
    return go->AddComponent<Bullet>();
}

// The root sits at floor level and everything else is lifted by the trigger's radius: a centre at
// 0.6 with a radius of 0.6 puts the lowest point at height 0. The three values 0.6, 0.6 and the
// mesh scale of 1.2 (twice the radius) belong together and should change together.
Engine::GameObject* BuildRollingBomb() {
    Engine::GameObject* go = Engine::GameObject::CreateTemplate("RollingBomb");
    auto* trigger = go->AddComponent<Engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.6f;
    trigger->center = {0, 0.6f, 0};
    // The visible ball is a child of its own, so turning or hiding it leaves the root and its
    // trigger as they are.
    Engine::GameObject* ball = Engine::GameObject::Create("Model", &go->transform());
    ball->transform().SetLocalPosition({0, 0.6f, 0});
    auto* look = ball->AddComponent<Engine::MeshRenderer>();
    look->model = "TrackBomb";
    look->meshScale = Engine::Vec3(1.2f);
    auto* bomb = go->AddComponent<RollingBomb>();
    bomb->model = &ball->transform();
    bomb->root = ball;
    bomb->collider = trigger;
    return go;
}

// Sets the name and the three colours; the other fields of the sky keep their defaults.
Engine::Sky MakeSky(const char* name, Engine::Color top, Engine::Color horizon, Engine::Color bottom) {
    Engine::Sky s;
    s.name = name;
    s.top = top;
    s.horizon = horizon;
    s.bottom = bottom;
    return s;
}

}  // namespace

// Needs out.pool to exist already, which Build sees to, because the explosion, the rolling bomb
// and the glow are stored in the pool rather than in the set itself.
void BuildBattleProps(BattleAssets& out) {
    out.bullet = BuildBullet();
    BuildFightEffects(out);
    out.infoUi = UnitTemplateBuilder::BuildInfoUiTemplate();

    // Passing false matters here: the pool keeps this burst for reuse, and a one-shot would play
    // on waking and then destroy itself.
    Engine::GameObject* explosion = Burst("ParticleExplosion", {1, 0.5f, 0.1f, 1}, 40, 5, 0.9f, false);
    out.pool->particleExplosion = explosion->GetComponent<Engine::ParticleBurst>();
    out.pool->obstacleRollingBomb = BuildRollingBomb();
    // The material is a member of the pool and not a reference, so it is filled in place.
    out.pool->materialGlowHogor.name = "GlowHogor";
    out.pool->materialGlowHogor.color = {1, 0.85f, 0.3f, 1};
    out.pool->materialGlowHogor.emission = {0.6f, 0.45f, 0.1f, 1};

    // Indexed by SkyBox: Cloud, City, Desert, Dark.
    out.skies = {
        MakeSky("Cloud", {0.32f, 0.56f, 0.92f, 1}, {0.72f, 0.86f, 0.98f, 1}, {0.55f, 0.7f, 0.85f, 1}),
        MakeSky("City", {0.4f, 0.46f, 0.58f, 1}, {0.75f, 0.76f, 0.8f, 1}, {0.45f, 0.47f, 0.52f, 1}),
        MakeSky("Desert", {0.45f, 0.62f, 0.85f, 1}, {0.98f, 0.85f, 0.62f, 1}, {0.85f, 0.68f, 0.45f, 1}),
        MakeSky("Dark", {0.08f, 0.06f, 0.16f, 1}, {0.35f, 0.22f, 0.4f, 1}, {0.12f, 0.1f, 0.18f, 1}),
    };
}

}  // namespace Vexlore::Content

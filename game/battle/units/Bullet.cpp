#include "game/battle/units/Bullet.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "engine/pool/TemplatePool.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/visual/ParticleBurst.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/units/BulletPool.h"
#include "game/battle/units/PlayerBase.h"
#include "game/battle/units/Pool.h"

namespace Vexlore {

Bullet::Bullet(const Bullet& other)
    : Engine::Behaviour(other),
      pool(other.pool),
      bulletSkin(other.bulletSkin),
      bulletRender(other.bulletRender),
      speed(other.speed),
      ofPlayer(other.ofPlayer),
      damage(other.damage),
      direction(other.direction),
      trail(other.trail),
      lifetime(other.lifetime) {}

void Bullet::OnCloned(const Engine::CloneMap& map) {
    map.Remap(bulletSkin);
    map.Remap(bulletRender);
    map.Remap(trail);
}

void Bullet::Init(int type, PlayerBase* target, PlayerBase* basedame) {
    Engine::Transform& t = transform();
    type_ = type;
    // 1. only the skin of this type shows
    bulletSkin.Reset();
    bulletRender.Reset();
    trail.Reset();
    for (int i = 0; i < t.childCount(); ++i) {
        Engine::GameObject* skin = t.GetChild(i)->gameObject();
        skin->SetActive(i == type);
        if (i == type) {
            bulletSkin = skin;
            bulletRender = skin->GetComponentInChildren<Engine::MeshRenderer>(true);
            trail = skin->GetComponentInChildren<Engine::TrailRenderer>(true);
        }
    }
    // 2.
    lifetime = 1;
    speed = BattleLinks::Config().range / lifetime;
    // 3.
    TargetEnemy = target;
    BaseDame = basedame;
    // 4. a guided shot flies to where the target stands now
    flight_.Kill();
    guided_ = target != nullptr && basedame != nullptr;
    if (guided_) {
        Engine::Ref<Bullet> self(this);
        flight_ = Engine::Tweens::DOMove(t, target->transform().position(), lifetime).OnComplete([self] {
            if (Bullet* b = self.get()) b->OnArrived();
        });
    }
}

void Bullet::OnArrived() {
    PlayerBase* shooter = BaseDame.get();
    PlayerBase* foe = TargetEnemy.get();
    if (shooter && foe) shooter->DameAnyEnemy(foe);
    if (type_ == kCannonBall) PlayFx(foe ? &foe->transform() : &transform());
    ReturnToPool();
}

void Bullet::SetScaleAndColor(int dmg, Engine::Color color, Engine::Vec3 dir, Engine::Vec3 startPos,
                              float scaleCoeff, bool ofP, Engine::Transform* target) {
    Engine::Transform& t = transform();
    t.SetLocalScale(Engine::Vec3(scaleCoeff));
    if (Engine::MeshRenderer* skin = bulletRender.get()) skin->material.color = color;
    if (Gameplay* gameplay = Gameplay::Instance()) t.SetParent(&gameplay->transform(), false);
    direction = dir;
    ofPlayer = ofP;
    t.SetPosition(startPos);
    if (target) {
        Engine::Transform* skin =
            bulletRender ? &bulletRender->transform() : (bulletSkin ? &bulletSkin->transform() : nullptr);
        if (skin) skin->LookAt(target->position());
    }
    damage = dmg;
    if (Engine::TrailRenderer* ribbon = trail.get()) {
        ribbon->color = Engine::Color{color.r, color.g, color.b, 0.3f};
        ribbon->endColor = Engine::Color{1, 1, 1, 0};
    }
}

void Bullet::ReturnToPool() {
    if (BulletPool* home = pool.get(); home && handedOut_)
        home->Release(this);
    else if (!pool)
        gameObject()->SetActive(false);
}

void Bullet::PlayFx(Engine::Transform* target) {
    Pool* units = Pool::Current();
    const Engine::Vec3 at = target ? target->position() : transform().position();
    Engine::ParticleBurst* blast = units ? units->SpawnParticleExplosion(at, nullptr) : nullptr;
    if (!blast) return;
    blast->transform().SetLocalScale(Engine::Vec3(2));
    blast->Play();
    Engine::Ref<Engine::GameObject> spawned(blast->gameObject());
    // Back to the pool when the blast is over, or when every animation is killed before that (the
    // result screen does so): a blast left out would never be handed out again.
    Engine::Tweens::DelayedCall(3.f, [] {}).OnKill([spawned] {
        if (Engine::GameObject* go = spawned.get()) Engine::TemplatePool::Despawn(go);
    });
}

void Bullet::OnEnable() {
    fire = true;
}

void Bullet::OnDisable() {
    const bool wasFlying = fire;
    if (Engine::TrailRenderer* ribbon = trail.get()) ribbon->Clear();
    timeCount = 0;
    fire = false;
    transform().SetLocalPosition(Engine::Vec3(0));
    // A straight bullet switched off by the unit it hit is done: back to the pool, so that it is
    // reused instead of lying idle for the rest of the level. A guided one still finishes its move
    // and goes back when it lands.
    Engine::GameObject* go = gameObject();
    if (wasFlying && handedOut_ && !guided_ && !go->activeSelf() && !go->markedForDestroy())
        if (BulletPool* home = pool.get()) home->Release(this);
}

void Bullet::FixedUpdate() {
    if (!fire || guided_) return;
    const float dt = Engine::Time::fixedDeltaTime();
    transform().Translate(direction * speed * dt);
    timeCount += dt;
    // Summed steps drift by a hair; 50 steps of 0.02 s are one second.
    if (timeCount >= lifetime - 1e-4f) ReturnToPool();
}

}  // namespace Vexlore

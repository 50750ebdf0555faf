#pragma once
// A projectile. Guided types fly to their target over one second and the shooter deals its hit on
// arrival; straight types fly along a direction for one second and hurt the first opposing unit
// they touch (the unit reads `ofPlayer` and `damage`). Child i of the bullet is the skin of type i.
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/TrailRenderer.h"

namespace Vexlore {

class BulletPool;
class PlayerBase;

class Bullet : public Engine::Behaviour {
public:
    static constexpr int kSkinCount = 4;
    static constexpr int kCannonBall = 1;

    // Where the bullet goes back to.
    Engine::Ref<BulletPool> pool;
    // The skin shown for the bullet's type, and its renderer (coloured, turned to the target).
    Engine::Ref<Engine::GameObject> bulletSkin;
    Engine::Ref<Engine::MeshRenderer> bulletRender;
    float speed = 0;  // straight flight, units/s
    // True when an ally fired it.
    bool ofPlayer = false;
    // Dealt on contact in straight flight.
    int damage = 0;
    Engine::Vec3 direction{0, 0, 0};
    float timeCount = 0;  // seconds flown straight
    bool fire = false;    // set while the bullet is active
    Engine::Ref<Engine::TrailRenderer> trail;
    float lifetime = 1;  // flight time
    Engine::Ref<PlayerBase> TargetEnemy;
    Engine::Ref<PlayerBase> BaseDame;

    Bullet() = default;
    Bullet(const Bullet& other);
    Bullet& operator=(const Bullet&) = delete;

    // Shows the skin of `type`, sets the flight time and speed, and for a guided shot (target and
    // shooter both given) starts the move to the target.
    void Init(int type, PlayerBase* target, PlayerBase* basedame);
    void SetScaleAndColor(int dmg, Engine::Color color, Engine::Vec3 dir, Engine::Vec3 startPos,
                          float scaleCoeff, bool ofP, Engine::Transform* target);
    // Back into the bullet pool (once; later calls do nothing until it is fired again).
    void ReturnToPool();
    // The landing explosion at the target.
    void PlayFx(Engine::Transform* target);

    int type() const { return type_; }
    bool guided() const { return guided_; }
    // Handed out by the pool and not yet back.
    bool handedOut() const { return handedOut_; }

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    friend class BulletPool;
    void OnArrived();

    int type_ = 0;
    bool guided_ = false;
    bool handedOut_ = false;
    Engine::Tween flight_;
};

}  // namespace Vexlore

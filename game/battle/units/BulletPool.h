#pragma once
// Where ranged units get their projectiles: one scene object keeping bullets for reuse, so that a
// fight makes no new bullet while released ones are waiting.
#include <memory>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"

namespace Vexlore {

class Bullet;
class PlayerBase;

struct BulletShot {
    int type = 0;                          // skin and behaviour: 0 arrow, 1 cannon ball, 2 rifle, 3 magic
    Engine::Ref<PlayerBase> target;        // guided shots: the target; straight shots: none
    Engine::Ref<PlayerBase> shooter;       // guided shots: the shooter, who deals the hit on arrival
    int dmg = 0;                           // the shooter's damage, truncated
    bool ofPlayer = false;                 // fired by an ally
    Engine::Ref<Engine::Transform> aimAt;  // the target's transform, faced by the skin
    Engine::Color color{1, 0, 0, 1};
    Engine::Vec3 dir{0, 0, 0};       // straight-flight direction
    Engine::Vec3 startPos{0, 0, 0};  // the muzzle
    float scaleCoeff = 1;

    bool guided() const { return static_cast<bool>(shooter); }
};

class BulletPool : public Engine::Behaviour {
public:
    static constexpr int kDefaultCapacity = 200;
    static constexpr int kMaxSize = 100000;

    // Set when the object is created.
    static BulletPool* Instance();

    // The bullet template (designer data), one child skin per bullet type.
    Engine::Ref<Bullet> prefab;
    // Made when the object starts.
    std::unique_ptr<Engine::ObjectPool<Engine::Ref<Bullet>>> bulletPool;

    BulletPool() = default;
    // A copy keeps the template; its bullets are its own.
    BulletPool(const BulletPool& other) : Engine::Behaviour(other), prefab(other.prefab) {}
    BulletPool& operator=(const BulletPool&) = delete;

    // Derived pools that override Awake call this one first.
    void Awake() override;
    void Start() override;

    // Takes a bullet and fires it: Init with type and guidance, then SetScaleAndColor.
    virtual void Fire(const BulletShot& shot);
    // A bullet ready to fly (active), or null without a template.
    Bullet* Get();
    void Release(Bullet* bullet);

private:
    void CreatePool();
};

}  // namespace Vexlore

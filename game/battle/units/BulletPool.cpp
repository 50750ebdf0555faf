/*
 * Keeps bullets for reuse behind a single current instance. Fire takes one through Get, sets it up
 * with Init and then SetScaleAndColor; Release puts it back. The handedOut_ flag, shared with
 * Bullet, tells whether a bullet is out, and the pool's callbacks change it together with the
 * active state.
 */
#include "game/battle/units/BulletPool.h"

#include "engine/base/Log.h"
#include "engine/core/Objects.h"
#include "game/battle/units/Bullet.h"
#include "game/battle/units/PlayerBase.h"

namespace Vexlore {
namespace {
Engine::Ref<BulletPool>& Current() {
    static Engine::Ref<BulletPool> instance;
    return instance;
}
}  // namespace

BulletPool* BulletPool::Instance() {
    return Current().get();
}

// The latest pool to wake becomes the current one.
void BulletPool::Awake() {
    Current() = this;
}

void BulletPool::Start() {
    if (!bulletPool) CreatePool();
}

void BulletPool::CreatePool() {
    // The create callback holds a Ref, not a raw pointer, and yields an empty Ref if the owner or
    // its template has gone.
    Engine::Ref<BulletPool> self(this);
    bulletPool = std::make_unique<Engine::ObjectPool<Engine::Ref<Bullet>>>(
        [self]() -> Engine::Ref<Bullet> {
            BulletPool* owner = self.get();
            Bullet* templ = owner ? owner->prefab.get() : nullptr;
            if (!templ) return {};
            Bullet* made =
                Engine::Instantiate(*templ, Engine::Vec3(0), Engine::Quat(1, 0, 0, 0), &owner->transform());
            if (!made) return {};
            made->pool = owner;
            // With no target or shooter this starts no move; it only puts the new bullet into a
            // known state before it is switched off.
            made->Init(0, nullptr, nullptr);
            if (Engine::Transform* skin = made->transform().GetChild(0)) skin->gameObject()->SetActive(false);
            made->gameObject()->SetActive(false);
            return Engine::Ref<Bullet>(made);
        },
        [](Engine::Ref<Bullet>& b) {
            if (Bullet* bullet = b.get()) {
                bullet->handedOut_ = true;
                bullet->gameObject()->SetActive(true);
            }
        },
        [](Engine::Ref<Bullet>& b) {
            if (Bullet* bullet = b.get()) {
                // Cleared before switching off: Bullet::OnDisable releases a straight bullet that
                // is still marked as handed out, which would release this one a second time.
                bullet->handedOut_ = false;
                bullet->gameObject()->SetActive(false);
            }
        },
        [](Engine::Ref<Bullet>& b) {
            if (Bullet* bullet = b.get()) Engine::Destroy(bullet->gameObject());
        },
        false, kDefaultCapacity, kMaxSize);
}

Bullet* BulletPool::Get() {
    if (!prefab) {
        Engine::Log::Warning("BulletPool: no bullet template; the shot is not fired");
        return nullptr;
    }
    if (!bulletPool) CreatePool();
    // A kept bullet can have gone with its scene; those are skipped.
    for (;;) {
        // Read before Get takes one. If nothing was waiting, an empty result means creation
        // failed, and trying again would loop forever.
        const bool fresh = bulletPool->countInactive() == 0;
        Engine::Ref<Bullet> b = bulletPool->Get();
        if (b) return b.get();
        if (fresh) return nullptr;  // the template could not be copied
    }
}

void BulletPool::Release(Bullet* bullet) {
    // The flag makes a second release of the same bullet harmless.
    if (!bullet || !bullet->handedOut_ || !bulletPool) return;
    bulletPool->Release(Engine::Ref<Bullet>(bullet));
}

void BulletPool::Fire(const BulletShot& shot) {
    Bullet* bullet = Get();
    if (!bullet) return;
    if (shot.guided())
        bullet->Init(shot.type, shot.target.get(), shot.shooter.get());
    else
        bullet->Init(shot.type, nullptr, nullptr);
    // Must follow Init, which picks the renderer and trail that are coloured here.
    bullet->SetScaleAndColor(shot.dmg, shot.color, shot.dir, shot.startPos, shot.scaleCoeff, shot.ofPlayer,
                             shot.aimAt.get());
}

}  // namespace Vexlore

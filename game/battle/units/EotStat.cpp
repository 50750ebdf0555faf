#include "game/battle/units/EotStat.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/battle/units/PlayerBase.h"

namespace Vexlore {

void EotStat::Execute(PlayerBase* defender, PlayerBase*, float val) {
    if (!defender) return;
    ApplyEffect(defender);
    // Stored after the routine started: its first tick comes later and reads the new value.
    dmg = val;
}

bool EotStat::IsRunningOn(const PlayerBase* target) const {
    for (const Running& r : effectCoroutine)
        if (r.target.get() == target) return true;
    return false;
}

void EotStat::ApplyEffect(PlayerBase* target) {
    if (!target) return;
    RemoveEffect(target);
    auto self = std::static_pointer_cast<EotStat>(shared_from_this());
    Engine::Ref<PlayerBase> ref(target);
    // The closure keeps this copy alive while the routine runs, even if the owner rebuilds its lists.
    Engine::RoutineHandle handle = target->StartRoutine([self, ref]() { return self->EffectRoutine(ref); });
    if (handle) effectCoroutine.push_back(Running{ref, handle});
}

void EotStat::RemoveEffect(PlayerBase* target) {
    for (auto it = effectCoroutine.begin(); it != effectCoroutine.end();) {
        if (!it->target) {
            it = effectCoroutine.erase(it);  // its target is gone, and the routine with it
        } else if (it->target.get() == target) {
            target->StopRoutine(it->routine);
            it = effectCoroutine.erase(it);
        } else {
            ++it;
        }
    }
}

Engine::Routine EotStat::EffectRoutine(Engine::Ref<PlayerBase> target) {
    float elapsed = 0, sinceTick = 0;
    while (true) {
        PlayerBase* t = target.get();
        if (!t) co_return;
        if (elapsed >= duration || t->isDead()) {
            RemoveEffect(t);
            co_return;
        }
        if (sinceTick >= frequency) {
            t->TakeDamage(stat * dmg * 0.01f, true, StatusIcon::NONE, this, nullptr);
            sinceTick = 0;
        }
        elapsed += Engine::Time::deltaTime();
        sinceTick += Engine::Time::deltaTime();
        co_await Engine::NextFrame();
    }
}

}  // namespace Vexlore

/*
 * Passes a behaviour's state changes on to its world, which runs the passes and the routines. The
 * setters store the new value first and notify second, and do neither when nothing changes.
 * Without an owner, flags are still stored but nobody is told, and routines are refused.
 */
#include "engine/core/Behaviour.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace Engine {

Behaviour::~Behaviour() {
    if (!gameObject()) return;
    // Routines are stopped before the behaviour is unregistered, while the world can still be
    // reached through the owner.
    if (routines_ > 0) gameObject()->world().routines().StopAll(*this);
    gameObject()->world().UnregisterBehaviour(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject()) gameObject()->world().OnBehaviourEnabledChanged(*this);
}

void Behaviour::SetIdleIn(Pass pass, bool idle) {
    // Changes one bit and leaves the other passes alone: with LateUpdate (4) already idle, adding
    // Update (1) gives 5.
    SetIdlePasses(idle ? idlePasses_ | PassBit(pass) : idlePasses_ & ~PassBit(pass));
}

void Behaviour::SetIdlePasses(uint8_t bits) {
    if (idlePasses_ == bits) return;
    idlePasses_ = bits;
    if (gameObject()) gameObject()->world().OnBehaviourPassesChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::SendTrigger(Collider& other, bool enter) {
    if (!HearsTrigger(enter)) return;
    // The flag is static, shared by all behaviours, and a callback may itself cause another
    // SendTrigger. Saving it here and restoring it at the end keeps the nested result from being
    // taken for this one.
    const bool outer = emptyCallbackRan_;
    emptyCallbackRan_ = false;
    if (enter)
        OnTriggerEnter(other);
    else
        OnTriggerExit(other);
    // Only the empty default sets the flag, so the behaviour is still there to be marked.
    if (emptyCallbackRan_) {
        emptyCallbacks_ |= TriggerBit(enter);
        if (gameObject()) gameObject()->world().NoteEmptyCallback(*this, TriggerBit(enter));
    }
    emptyCallbackRan_ = outer;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Warning("Routine not started: object '" + (gameObject() ? gameObject()->name : std::string()) +
                     "' is not active");
        return {};
    }
    return gameObject()->world().routines().Start(*this, std::move(routine), nullptr);
}

RoutineHandle Behaviour::StartRoutineFrom(std::function<Routine()> make) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Warning("Routine not started: object '" + (gameObject() ? gameObject()->name : std::string()) +
                     "' is not active");
        return {};
    }
    // Hands over an empty routine plus the factory, where the overload above passes a routine and
    // no factory.
    return gameObject()->world().routines().Start(*this, Routine(), std::move(make));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (gameObject() && handle) gameObject()->world().routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (gameObject() && routines_ > 0) gameObject()->world().routines().StopAll(*this);
}

}  // namespace Engine

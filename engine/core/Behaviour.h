#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {

class Collider;

// A component with the frame lifecycle. Only behaviours that are enabled on an object active in
// the hierarchy get calls. Awake runs once when the object is first active (at once for objects
// created outside scene building and instantiation, after the whole build otherwise); Start runs
// at the start of the next frame, before the first Update.
class Behaviour : public Component {
public:
    Behaviour() = default;
    // Copies the enabled flag and the passes stepped out of only; lifecycle state and routines
    // belong to the original.
    Behaviour(const Behaviour& other)
        : Component(other), enabled_(other.enabled_), idlePasses_(other.idlePasses_) {}
    Behaviour& operator=(const Behaviour& other) {
        enabled_ = other.enabled_;
        SetIdlePasses(other.idlePasses_);
        return *this;
    }
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // The passes a behaviour can step out of while it has nothing to do in them, so that it costs
    // nothing there (a widget that is hidden, say).
    enum class Pass : uint8_t { Update, FixedUpdate, LateUpdate };
    // Out of a pass, the behaviour is not called in it until it steps back in. It keeps its place
    // in the order: back in, it is called where it always was, in the pass under way too if its
    // turn there has not come yet. Nothing else changes (it stays enabled, its routines run).
    void SetIdleIn(Pass pass, bool idle);
    bool IdleIn(Pass pass) const { return idlePasses_ & PassBit(pass); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A type that leaves Update, FixedUpdate or LateUpdate as they are here is dropped from that
    // pass after its first call, so what does nothing each frame costs nothing. Overrides do not
    // call these.
    virtual void Update() { emptyCallbackRan_ = true; }
    virtual void FixedUpdate() { emptyCallbackRan_ = true; }
    virtual void LateUpdate() { emptyCallbackRan_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Left as they are here, the contacts skip the type's behaviours after the first call.
    virtual void OnTriggerEnter(Collider&) { emptyCallbackRan_ = true; }
    virtual void OnTriggerExit(Collider&) { emptyCallbackRan_ = true; }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Named events of the animation clip playing on this object.
    virtual void OnAnimationEvent(const std::string& /*name*/) {}

    // Starts a routine owned by this behaviour; it runs at once up to its first wait. Refused
    // (empty handle, warning) when the object is not active.
    RoutineHandle StartRoutine(Routine routine);
    // Starts the routine made by `make`, keeping `make` (and its captures) alive while the
    // routine runs, so a capturing lambda is safe: StartRoutine([this, n] () -> Routine {...}).
    template <class F>
    requires(std::is_invocable_r_v<Routine, F&> && !std::is_same_v<std::decay_t<F>, Routine>) RoutineHandle
        StartRoutine(F&& make) {
        return StartRoutineFrom(std::function<Routine()>(std::forward<F>(make)));
    }
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Routines of this behaviour that have not ended.
    int routineCount() const { return routines_; }

    bool started() const { return started_; }

    // Whether the type does something in OnTriggerEnter (enter) or OnTriggerExit; true until a
    // call has shown otherwise.
    bool HearsTrigger(bool enter) const { return !(emptyCallbacks_ & TriggerBit(enter)); }
    // Calls OnTriggerEnter or OnTriggerExit, and notes a type that does nothing there.
    void SendTrigger(Collider& other, bool enter);

private:
    friend class World;
    friend class RoutineScheduler;
    RoutineHandle StartRoutineFrom(std::function<Routine()> make);

    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool refreshQueued_ = false;
    int routines_ = 0;
    int slot_ = -1;       // index in the world's behaviour list
    uint64_t order_ = 0;  // registration order, the order of every pass
    // Index in each pass list of the world (Update, FixedUpdate, LateUpdate) when it joined, a hint
    // only, as later joins and closed holes move it; -1 when out of it, -2 while waiting to be
    // merged in.
    int passSlot_[3] = {-1, -1, -1};
    uint8_t emptyCallbacks_ = 0;  // bit k: the type does nothing in pass k; then the trigger bits
    uint8_t idlePasses_ = 0;      // bit k: stepped out of pass k
    static constexpr uint8_t PassBit(Pass pass) {
        return static_cast<uint8_t>(1u << static_cast<unsigned>(pass));
    }
    void SetIdlePasses(uint8_t bits);
    static constexpr uint8_t TriggerBit(bool enter) { return enter ? 1u << 3 : 1u << 4; }

    static inline bool emptyCallbackRan_ = false;
};

}  // namespace Engine

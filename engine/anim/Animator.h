#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/base/Prefetch.h"
#include "engine/core/Behaviour.h"

namespace Engine {

// Plays the states of an AnimatorController. While it is enabled on an active object it moves
// once per frame, after Update and the routines, by the frame time (scaled, or unscaled for
// `unscaledTime`) × `speed` × the state's speed (and its speed parameter). Crossing an event's
// time calls every other enabled behaviour on the same object: ReceiveAnimationEvent for an
// AnimationEventReceiver, OnAnimationEvent(name) for the rest. Each event fires once per pass of
// the clip. Its state is kept while it is disabled.
class Animator : public Behaviour {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    // A copy shares the controller and the settings and starts over in the default state.
    Animator(const Animator& other);
    Animator& operator=(const Animator&) = delete;
    ~Animator() override;

    float speed = 1;
    bool unscaledTime = false;  // for animators that must move while the game's time is stopped

    // Enters the default state with the parameters at their starting values.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Back to the default state and the starting parameter values.
    void Rebind();

    bool HasState(const std::string& state) const;
    // Enters `state` at once at `normalizedTime` (restarting it if it is the current state).
    // Events at the starting point fire on the next update. An unknown state is a warning.
    void Play(const std::string& state, float normalizedTime = 0);

    // A trigger stays set until a transition takes it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    // Unknown names read as 0 / false; setting one creates it.
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    AnimatorStateInfo GetCurrentStateInfo() const;
    // The current state's name without building the whole info (empty without a state).
    const std::string& currentStateName() const;
    // GetCurrentStateInfo().Phase() without building the info (0 without a state): the part of
    // the clip on show, 0..1, wrapping for a loop (figures are posed by it every frame).
    float currentPhase() const;
    // Every clip of the controller, once each, in designer order (empty without one).
    const std::vector<AnimationClip>& runtimeClips() const;

    // One update: takes a pending trigger transition, then moves by `seconds` (before speeds),
    // firing the events crossed and following exits of finished clips. The world calls it each
    // frame; it is public for tools and previews that drive an animator by hand.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    // A hint for walks over many animators: start loading what Advance reads.
    void PrefetchForUpdate() const { Prefetch(&speed, kUpdateBytes); }

private:
    static constexpr size_t kUpdateBytes = 128;
    friend class AnimatorSystem;
    void EnterState(int index, float normalizedTime);
    bool TakeTriggerTransition();
    float StateRate() const;
    // Fires the events of the current clip in (from, to], or [from, to] just after entering.
    // False when a handler changed the state or switched the animator off.
    bool FireEvents(double from, double to, bool includeFrom);
    void Dispatch(const AnimationEvent& event);

    // What a frame's update reads comes first, next to speed and unscaledTime, so a walk over
    // many animators loads a couple of cache lines of each; the parameters' tables come last.
    std::shared_ptr<const AnimatorController> controller_;
    std::vector<std::string> triggers_;  // set and not yet taken
    int state_ = -1;
    // The current state's speed parameter: where it sits in floats_, and its value (kept equal).
    float rateValue_ = 0;
    const float* rateParameter_ = nullptr;
    const AnimationClip* clip_ = nullptr;
    double time_ = 0;          // seconds since the state was entered (passes of a loop included)
    uint64_t generation_ = 0;  // bumped on every state change, so an update notices a handler's Play
    int slot_ = -1;            // place in the world's animator list while enabled
    bool fresh_ = false;       // entered and not yet moved: the starting point still fires
    std::unordered_map<std::string, float> floats_;
    // Each state's speed parameter in floats_ (null for none), made by Rebind.
    std::vector<float*> stateRates_;
    std::unordered_map<std::string, int> integers_;
    std::unordered_map<std::string, bool> bools_;
};

}  // namespace Engine

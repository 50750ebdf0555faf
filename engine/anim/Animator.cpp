#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/anim/AnimatorSystem.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

// Bounds for pathological data: a tiny looping clip in a long frame, or exits that chain
// through zero-length clips.
constexpr long long kMaxPassesPerUpdate = 256;
constexpr int kMaxExitsPerUpdate = 8;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

Animator::Animator(const Animator& other)
    : Behaviour(other), speed(other.speed), unscaledTime(other.unscaledTime) {
    SetController(other.controller_);
}

Animator::~Animator() {
    if (slot_ >= 0 && gameObject())
        if (auto* system = gameObject()->world().FindExtension<AnimatorSystem>()) system->Remove(*this);
}

void Animator::OnEnable() {
    gameObject()->world().Extension<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    if (auto* system = gameObject()->world().FindExtension<AnimatorSystem>()) system->Remove(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

void Animator::Rebind() {
    floats_.clear();
    stateRates_.clear();
    integers_.clear();
    bools_.clear();
    triggers_.clear();
    state_ = -1;
    clip_ = nullptr;
    rateParameter_ = nullptr;
    time_ = 0;
    fresh_ = false;
    ++generation_;
    if (!controller_) return;
    for (const auto& [name, value] : controller_->floats()) floats_[name] = value;
    for (const auto& [name, value] : controller_->integers()) integers_[name] = value;
    for (const auto& [name, value] : controller_->bools()) bools_[name] = value;
    for (const auto& s : controller_->states())
        stateRates_.push_back(
            s.speedParameter.empty() ? nullptr : &floats_.try_emplace(s.speedParameter, 1.0f).first->second);
    int start = controller_->FindState(controller_->defaultState());
    if (start >= 0) EnterState(start, 0);
}

bool Animator::HasState(const std::string& state) const {
    return controller_ && controller_->FindState(state) >= 0;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const auto owner = [this] { return gameObject() ? gameObject()->name : std::string(); };
    if (!controller_) {
        Log::Warning("Animator on '" + owner() + "' has no controller to play '" + state + "'");
        return;
    }
    int index = controller_->FindState(state);
    if (index < 0) {
        Log::Warning("Animator on '" + owner() + "' has no state '" + state + "'");
        return;
    }
    EnterState(index, normalizedTime);
}

void Animator::EnterState(int index, float normalizedTime) {
    state_ = index;
    int clip = controller_->ClipOfState(index);
    clip_ = clip >= 0 ? &controller_->clips()[static_cast<size_t>(clip)] : nullptr;
    // Rebind makes every state's speed parameter and nothing erases one, so its place stays put.
    // A state added to the controller since then finds its own (reading 0, as GetFloat says,
    // until it is set).
    const auto at = static_cast<size_t>(index);
    if (at < stateRates_.size()) {
        rateParameter_ = stateRates_[at];
    } else {
        const std::string& parameter = controller_->states()[at].speedParameter;
        rateParameter_ = parameter.empty() ? nullptr : &floats_.try_emplace(parameter, 0.0f).first->second;
    }
    rateValue_ = rateParameter_ ? *rateParameter_ : 0;
    const double length = clip_ && clip_->length > 0 ? clip_->length : 0;
    time_ = std::max(0.0f, normalizedTime) * length;
    fresh_ = true;
    ++generation_;
}

void Animator::SetTrigger(const std::string& name) {
    if (!IsTriggerSet(name)) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
    std::erase(triggers_, name);
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::SetFloat(const std::string& name, float value) {
    float& slot = floats_[name];
    slot = value;
    if (&slot == rateParameter_) rateValue_ = value;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetInteger(const std::string& name, int value) {
    integers_[name] = value;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = integers_.find(name);
    return it == integers_.end() ? 0 : it->second;
}

float Animator::StateRate() const {
    if (!controller_ || state_ < 0) return 0;
    const AnimatorState& s = controller_->states()[static_cast<size_t>(state_)];
    float rate = speed * s.speed;
    if (rateParameter_) rate *= rateValue_;
    return rate;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    AnimatorStateInfo info;
    if (!controller_ || state_ < 0) return info;
    const AnimatorState& s = controller_->states()[static_cast<size_t>(state_)];
    info.name = s.name;
    info.clip = s.clip;
    info.length = clip_ && clip_->length > 0 ? clip_->length : 0;
    info.loop = clip_ && clip_->loop && info.length > 0;
    info.normalizedTime = info.length > 0 ? static_cast<float>(time_ / info.length) : 1.0f;
    info.speed = StateRate();
    return info;
}

float Animator::currentPhase() const {
    if (!controller_ || state_ < 0) return 0;
    const float length = clip_ && clip_->length > 0 ? clip_->length : 0;
    AnimatorStateInfo info;
    info.loop = clip_ && clip_->loop && length > 0;
    info.normalizedTime = length > 0 ? static_cast<float>(time_ / length) : 1.0f;
    return info.Phase();
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return controller_ && state_ >= 0 ? controller_->states()[static_cast<size_t>(state_)].name : none;
}

const std::vector<AnimationClip>& Animator::runtimeClips() const {
    static const std::vector<AnimationClip> none;
    return controller_ ? controller_->clips() : none;
}

bool Animator::TakeTriggerTransition() {
    if (triggers_.empty()) return false;
    const std::string& current = controller_->states()[static_cast<size_t>(state_)].name;
    // Transitions from any state are looked at first, then those from the current state.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : controller_->transitions()) {
            const bool fromAny = t.from.empty();
            if (pass == 0 ? !fromAny : (fromAny || t.from != current)) continue;
            auto it = std::find(triggers_.begin(), triggers_.end(), t.trigger);
            if (it == triggers_.end()) continue;
            int to = controller_->FindState(t.to);
            if (to < 0) continue;
            triggers_.erase(it);
            EnterState(to, 0);
            return true;
        }
    }
    return false;
}

void Animator::Advance(float seconds) {
    if (!controller_ || state_ < 0) return;
    TakeTriggerTransition();
    double left = seconds > 0 ? seconds : 0;
    for (int exits = 0; exits <= kMaxExitsPerUpdate; ++exits) {
        // A negative speed holds the clip: playing backwards is not supported.
        const double rate = std::max(0.0f, StateRate());
        const double from = time_;
        const double to = from + left * rate;
        const bool includeFrom = fresh_;
        fresh_ = false;
        time_ = to;
        if (!FireEvents(from, to, includeFrom)) return;

        const AnimatorState& s = controller_->states()[static_cast<size_t>(state_)];
        const double length = clip_ && clip_->length > 0 ? clip_->length : 0;
        const bool loop = clip_ && clip_->loop && length > 0;
        if (loop || s.exitTo.empty() || to < length) return;
        int next = controller_->ExitOfState(state_);
        if (next < 0) return;
        // The rest of the frame goes to the state it exits to.
        left = rate > 0 ? (to - std::max(from, length)) / rate : 0;
        EnterState(next, 0);
    }
}

bool Animator::FireEvents(double from, double to, bool includeFrom) {
    if (!clip_ || clip_->events().empty()) return true;
    const AnimationClip& clip = *clip_;
    const double length = clip.length > 0 ? clip.length : 0;
    const bool loop = clip.loop && length > 0;

    long long first = 0, last = 0;
    if (loop) {
        first = static_cast<long long>(std::floor(from / length));
        last = static_cast<long long>(std::floor(to / length));
        first = std::max(first, last - kMaxPassesPerUpdate + 1);
    }
    auto due = [&](long long pass, const AnimationEvent& e) {
        const double at = pass * length + std::clamp(static_cast<double>(e.time), 0.0, length);
        return !(at > to || at < from || (at == from && !includeFrom));
    };
    // Most frames fall between two events: nothing to hold on to then.
    bool any = false;
    for (long long pass = first; pass <= last && !any; ++pass)
        for (const AnimationEvent& e : clip.events())
            if (due(pass, e)) {
                any = true;
                break;
            }
    if (!any) return true;
    // Handlers may replace the controller or destroy this animator: hold on to both.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    const Ref<Animator> self(this);
    const uint64_t generation = generation_;
    for (long long pass = first; pass <= last; ++pass) {
        for (const AnimationEvent& e : clip.events()) {
            if (!due(pass, e)) continue;
            Dispatch(e);
            if (!self || generation_ != generation || !isActiveAndEnabled()) return false;
        }
    }
    return true;
}

namespace {

// What a component's type is to an event: a behaviour at all, and one that wants the whole event.
// Worked out once per type (a cast that fails walks the type's whole family, comparing names),
// then read from a short list: an animated object carries only a few kinds of component.
struct EventKind {
    const std::type_info* type;
    bool behaviour;
    bool receiver;
};

const EventKind& KindOf(const Component& c) {
    // Animators run on the game's thread only.
    static std::vector<EventKind> kinds;
    const std::type_info& type = typeid(c);
    for (const EventKind& k : kinds)
        if (k.type == &type) return k;
    const auto* b = dynamic_cast<const Behaviour*>(&c);
    kinds.push_back(EventKind{&type, b != nullptr, b && dynamic_cast<const AnimationEventReceiver*>(b)});
    return kinds.back();
}

void Deliver(Behaviour& b, bool receiver, const AnimationEvent& event) {
    if (receiver)
        dynamic_cast<AnimationEventReceiver&>(b).ReceiveAnimationEvent(event);
    else
        b.OnAnimationEvent(event.functionName);
}

}  // namespace

void Animator::Dispatch(const AnimationEvent& event) {
    GameObject* owner = gameObject();
    if (!owner) return;
    // The receivers are taken before any is called (a handler may add or remove behaviours). The
    // first is called before anything else can run, so it needs no handle; the others wait in one
    // list that serves every event without allocating (a handler that drives another animator by
    // hand adds its own above these and takes them off again).
    static std::vector<Ref<Behaviour>> stack;
    const size_t base = stack.size();
    Behaviour* first = nullptr;
    bool firstReceives = false;
    for (const auto& c : owner->components()) {
        const EventKind& kind = KindOf(*c);
        if (!kind.behaviour || c.get() == this) continue;
        auto* b = static_cast<Behaviour*>(c.get());
        if (!first) {
            first = b;
            firstReceives = kind.receiver;
        } else {
            stack.emplace_back(b);
        }
    }
    if (!first) return;
    const size_t end = stack.size();
    if (first->isActiveAndEnabled()) Deliver(*first, firstReceives, event);
    for (size_t i = base; i < end; ++i) {
        Behaviour* b = stack[i].get();
        if (b && b->isActiveAndEnabled()) Deliver(*b, KindOf(*b).receiver, event);
    }
    stack.resize(base);
}

}  // namespace Engine

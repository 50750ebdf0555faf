/*
 * Builds the designer data through calls that each return the controller, so they can be chained,
 * and looks states and clips up by a linear search over names. Adding a clip or a state rebuilds
 * index tables that run parallel to the states, so the two kinds can be added in any order.
 * Transitions and the default state stay plain names that are not checked when set. Problems is
 * the step that resolves those names and reports what does not match, so call it once the data is
 * complete.
 */
#include "engine/anim/AnimatorController.h"

#include <set>

namespace Engine {

namespace {

// Overwrites the value in place when the name is known and appends otherwise, so the list keeps
// the order of first declaration. Declaring "x" as 1 and then as 2 leaves one entry holding 2.
template <class T>
void Upsert(std::vector<std::pair<std::string, T>>& list, std::string name, T value) {
    for (auto& [n, v] : list)
        if (n == name) {
            v = value;
            return;
        }
    list.emplace_back(std::move(name), value);
}

}  // namespace

AnimatorController& AnimatorController::AddClip(AnimationClip clip) {
    clips_.push_back(std::move(clip));
    // An earlier state may already name this clip; reindexing turns its -1 into the clip's index.
    IndexStates();
    return *this;
}

AnimatorController& AnimatorController::AddState(AnimatorState state) {
    states_.push_back(std::move(state));
    IndexStates();
    return *this;
}

// Rebuilds both tables from nothing, one entry per state in the order of states_. With the single
// clip "a", a state "s" playing "a" and a state "t" playing "b" with exit "s", stateClips_ becomes
// {0, -1} and stateExits_ {-1, 0}.
void AnimatorController::IndexStates() {
    stateClips_.clear();
    stateExits_.clear();
    for (const AnimatorState& s : states_) {
        stateClips_.push_back(FindClip(s.clip));
        // An empty exit is answered without a search, so it cannot match a state whose own name is
        // empty.
        stateExits_.push_back(s.exitTo.empty() ? -1 : FindState(s.exitTo));
    }
}

AnimatorController& AnimatorController::AddState(std::string state, std::string clip,
                                                 std::string speedParameter) {
    AnimatorState s;
    s.name = std::move(state);
    s.clip = std::move(clip);
    s.speedParameter = std::move(speedParameter);
    return AddState(std::move(s));
}

// Both state names are kept as text, so a transition may be added before the states it joins.
AnimatorController& AnimatorController::AddTransition(std::string from, std::string to, std::string trigger) {
    transitions_.push_back({std::move(from), std::move(to), std::move(trigger)});
    return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(std::string to, std::string trigger) {
    return AddTransition("", std::move(to), std::move(trigger));
}

AnimatorController& AnimatorController::SetDefaultState(std::string state) {
    defaultState_ = std::move(state);
    return *this;
}

AnimatorController& AnimatorController::DeclareFloat(std::string parameter, float value) {
    Upsert(floats_, std::move(parameter), value);
    return *this;
}

AnimatorController& AnimatorController::DeclareInteger(std::string parameter, int value) {
    Upsert(integers_, std::move(parameter), value);
    return *this;
}

AnimatorController& AnimatorController::DeclareBool(std::string parameter, bool value) {
    Upsert(bools_, std::move(parameter), value);
    return *this;
}

// A name set explicitly is returned even when no state carries it. The static string gives the
// returned reference something lasting to bind to when there are no states. A reference to the
// first state's name holds only until the next AddState, which may move the states.
const std::string& AnimatorController::defaultState() const {
    static const std::string none;
    if (!defaultState_.empty()) return defaultState_;
    return states_.empty() ? none : states_.front().name;
}

int AnimatorController::FindState(const std::string& state) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == state) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindClip(const std::string& clip) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == clip) return static_cast<int>(i);
    return -1;
}

// Checks everything instead of stopping at the first fault. A name listed three times gives two
// lines, one for each repeat.
std::vector<std::string> AnimatorController::Problems() const {
    std::vector<std::string> out;
    const std::string who = "animator controller '" + name + "': ";
    if (states_.empty()) out.push_back(who + "has no states");
    std::set<std::string> seen;
    for (const auto& c : clips_)
        if (!seen.insert(c.name).second) out.push_back(who + "clip '" + c.name + "' is listed twice");
    // Clips and states are separate namespaces: emptying the set lets a state share its clip's
    // name.
    seen.clear();
    for (const auto& s : states_) {
        if (!seen.insert(s.name).second) out.push_back(who + "state '" + s.name + "' is listed twice");
        if (FindClip(s.clip) < 0)
            out.push_back(who + "state '" + s.name + "' plays missing clip '" + s.clip + "'");
        if (!s.exitTo.empty() && FindState(s.exitTo) < 0)
            out.push_back(who + "state '" + s.name + "' exits to missing state '" + s.exitTo + "'");
    }
    if (!defaultState_.empty() && FindState(defaultState_) < 0)
        out.push_back(who + "default state '" + defaultState_ + "' is missing");
    for (const auto& t : transitions_) {
        if (!t.from.empty() && FindState(t.from) < 0)
            out.push_back(who + "transition on '" + t.trigger + "' leaves missing state '" + t.from + "'");
        if (FindState(t.to) < 0)
            out.push_back(who + "transition on '" + t.trigger + "' goes to missing state '" + t.to + "'");
        if (t.trigger.empty()) out.push_back(who + "transition to '" + t.to + "' has no trigger");
    }
    return out;
}

}  // namespace Engine

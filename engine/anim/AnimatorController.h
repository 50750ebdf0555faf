#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Engine {

struct AnimatorState {
    std::string name;
    std::string clip;            // name of one of the controller's clips
    float speed = 1;             // the state's own speed
    std::string speedParameter;  // float parameter multiplying the speed; empty for none
    std::string exitTo;          // state entered when a non-looping clip ends; empty holds the last frame
};

// Taken at the next animator update when `trigger` is set and the animator is in `from`
// (any state when `from` is empty). Taking it consumes the trigger.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
};

// The designer data of an animator: clips, states, trigger transitions, the default state and
// parameter defaults. Built once and shared by every animator that uses it (and their clones).
class AnimatorController {
public:
    std::string name;

    AnimatorController& AddClip(AnimationClip clip);
    // The first state added is the default one unless SetDefaultState says otherwise.
    AnimatorController& AddState(AnimatorState state);
    AnimatorController& AddState(std::string state, std::string clip, std::string speedParameter = "");
    AnimatorController& AddTransition(std::string from, std::string to, std::string trigger);
    AnimatorController& AddAnyStateTransition(std::string to, std::string trigger);
    AnimatorController& SetDefaultState(std::string state);
    // Starting values of parameters. A state's speed parameter that is not declared starts at 1.
    AnimatorController& DeclareFloat(std::string parameter, float value);
    AnimatorController& DeclareInteger(std::string parameter, int value);
    AnimatorController& DeclareBool(std::string parameter, bool value);

    const std::vector<AnimationClip>& clips() const { return clips_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::string& defaultState() const;
    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }
    const std::vector<std::pair<std::string, int>>& integers() const { return integers_; }
    const std::vector<std::pair<std::string, bool>>& bools() const { return bools_; }

    // Index of the first state or clip with that name, -1 when there is none.
    int FindState(const std::string& state) const;
    int FindClip(const std::string& clip) const;
    // FindClip of state `index`'s clip and FindState of its exit, worked out as the data is built
    // (-1 for none), so that entering a state compares no names.
    int ClipOfState(int index) const { return stateClips_[static_cast<size_t>(index)]; }
    int ExitOfState(int index) const { return stateExits_[static_cast<size_t>(index)]; }

    // What is wrong with the data, one line each (empty when it is sound): no states, a state
    // naming a missing clip, duplicate names, transitions or exits to missing states.
    std::vector<std::string> Problems() const;

private:
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, int>> integers_;
    std::vector<std::pair<std::string, bool>> bools_;
    std::vector<int> stateClips_;
    std::vector<int> stateExits_;
    void IndexStates();
};

}  // namespace Engine

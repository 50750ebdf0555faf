#pragma once
#include <string>

namespace Engine {

// A named mark on a clip. When playback crosses `time` (seconds into the clip), the behaviours on
// the animator's object hear `functionName`, with the optional arguments for those that want them.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
};

// A behaviour that wants the whole event (arguments included) implements this. It then gets
// ReceiveAnimationEvent instead of Behaviour::OnAnimationEvent(name).
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void ReceiveAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace Engine

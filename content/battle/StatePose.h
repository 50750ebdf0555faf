#pragma once
// Gives a clip without poses its motion: while the animator plays `state`, `part` moves from its
// rest pose toward the reach pose by the clip's phase, out and back (a grab, a press) or out and
// staying there (a door).
#include <string>

#include "engine/anim/Animator.h"
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Vexlore::Content {

class StatePose : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> animator;
    std::string state;
    Engine::Ref<Engine::Transform> part;
    Engine::Vec3 restPosition{0, 0, 0}, reachPosition{0, 0, 0};
    Engine::Vec3 restEuler{0, 0, 0}, reachEuler{0, 0, 0};
    bool hold = false;  // stays at the reach pose once the clip is through

    void LateUpdate() override;
    void OnCloned(const Engine::CloneMap& map) override {
        map.Remap(animator);
        map.Remap(part);
    }
    // 0 at rest, 1 at the reach pose.
    float Reach() const;
};

}  // namespace Vexlore::Content

/*
 * Poses one part afresh on each late update, blending rest and reach by a weight taken from the
 * animator's state; outside that state the part rests.
 */
#include "content/battle/StatePose.h"

#include <cmath>

#include "engine/core/EulerAngles.h"

namespace Vexlore::Content {

float StatePose::Reach() const {
    const Engine::Animator* a = animator.get();
    if (!a || a->currentStateName() != state) return 0;
    const float phase = a->GetCurrentStateInfo().Phase();
    // Without hold, phase 0.5 gives sin(pi / 2) = 1, the full reach, and phase 1 brings it back to
    // 0.
    return hold ? phase : std::sin(phase * 3.14159265f);
}

void StatePose::LateUpdate() {
    Engine::Transform* t = part.get();
    if (!t) return;
    const float k = Reach();
    t->SetLocalPosition(restPosition + (reachPosition - restPosition) * k);
    t->SetLocalRotation(Engine::Euler(restEuler + (reachEuler - restEuler) * k));
}

}  // namespace Vexlore::Content

#pragma once
#include "game/core/navigation/PopupAnimation.h"

namespace Vexlore {

// Pops the popup in from nothing with a little overshoot, and shrinks it away again.
class PopupPoppingAnimation : public PopupAnimation {
public:
    float duration = 0.3f;

    void AnimateIn() override;
    void AnimateOut() override;
};

}  // namespace Vexlore

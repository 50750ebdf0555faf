#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {

// Sizes its rectangle to what the layout group on the same object asks for (a scroll view's
// content grows with its rows).
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Engine-internal: the widget pass calls it before the group places the children.
    void Apply();
};

}  // namespace Engine

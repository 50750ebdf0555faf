#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {

// Tells layout groups how to treat one child. A negative preferred size means "its own size".
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

}  // namespace Engine

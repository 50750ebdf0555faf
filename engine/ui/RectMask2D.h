#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {

// Clips everything below it to its rectangle (on screen): parts outside are not drawn and do not
// catch the pointer. A scroll view's viewport carries one.
class RectMask2D : public Behaviour {};

}  // namespace Engine

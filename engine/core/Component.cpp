/*
 * Gives Component's virtual destructor its out-of-line definition.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace Engine {

Component::~Component() = default;

}  // namespace Engine

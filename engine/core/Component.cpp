#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

}  // namespace Engine

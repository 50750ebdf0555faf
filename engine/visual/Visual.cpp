#include "engine/visual/Visual.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/visual/VisualRegistry.h"

namespace Engine {

Visual::~Visual() {
    // Normally OnDisable has unlisted it; this covers a world torn down around it.
    if (slot_ >= 0 && gameObject()) {
        if (auto* reg = gameObject()->world().FindExtension<VisualRegistry>()) reg->Remove(*this);
    }
}

void Visual::OnEnable() {
    gameObject()->world().Extension<VisualRegistry>().Add(*this);
}

void Visual::OnDisable() {
    if (auto* reg = gameObject()->world().FindExtension<VisualRegistry>()) reg->Remove(*this);
}

}  // namespace Engine

#include "game/battle/hud/FixedGlobalScale.h"

#include "engine/core/Transform.h"

namespace Vexlore {

void FixedGlobalScale::Update() {
    Engine::Transform& t = transform();
    const Engine::Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Engine::Vec3(1, 1, 1);
    if (glm::dot(parentScale - lastParentScale, parentScale - lastParentScale) < 1e-10f) return;
    Engine::Vec3 local = t.localScale();
    // An axis the parent has flattened to zero cannot be made up for; it keeps its last value.
    for (int i = 0; i < 3; ++i)
        if (parentScale[i] != 0) local[i] = globalScale[i] / parentScale[i];
    t.SetLocalScale(local);
    lastParentScale = parentScale;
}

}  // namespace Vexlore

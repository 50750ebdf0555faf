#include "engine/visual/TrailRenderer.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"

namespace Engine {

void TrailRenderer::Record(float dt) {
    for (size_t i = 0, n = points_.size(); i < n; ++i) points_.At(i).age += dt;
    while (!points_.empty() && points_.front().age > time) points_.pop_front();
    if (!emitting || !gameObject()) return;
    const Vec3 here = transform().position();
    if (!points_.empty() && glm::distance(points_.back().position, here) < minVertexDistance) {
        // Still close to the newest sample: move it instead of piling points up.
        points_.back().position = here;
        points_.back().age = 0;
        return;
    }
    points_.push_back({here, 0});
}

void TrailRenderer::OnDisable() {
    points_.clear();
    Visual::OnDisable();
}

}  // namespace Engine

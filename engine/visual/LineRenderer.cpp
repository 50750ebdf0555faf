/*
 * Turns the stored points into a fresh world-space polyline, closed by repeating the first point.
 */
#include "engine/visual/LineRenderer.h"

#include "engine/core/Transform.h"

namespace Engine {

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> out;
    out.reserve(points.size() + (loop ? 1 : 0));
    for (const Vec3& p : points)
        out.push_back(useWorldSpace || !gameObject() ? p : transform().TransformPoint(p));
    // Two points would only retrace their one segment, so closing starts at three.
    if (loop && points.size() > 2) out.push_back(out.front());
    return out;
}

}  // namespace Engine

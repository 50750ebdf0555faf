#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/visual/Visual.h"

namespace Engine {

// A flat strip through points, turned toward the camera: aim lines, range rings, rays.
// Points are in world space, or in the object's space with `useWorldSpace` off.
class LineRenderer : public Visual {
public:
    LineRenderer() : Visual(VisualKind::Line) {}

    std::vector<Vec3> points;
    float width = 0.1f;
    Color color{1, 1, 1, 1};
    bool useWorldSpace = true;
    bool loop = false;  // joins the last point back to the first

    void SetPositions(std::vector<Vec3> p) { points = std::move(p); }
    int positionCount() const { return static_cast<int>(points.size()); }
    // The points in world space.
    std::vector<Vec3> WorldPoints() const;
};

}  // namespace Engine

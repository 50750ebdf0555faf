#pragma once
#include "engine/base/Math.h"
#include "engine/base/Prefetch.h"
#include "engine/visual/TrailPoints.h"
#include "engine/visual/Visual.h"

namespace Engine {

// A fading ribbon behind a moving object (bullets, thrown spells): the object's positions of the
// last `time` seconds, sampled at the end of each frame while `emitting`.
class TrailRenderer : public Visual {
public:
    using Point = TrailPoint;

    TrailRenderer() : Visual(VisualKind::Trail) {}
    // A copy starts with no points of its own.
    TrailRenderer(const TrailRenderer& other)
        : Visual(other),
          time(other.time),
          width(other.width),
          endWidth(other.endWidth),
          color(other.color),
          endColor(other.endColor),
          minVertexDistance(other.minVertexDistance),
          emitting(other.emitting),
          unscaledTime(other.unscaledTime) {}

    float time = 0.3f;
    float width = 0.15f;
    float endWidth = 0;
    Color color{1, 1, 1, 0.8f};
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.05f;
    bool emitting = true;
    bool unscaledTime = false;

    // Drops every point (a pooled bullet fired again must not streak from where it was).
    void Clear() { points_.clear(); }
    // Newest last.
    const TrailPoints& points() const { return points_; }

    // One sample; called by the world at the end of each frame.
    void Record(float dt);
    // Hints for walks over many trails: start loading the trail, then its oldest points.
    void PrefetchSelf() const { Prefetch(this, sizeof(TrailRenderer)); }
    void PrefetchPoints() const { points_.PrefetchOutside(); }

    void OnDisable() override;

private:
    TrailPoints points_;
};

}  // namespace Engine

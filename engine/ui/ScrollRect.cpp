/*
 * Measures content and viewport in the viewport's local space and moves the content by differences
 * found there. Bounds supplies both rectangles, Offset tells how far a planned move would leave a
 * gap, and MoveContent converts the result to the content's parent space. Drag handlers place the
 * content directly; LateUpdate estimates velocity_ while dragging_ is set, and afterwards uses it
 * to glide or springs the content back. prevContent_ links one frame's measurement to the next,
 * and NotifyIfMoved reports changes after a move.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
// How far an elastic drag stretches for an overshoot, given the viewport size.
float RubberDelta(float overStretching, float viewSize) {
    // Avoids dividing by zero below. The curve flattens towards the view size: an overshoot of 100
    // in a view of 100 stretches by about 35.5.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return RectTransform::Of(*gameObject());
}

bool ScrollRect::Bounds(Rect& view, Rect& contentBounds) const {
    RectTransform* v = View();
    RectTransform* c = content.get();
    if (!v || !c) return false;
    view = v->rect();
    // Going through world corners takes the content's own scale and rotation into account.
    const auto corners = c->GetWorldCorners();
    Vec2 lo(1e30f), hi(-1e30f);
    bool ok = true;
    for (const Vec3& w : corners) {
        Vec2 local;
        if (!v->ScreenPointToLocal(Vec2(w), local)) ok = false;
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    if (!ok) return false;
    // Content smaller than the view is treated as view-sized around its pivot.
    const Vec2 pivot = c->pivot();
    for (int i = 0; i < 2; ++i) {
        const float excess = view.size()[i] - (hi[i] - lo[i]);
        // The missing length is shared out by pivot. A view 300 high with content 200 high and
        // pivot y 1 extends the low side by 100, which holds the content at the top.
        if (excess > 0) {
            lo[i] -= excess * pivot[i];
            hi[i] += excess * (1 - pivot[i]);
        }
    }
    contentBounds = Rect::MinMax(lo, hi);
    return true;
}

Vec2 ScrollRect::Offset(Vec2 delta) const {
    Rect view, cb;
    Vec2 offset(0, 0);
    if (movementType == MovementType::Unrestricted || !Bounds(view, cb)) return offset;
    const bool axes[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!axes[i]) continue;
        const float lo = cb.min()[i] + delta[i], hi = cb.max()[i] + delta[i];
        // Bounds has made the content at least as long as the view, so a gap can be open at one
        // end only. View 0 to 100 with content 10 to 300 gives -10; content -250 to 80 gives 20.
        // The small tolerance ignores rounding residue.
        if (lo > view.min()[i] + 0.001f)
            offset[i] = view.min()[i] - lo;
        else if (hi < view.max()[i] - 0.001f)
            offset[i] = view.max()[i] - hi;
    }
    return offset;
}

void ScrollRect::MoveContent(Vec2 viewDelta) {
    RectTransform* v = View();
    RectTransform* c = content.get();
    if (!v || !c || viewDelta == Vec2(0, 0)) return;
    // Viewport space to the content's parent space.
    const Transform& vt = v->transform();
    const Transform* parent = c->transform().parent();
    // Converting two points and subtracting them cancels the translation, leaving just rotation
    // and scale to act on the movement.
    const Vec3 a = vt.TransformPoint(Vec3(0, 0, 0)), b = vt.TransformPoint(Vec3(viewDelta, 0));
    Vec2 d = Vec2(b - a);
    if (parent) d = Vec2(parent->InverseTransformPoint(b) - parent->InverseTransformPoint(a));
    c->SetAnchoredPosition(c->anchoredPosition() + d);
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect view, cb;
    if (!Bounds(view, cb)) return Vec2(0, 0);
    Vec2 n;
    for (int i = 0; i < 2; ++i) {
        const float hidden = cb.size()[i] - view.size()[i];
        // With nothing hidden the ratio would divide by about zero, so the answer is 1 or 0
        // depending on whether the content is displaced to the low side.
        if (hidden <= 0.001f)
            n[i] = view.min()[i] > cb.min()[i] + 0.001f ? 1.0f : 0.0f;
        else
            n[i] = (view.min()[i] - cb.min()[i]) / hidden;
    }
    return n;
}

void ScrollRect::SetAxisNormalized(int axis, float value) {
    Rect view, cb;
    if (!Bounds(view, cb)) return;
    const float hidden = cb.size()[axis] - view.size()[axis];
    if (hidden <= 0) return;
    Vec2 delta(0, 0);
    // Value 0 aligns the low edges and 1 the high ones. For view 0 to 100 and content 300 long,
    // value 1 puts the content's low edge at -200.
    delta[axis] = (view.min()[axis] - value * hidden) - cb.min()[axis];
    MoveContent(delta);
    // Otherwise leftover inertia would carry the content away from the position just set.
    velocity_[axis] = 0;
}

void ScrollRect::SetNormalizedPosition(Vec2 v) {
    // Each axis measures the bounds afresh, so the second call sees the first one's move.
    // Listeners are notified once, after both.
    SetAxisNormalized(0, v.x);
    SetAxisNormalized(1, v.y);
    NotifyIfMoved();
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetAxisNormalized(0, v);
    NotifyIfMoved();
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetAxisNormalized(1, v);
    NotifyIfMoved();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Stops a glide before any drag has begun.
    velocity_ = Vec2(0, 0);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* v = View();
    Rect view, cb;
    // From the press, not from where the drag threshold was passed, so the content stays under the finger.
    if (!v || !Bounds(view, cb) || !v->ScreenPointToLocal(data.pressPosition, pointerStart_)) return;
    contentStart_ = prevContent_ = cb.min();
    velocity_ = Vec2(0, 0);
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* v = View();
    Vec2 local;
    Rect view, cb;
    if (!dragging_ || !v || !v->ScreenPointToLocal(data.position, local) || !Bounds(view, cb)) return;
    // Worked out from the drag's start rather than from the last event, so the elastic reduction
    // below does not build up from one event to the next.
    Vec2 target = contentStart_ + (local - pointerStart_);
    // A locked axis aims at where the content already is, so its delta is zero.
    if (!horizontal) target.x = cb.min().x;
    if (!vertical) target.y = cb.min().y;
    Vec2 delta = target - cb.min();
    const Vec2 offset = Offset(delta);
    if (movementType == MovementType::Clamped) {
        delta += offset;
    } else if (movementType == MovementType::Elastic) {
        // Replaces the full gap with its stretched length: in a view of 100, a drag that would
        // open a gap of 100 opens about 35.5.
        for (int i = 0; i < 2; ++i)
            if (offset[i] != 0) delta[i] += offset[i] - RubberDelta(offset[i], view.size()[i]);
    }
    MoveContent(delta);
    NotifyIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    // OnDrag ignores events until OnBeginDrag sets this again, so an interrupted drag does not
    // resume.
    dragging_ = false;
    velocity_ = Vec2(0, 0);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    Rect view, cb;
    if (dt <= 0 || !Bounds(view, cb)) return;
    if (!dragging_) {
        const Vec2 offset = Offset(Vec2(0, 0));
        Vec2 delta(0, 0);
        for (int i = 0; i < 2; ++i) {
            if (movementType == MovementType::Elastic && offset[i] != 0) {
                // Spring back: close most of the gap within about `elasticity` seconds.
                const float k = 1 - std::exp(-dt * 4 / std::max(elasticity, 0.01f));
                float step = offset[i] * k;
                // The exponential approach would only creep towards the end, so the last half unit
                // is closed at once. With elasticity 0.1 and a 0.05 second frame, a gap of 40
                // closes by about 34.6.
                if (std::fabs(offset[i] - step) < 0.5f) step = offset[i];
                delta[i] = step;
                velocity_[i] = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135,
                // half a second leaves about 0.37 of the speed.
                velocity_[i] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[i]) < 1) velocity_[i] = 0;
                delta[i] = velocity_[i] * dt;
            } else {
                velocity_[i] = 0;
            }
        }
        if (!horizontal) delta.x = velocity_.x = 0;
        if (!vertical) delta.y = velocity_.y = 0;
        if (movementType == MovementType::Clamped) {
            // Tests the position after the glide step, so the content stops exactly at the end and
            // loses its speed there.
            const Vec2 fix = Offset(delta);
            for (int i = 0; i < 2; ++i)
                if (fix[i] != 0) velocity_[i] = 0;
            delta += fix;
        }
        MoveContent(delta);
    } else if (inertia) {
        // Dragged this frame (in the input stage): follow the finger's speed, smoothed.
        const Vec2 frameVelocity = (cb.min() - prevContent_) / dt;
        // The weight grows with frame time, 0.2 for 0.02 seconds, and is capped at 1 so that a
        // long frame cannot overshoot the measured speed.
        velocity_ = glm::mix(velocity_, frameVelocity, std::min(dt * 10, 1.0f));
    }
    Rect v2, after;
    // Measured again after the move, so the next frame's velocity counts only what happens from
    // here on.
    if (Bounds(v2, after)) prevContent_ = after.min();
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    const Vec2 n = normalizedPosition();
    if (n == lastNormalized_) return;
    // (-1, -1) stands for no position recorded yet; the first real one is stored without telling
    // listeners.
    const bool first = lastNormalized_ == Vec2(-1, -1);
    lastNormalized_ = n;
    if (!first) onValueChanged.Invoke(n);
}

void ScrollRect::OnCloned(const CloneMap& map) {
    // A copy made in mid-drag or mid-glide starts at rest.
    dragging_ = false;
    velocity_ = Vec2(0, 0);
    map.Remap(content);
    map.Remap(viewport);
    onValueChanged.Remap(map);
}

}  // namespace Engine

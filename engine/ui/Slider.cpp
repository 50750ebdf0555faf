/*
 * Keeps a number inside a range and maps it both ways: to anchors for the fill and the handle, and
 * from a pointer position back to a number. Presses and drags go through SetFromPointer and
 * SetNormalizedValue to Set, which stores the value, moves the visuals and then calls the
 * listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

float Slider::Clamp(float v) const {
    // std::clamp needs lo <= hi, so a range given backwards is sorted first. NaN and both
    // infinities become the lower bound.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(std::isfinite(v) ? v : lo, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const {
    return Clamp(value_);
}
void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it reads as 0. A backwards range still works: from
    // 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    if (maxValue == minValue) return 0;
    return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::Set(float v, bool notify) {
    // Compared as clamped, so setting 5 on a 0 to 1 slider already at 1 calls nobody. The visuals
    // move before the event, so listeners find the slider in its new state.
    const float before = value();
    value_ = Clamp(v);
    UpdateVisuals();
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vec2 lo(0, 0), hi(1, 1);
        // At t = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed; across the other axis it
        // keeps the full 0 to 1.
        if (reversed)
            lo[axis] = 1 - t;
        else
            hi[axis] = t;
        // This runs in every LateUpdate, so the anchors are written only when they differ.
        if (fill->anchorMin() != lo || fill->anchorMax() != hi) fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 lo(0, 0), hi(1, 1);
        lo[axis] = hi[axis] = reversed ? 1 - t : t;
        if (handle->anchorMin() != lo || handle->anchorMax() != hi) handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    RectTransform* track = nullptr;
    // The parent is measured because the fill's own size follows the value. The handle's parent
    // serves when the fill gives none.
    if (RectTransform* f = fillRect.get()) track = f->parentRect();
    if (!track)
        if (RectTransform* h = handleRect.get()) track = h->parentRect();
    Vec2 local;
    if (!track || !track->ScreenPointToLocal(screen, local)) return;
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const Rect r = track->rect();
    if (r.size()[axis] <= 0) return;
    // The local rectangle need not start at 0: with min -100 and size 200, a pointer at 50 gives
    // 0.75, or 0.25 reversed. A pointer past either end is clamped by SetNormalizedValue.
    float t = (local[axis] - r.min()[axis]) / r.size()[axis];
    if (reversed) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::Awake() {
    Selectable::Awake();
    // Brings the stored value into range without calling listeners.
    value_ = Clamp(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

// The range may change through the public fields; keep the fill in step.
void Slider::LateUpdate() {
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    map.Remap(fillRect);
    map.Remap(handleRect);
    onValueChanged.Remap(map);
}

}  // namespace Engine

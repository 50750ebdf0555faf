#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class RectTransform;

// A value between minValue and maxValue shown by a fill rectangle (its anchors stretched to the
// value's fraction of its parent) and a handle (anchored at that fraction). Pressing or dragging
// inside the fill's (or handle's) parent sets the value there while interactable.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    // Clamped to the current range (and rounded with wholeNumbers).
    float value() const;
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData&) override {}
    void OnCloned(const CloneMap& map) override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);

    float value_ = 0;
};

}  // namespace Engine

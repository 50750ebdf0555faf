#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class RectTransform;

// A scroll view: dragging moves `content` inside `viewport` (its own rectangle when empty) along
// the allowed axes. Clamped keeps the content covering the viewport, Elastic lets it stretch past
// the ends and springs back, Unrestricted lets it go anywhere. After a drag it glides on and slows
// down (inertia). Normalized positions run 0..1: 0 is the left and bottom, 1 the right and top
// ("scroll to the top" is verticalNormalizedPosition 1). Content smaller than the viewport stays
// where its pivot puts it. Runs on unscaled time, so it scrolls while the game is paused.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back, about
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity left after one second
    UiEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vec2(0, 0); }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    RectTransform* View() const;
    // Bounds of the viewport and of the content in the viewport's local space.
    bool Bounds(Rect& view, Rect& contentBounds) const;
    // How far the content must move (in viewport space) to cover the viewport, if moved by delta.
    Vec2 Offset(Vec2 delta) const;
    void MoveContent(Vec2 viewDelta);
    void SetAxisNormalized(int axis, float v);
    void NotifyIfMoved();

    bool dragging_ = false;
    Vec2 velocity_{0, 0};
    Vec2 pointerStart_{0, 0};  // viewport space
    Vec2 contentStart_{0, 0};  // content's position in viewport space at the drag start
    Vec2 prevContent_{0, 0};   // content's position at the end of the last frame
    Vec2 lastNormalized_{-1, -1};
};

}  // namespace Engine

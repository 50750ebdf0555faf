#pragma once
#include <array>
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace Engine {

class GameObject;

// The rectangle of a widget, attached next to its Transform. The Transform stays the truth for
// where the widget is: its local position is the pivot's position in the parent's rectangle
// (relative to the parent's pivot), and rotation and scale are the Transform's. The anchored
// position is the pivot's offset from the anchor reference point; setting it moves the Transform.
// When the parent's rectangle changes size the anchored position is kept and the Transform moves;
// when something else moves the Transform (a tween, SetPosition) the anchored position follows.
// After a move to another parent the Transform's local position is kept; an instantiated copy
// keeps its anchored position. Under an overlay canvas world units are screen pixels.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // The rectangle of `object`, or null; Require adds one when missing.
    static RectTransform* Of(const GameObject& object);
    static RectTransform& Require(GameObject& object);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    // Edges relative to the anchors (lower-left and upper-right).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Makes the rectangle `size` long on one axis whatever its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors, pivot, size and position in one go.
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);
    // Fills the parent, with the given insets on the lower-left and upper-right.
    void Stretch(Vec2 insetMin = Vec2(0, 0), Vec2 insetMax = Vec2(0, 0));

    // In local space, relative to the pivot.
    Rect rect() const;
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> GetLocalCorners() const;
    std::array<Vec3, 4> GetWorldCorners() const;
    // The corners' bounding box in screen pixels (overlay canvases) and the rectangle's centre.
    Rect ScreenRect() const;
    Vec2 ScreenCenter() const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // Corners for a known local-to-world matrix, without catching up (the widget walk carries the
    // matrices down a tree that was just laid out).
    std::array<Vec3, 4> WorldCornersFor(const Mat4& localToWorld) const;
    static Rect BoundsOf(const std::array<Vec3, 4>& corners);
    static bool QuadContains(const std::array<Vec3, 4>& corners, Vec2 point);
    // The screen point in this rectangle's local space; false when the rectangle is squashed flat.
    bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;

    // The rectangle of the parent object, if it has one.
    RectTransform* parentRect() const;

    // Catches up with Transform moves and parent resizes (the widget pass calls this every frame;
    // the getters and world queries do it for the chain they read).
    void Refresh() const;
    void RefreshChildren() const;
    void OnCloned(const CloneMap& map) override;
    // Set by a Canvas on its object, so other rectangles need not look for one.
    void MarkCanvas() { mayHaveCanvas_ = true; }

private:
    Vec2 AnchorReference() const;
    bool DrivenByCanvas() const;
    void Place() const;
    void RefreshChain() const;
    void Changed();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchored_{0, 0};
    mutable Vec2 lastLocal_{0, 0};
    mutable Vec2 lastRef_{0, 0};
    mutable uint64_t lastParent_ = 0;
    mutable bool synced_ = false;
    mutable bool keepAnchored_ = false;
    bool mayHaveCanvas_ = false;
    // The parent's rectangle, found once per parent (never cached when the parent has none).
    mutable uint64_t parentRectOf_ = 0;
    mutable Ref<RectTransform> parentRect_;
};

}  // namespace Engine

/*
 * Keeps a widget's anchored position and its Transform's local position in agreement. Refresh
 * compares the Transform with what Place last wrote to decide which side changed, and Place then
 * writes anchor reference plus anchored position back. The setters call Refresh before they touch
 * a field, so a move made elsewhere is taken in instead of overwritten. Sizes are not stored:
 * rect() works them out from the parents on each call. World queries first refresh the chain of
 * parent rectangles, since the matrix they read depends on those positions.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Engine {

RectTransform* RectTransform::Of(const GameObject& object) {
    return object.GetComponent<RectTransform>();
}

RectTransform& RectTransform::Require(GameObject& object) {
    if (RectTransform* rt = Of(object)) return *rt;
    return *object.AddComponent<RectTransform>();
}

// The cache is keyed by the parent's instance id, so a new parent causes a fresh lookup. A failed
// lookup is not remembered, so a rectangle added to the parent later is still found.
RectTransform* RectTransform::parentRect() const {
    const Transform* p = transform().parent();
    if (!p) return nullptr;
    const uint64_t id = p->gameObject()->instanceId();
    if (id == parentRectOf_)
        if (RectTransform* cached = parentRect_.get()) return cached;
    RectTransform* found = Of(*p->gameObject());
    if (found) {
        parentRectOf_ = id;
        parentRect_ = found;
    }
    return found;
}

// The flag spares ordinary rectangles a component lookup on this frequent check. A nested canvas
// is not a root canvas and is laid out like any other widget.
bool RectTransform::DrivenByCanvas() const {
    if (!mayHaveCanvas_) return false;
    const Canvas* c = GetComponent<Canvas>();
    return c && c->isRootCanvas();
}

Rect RectTransform::rect() const {
    Vec2 size = sizeDelta_;
    // The anchors' span takes its share of the parent and sizeDelta adds to it: parent width 800,
    // anchors 0.25 to 0.75 and sizeDelta 20 give 420. Under a root canvas sizeDelta is the whole
    // size.
    if (!DrivenByCanvas())
        if (const RectTransform* p = parentRect()) size += p->rect().size() * (anchorMax_ - anchorMin_);
    const Vec2 min = -pivot_ * size;
    return Rect{min.x, min.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (!p) return Vec2(0, 0);
    const Rect pr = p->rect();
    // The pivot picks a point between the two anchors. With anchors 0 and 1, pivot 0.25 and a
    // parent running from -400 to 400, the reference is -200.
    const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.min() + pr.size() * anchor;
}

void RectTransform::Refresh() const {
    if (!gameObject() || DrivenByCanvas()) return;
    const Transform* parent = transform().parent();
    const uint64_t pid = parent ? parent->gameObject()->instanceId() : 0;
    const Vec2 local = Vec2(transform().localPosition());
    const Vec2 ref = AnchorReference();
    // keepAnchored_ skips both recalculations below, so a copy holds its anchored position
    // although its parent or local position differs.
    if (!synced_ || (pid != lastParent_ && !keepAnchored_)) {
        anchored_ = local - ref;  // first look, or a new parent: where the Transform stands counts
    } else if (!keepAnchored_ && local != lastLocal_) {
        // Measured from the old reference, so a parent resize in the same interval is not mistaken
        // for part of the move. Placed at 120 (reference 100, anchored 20) and moved to 150, it
        // gets anchored 50; if the reference is now 200, Place puts it at 250.
        anchored_ = local - lastRef_;  // moved by someone else since we last placed it
    }
    synced_ = true;
    keepAnchored_ = false;
    lastParent_ = pid;
    Place();
}

void RectTransform::Place() const {
    if (DrivenByCanvas()) return;  // the canvas puts itself over the screen
    const Vec2 ref = AnchorReference();
    const Vec2 want = ref + anchored_;
    const Vec3 lp = transform().localPosition();
    // Writes only on a real difference, and keeps the depth.
    if (Vec2(lp) != want) transform().SetLocalPosition(Vec3(want, lp.z));
    // Recorded even when nothing was written, because the next Refresh compares against exactly
    // these values.
    lastLocal_ = want;
    lastRef_ = ref;
}

// Descent stops at a child without a rectangle. Rectangles below it have no parent rectangle, so a
// size change up here cannot affect them.
void RectTransform::RefreshChildren() const {
    for (Transform* child : transform().children()) {
        if (const RectTransform* rt = Of(*child->gameObject())) {
            rt->Refresh();
            rt->RefreshChildren();
        }
    }
}

void RectTransform::RefreshChain() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Refresh();
}

// For changes that may alter the size or pivot: the children's reference points shift with them,
// so the children must be placed again.
void RectTransform::Changed() {
    Place();
    RefreshChildren();
}

Vec2 RectTransform::anchoredPosition() const {
    Refresh();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    Refresh();
    anchored_ = v;
    // Moving alone leaves rect() as it was, so the children's local positions stay valid and need
    // no refresh.
    Place();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    Refresh();
    anchorMin_ = v;
    Changed();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    Refresh();
    anchorMax_ = v;
    Changed();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Refresh();
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}

void RectTransform::SetPivot(Vec2 v) {
    Refresh();
    pivot_ = v;
    Changed();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    Refresh();
    sizeDelta_ = v;
    Changed();
}

void RectTransform::Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
    Refresh();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    sizeDelta_ = sizeDelta;
    anchored_ = anchoredPosition;
    Changed();
}

void RectTransform::Stretch(Vec2 insetMin, Vec2 insetMax) {
    Refresh();
    anchorMin_ = Vec2(0, 0);
    anchorMax_ = Vec2(1, 1);
    // Insets 10 and 30 with pivot 0.5 give sizeDelta -40 and anchored -10. In a parent from -100
    // to 100 the rectangle runs from -90 to 70.
    sizeDelta_ = -(insetMin + insetMax);
    anchored_ = insetMin + sizeDelta_ * pivot_;
    Changed();
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}
Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (Vec2(1, 1) - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 offset = v - offsetMin();
    Refresh();
    // Moves the lower-left edges and leaves the upper-right ones in place. With pivot 0.25,
    // sizeDelta 100 and anchored 0 the offsets are -25 and 75; setting the minimum to -5 gives
    // sizeDelta 80 and anchored 15, so the maximum is still 75.
    sizeDelta_ -= offset;
    anchored_ += offset * (Vec2(1, 1) - pivot_);
    Changed();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - offsetMax();
    Refresh();
    sizeDelta_ += offset;
    anchored_ += offset * pivot_;
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* p = DrivenByCanvas() ? nullptr : parentRect();
    const float parentSize = p ? p->rect().size()[i] : 0.0f;
    Vec2 sd = sizeDelta_;
    // The inverse of rect(): for size 300 in a parent 800 long with an anchor span of 0.5,
    // sizeDelta becomes -100.
    sd[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vec3(r.x, r.y, 0), Vec3(r.x, r.y + r.height, 0), Vec3(r.x + r.width, r.y + r.height, 0),
            Vec3(r.x + r.width, r.y, 0)};
}

std::array<Vec3, 4> RectTransform::WorldCornersFor(const Mat4& m) const {
    std::array<Vec3, 4> c = GetLocalCorners();
    for (Vec3& v : c) v = Vec3(m * Vec4(v, 1));
    return c;
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    RefreshChain();
    return WorldCornersFor(transform().localToWorldMatrix());
}

Rect RectTransform::BoundsOf(const std::array<Vec3, 4>& c) {
    Vec2 lo(c[0]), hi(c[0]);
    for (const Vec3& v : c) {
        lo = glm::min(lo, Vec2(v));
        hi = glm::max(hi, Vec2(v));
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::QuadContains(const std::array<Vec3, 4>& c, Vec2 p) {
    // A quad squashed to a line or point covers nothing.
    const Vec2 d1 = Vec2(c[2]) - Vec2(c[0]), d2 = Vec2(c[3]) - Vec2(c[1]);
    // The cross product of the diagonals is twice the quad's area.
    if (std::fabs(d1.x * d2.y - d1.y * d2.x) <= 1e-9f) return false;
    // Inside a convex quad: on the same side of all four edges (either winding; mirrored scales flip it).
    float sign = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a(c[i]), b(c[(i + 1) % 4]);
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // Zero means the point lies on this edge's line, which decides nothing, so border points
        // count as inside.
        if (cross == 0) continue;
        if (sign == 0) sign = cross;
        if ((cross > 0) != (sign > 0)) return false;
    }
    return true;
}

Rect RectTransform::ScreenRect() const {
    return BoundsOf(GetWorldCorners());
}

Vec2 RectTransform::ScreenCenter() const {
    RefreshChain();
    return Vec2(transform().TransformPoint(Vec3(rect().center(), 0)));
}

bool RectTransform::ContainsScreenPoint(Vec2 p) const {
    return QuadContains(GetWorldCorners(), p);
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
    RefreshChain();
    const Mat4 m = transform().localToWorldMatrix();
    // Determinant of the matrix's 2D part. Near zero it cannot be inverted, and `local` is left
    // untouched.
    const float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    if (std::fabs(det) < 1e-12f) return false;
    // Widgets lie in the screen plane: solve the 2D part, ignoring depth.
    const Vec2 rel = screen - Vec2(m[3]);
    local = Vec2((rel.x * m[1][1] - rel.y * m[1][0]) / det, (rel.y * m[0][0] - rel.x * m[0][1]) / det);
    return true;
}

void RectTransform::OnCloned(const CloneMap&) {
    keepAnchored_ = true;
}

}  // namespace Engine

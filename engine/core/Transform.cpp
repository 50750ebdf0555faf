/*
 * Keeps each object's local pose and its place in the hierarchy, and derives world poses from them
 * on demand. Setters of world values convert into the parent's space, store the local value and
 * call Moved, which stamps the transform from a clock shared by all transforms. Readers go by
 * these stamps: a cached matrix is rebuilt when its own transform changed or its parent's matrix
 * is newer, and the cached inverses follow the matrix. A local value changed without Moved or
 * TurnedOrScaled would leave stale matrices behind.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/core/EulerAngles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

// Copies the local pose only. The copy starts without parent, children or watch flags, and its
// matrix is stale, so the first read builds it.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// Parent and children are unlinked by the world before an object is freed.
Transform::~Transform() = default;

void Transform::SetLocalRotation(Quat q) {
    const Quat r = glm::normalize(q);
    if (Same(r, localRotation_)) return;
    localRotation_ = r;
    TurnedOrScaled();
}
Vec3 Transform::localEulerAngles() const {
    return ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(Vec3 degrees) {
    const Quat r = Euler(degrees);
    if (Same(r, localRotation_)) return;
    localRotation_ = r;
    TurnedOrScaled();
}

void Transform::SetPosition(Vec3 world) {
    // Under an unturned, unscaled parent at (10,0,0), world (12,0,0) is stored as (2,0,0).
    const Vec3 p = parent_ ? Vec3(parent_->WorldToLocal() * Vec4(world, 1)) : world;
    if (Same(p, localPosition_)) return;
    localPosition_ = p;
    if (watch_) ++watchedMoves_;
    Moved();
}
Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}
void Transform::SetRotation(Quat world) {
    // World rotation is parent * local, so local is inverse(parent) * world: facing 90 degrees
    // about Y under a parent at 30 stores 60.
    const Quat r = glm::normalize(parent_ ? parent_->InverseRotation() * world : world);
    if (Same(r, localRotation_)) return;
    localRotation_ = r;
    TurnedOrScaled();
}
// The order is free: position is held in the parent's space, so this transform's own turn does not
// shift it.
void Transform::SetPositionAndRotation(Vec3 world, Quat rotation) {
    SetPosition(world);
    SetRotation(rotation);
}
Vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}
void Transform::SetEulerAngles(Vec3 degrees) {
    SetRotation(Euler(degrees));
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    // Undo the world rotation from the world matrix; the diagonal left is the scale.
    const glm::mat3 m = glm::mat3(localToWorldMatrix());
    // A child scaled 3 under a parent scaled 2 gives 6 on the diagonal. Skew from an unevenly
    // scaled, turned parent lands off the diagonal and is dropped.
    const glm::mat3 s = glm::mat3_cast(glm::inverse(rotation())) * m;
    return Vec3(s[0][0], s[1][1], s[2][2]);
}

Vec3 Transform::forward() const {
    return rotation() * Vec3(0, 0, 1);
}
Vec3 Transform::right() const {
    return rotation() * Vec3(1, 0, 0);
}
Vec3 Transform::up() const {
    return rotation() * Vec3(0, 1, 0);
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
    const Vec3 dir = target - position();
    const float length = glm::length(dir);
    // A target at this very position gives no direction, so the rotation stays as it is.
    if (length < 1e-6f) return;
    SetRotation(LookRotation(dir, length, worldUp));
}
void Transform::LookAt(const Transform& target, Vec3 worldUp) {
    LookAt(target.position(), worldUp);
}
void Transform::Rotate(Vec3 eulerDegrees) {
    // Multiplying on the right turns about the local axes; normalizing keeps rounding errors from
    // piling up over many calls. There is no Same test, so even a zero turn counts as a change.
    localRotation_ = glm::normalize(localRotation_ * Euler(eulerDegrees));
    TurnedOrScaled();
}

Mat4 Transform::localToWorldMatrix() const {
    return WorldMatrix();
}

const Mat4& Transform::RefreshWorldMatrix() const {
    // Kept until this transform or a parent changes; the same product as composing it afresh.
    // A parent rebuilt at a later clock value may have moved, so this one is rebuilt as well.
    const Mat4* parentWorld = parent_ ? &parent_->WorldMatrix() : nullptr;
    // Reading the parent's matrix first has refreshed the whole chain above, so comparing with the
    // direct parent is enough. If both were built at clock 7 and the parent then moves, it is
    // rebuilt at 8, and 8 > 7 rebuilds this one.
    if (worldStale_ || (parent_ && parent_->worldAt_ > worldAt_)) {
        // Applied right to left: scale, then rotation, then translation.
        Mat4 m = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
        world_ = parentWorld ? *parentWorld * m : m;
        worldAt_ = changeClock_;
        worldStale_ = false;
    }
    return world_;
}

const Mat4& Transform::WorldToLocal() const {
    const Mat4& m = WorldMatrix();  // brings worldAt_ up to date
    InverseCache& c = Inverse();
    // matrixAt starts at UINT64_MAX, which no build stamp equals in practice, so the first use
    // computes the inverse.
    if (c.matrixAt != worldAt_) {
        // Very small scales count as zero too: a uniform 0.001 has determinant 1e-9 and is
        // inverted in full, while 0.00001 gives 1e-15 and takes the fallback, which leaves scale
        // out.
        if (std::fabs(glm::determinant(m)) > 1e-12f)
            c.worldToLocal = glm::inverse(m);
        else  // a zero scale somewhere: invert position and rotation only rather than produce NaNs
            c.worldToLocal =
                glm::mat4_cast(glm::inverse(rotation())) * glm::translate(Mat4(1.0f), -position());
        c.matrixAt = worldAt_;
    }
    return c.worldToLocal;
}

const Quat& Transform::InverseRotation() const {
    // The world rotation is made of the same local values as the world matrix, so it changes only
    // when the matrix is rebuilt.
    WorldMatrix();
    InverseCache& c = Inverse();
    // Stamped apart from the matrix, so a caller that needs one inverse does not pay for the
    // other.
    if (c.rotationAt != worldAt_) {
        c.inverseRotation = glm::inverse(rotation());
        c.rotationAt = worldAt_;
    }
    return c.inverseRotation;
}

Mat4 Transform::worldToLocalMatrix() const {
    return WorldToLocal();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3(WorldMatrix() * Vec4(local, 1));
}
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(WorldToLocal() * Vec4(world, 1));
}
Vec3 Transform::TransformDirection(Vec3 local) const {
    return rotation() * local;
}
Vec3 Transform::InverseTransformDirection(Vec3 world) const {
    return InverseRotation() * world;
}
Vec3 Transform::TransformVector(Vec3 local) const {
    // The 0 in w cancels the translation column.
    return Vec3(localToWorldMatrix() * Vec4(local, 0));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts the transform itself, so parenting an object to itself is refused here as
    // well.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot parent '" + gameObject()->name + "' under its own child '" +
                   parent->gameObject()->name + "'");
        return;
    }
    if (watch_) ++watchedMoves_;
    GameObject* go = gameObject();
    // The world pose to keep, read under the old parent; a move that keeps the local pose (pools,
    // shots) needs none of it.
    Vec3 wp(0), ws(1);
    Quat wr(1, 0, 0, 0);
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }

    if (parent_)
        std::erase(parent_->children_, this);
    else if (go->scene_)
        std::erase(go->scene_->roots_, go);
    // The old list was chosen by the old parent_, so the pointer may change only after the removal
    // above.
    parent_ = parent;
    Moved();
    // Must follow Moved, which sets changedAt_; both stamps then name the same moment.
    reparentedAt_ = changedAt_;
    // A child takes its parent's scene, while an object that becomes a root stays in the scene it
    // was in.
    Scene* scene = parent ? parent->gameObject()->scene_ : go->scene_;
    if (parent)
        parent->children_.push_back(this);
    else if (scene)
        scene->roots_.push_back(go);
    if (scene != go->scene_) go->world().MoveSubtreeToScene(*go, scene);

    if (worldPositionStays) {
        // These setters now convert through the new parent, giving the local values that reproduce
        // the saved pose.
        SetPosition(wp);
        SetRotation(wr);
        if (parent_) {
            const Vec3 ps = parent_->lossyScale();
            // World scale 6 under a parent scaled 2 becomes local 3. On an axis where the parent's
            // scale is zero, the world value is kept instead of dividing.
            auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
            localScale_ = Vec3(div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z));
        } else {
            localScale_ = ws;
        }
        // localScale_ was written directly, so the matrix has to be marked stale by hand.
        Moved();
    }
    // Comes last, when links, scene and pose are settled.
    go->world().RefreshHierarchy(*go);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Goes down one name at a time: "Arm/Hand" looks for "Arm" among the children, then for "Hand"
// below it. The first sibling with a matching name is taken and there is no going back, so a
// second "Arm" that does hold a "Hand" is not tried.
Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

int Transform::GetSiblingIndex() const {
    const GameObject* go = gameObject();
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    // An object with neither parent nor scene has no list to be in and reports 0.
    if (!go->scene_) return 0;
    const auto& roots = go->scene_->roots_;
    return static_cast<int>(std::find(roots.begin(), roots.end(), go) - roots.begin());
}

namespace {
// The index counts positions after the item is taken out, so it is where the item ends up: moving
// A to 2 in A B C D gives B C A D. An item that is not in the list changes nothing.
template <class T>
void MoveInList(std::vector<T*>& list, T* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
}
}  // namespace

// Sibling order has no part in the pose, so no change stamp is set.
void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    if (parent_)
        MoveInList(parent_->children_, this, index);
    else if (go->scene_)
        MoveInList(go->scene_->roots_, go, index);
}

void Transform::SetAsLastSibling() {
    // Larger than any real list; MoveInList clamps it to the end.
    SetSiblingIndex(1 << 30);
}

}  // namespace Engine

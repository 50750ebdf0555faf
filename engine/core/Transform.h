#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Prefetch.h"
#include "engine/core/Component.h"

namespace Engine {

// Position, rotation and scale of a game object relative to its parent, and the hierarchy.
// Every game object has exactly one; world values are composed from the parents on demand.
class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        if (Same(p, localPosition_)) return;
        localPosition_ = p;
        if (watch_) ++watchedMoves_;
        Moved();
    }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        if (Same(s, localScale_)) return;
        localScale_ = s;
        TurnedOrScaled();
    }
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);

    Vec3 position() const {
        return parent_ ? Vec3(parent_->WorldMatrix() * Vec4(localPosition_, 1)) : localPosition_;
    }
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    void SetPositionAndRotation(Vec3 world, Quat rotation);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    // World scale as far as it can be told apart from rotation (exact without skew).
    Vec3 lossyScale() const;

    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;
    // Turns so that forward points at the target, with up leaning toward `worldUp`.
    void LookAt(Vec3 target, Vec3 worldUp = Vec3(0, 1, 0));
    void LookAt(const Transform& target, Vec3 worldUp = Vec3(0, 1, 0));
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
    // Rotates by Euler angles about the local axes.
    void Rotate(Vec3 eulerDegrees);

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Rotation only; unaffected by scale.
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 InverseTransformDirection(Vec3 world) const;
    // Rotation and scale, no translation.
    Vec3 TransformVector(Vec3 local) const;

    Transform* parent() const { return parent_; }
    // Moves this object under `parent` (null: to the root of its scene). With
    // worldPositionStays the world pose is kept, else the local one. Refuses cycles.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    Transform* root();
    bool IsChildOf(const Transform& ancestor) const;
    // Child by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;

    // A cache of world positions (a search grid) watches the transforms it read: the counter
    // moves whenever one of them may have changed its world position. `WatchPosition` counts
    // the transform's own moves and reparenting; `WatchPose` also its turns and scaling, for the
    // parents of what is watched.
    static uint64_t watchedMoves() { return watchedMoves_; }
    void WatchPosition() { watch_ |= kWatchPosition; }
    void WatchPose() { watch_ |= kWatchPosition | kWatchPose; }

    // When this transform's own local values or parent last changed, on a clock that only moves
    // forward: a cache of a world pose built at clock value T is still right while neither the
    // transform nor any of its parents has changed after T.
    uint64_t changedAt() const { return changedAt_; }
    // The same clock's value when the transform last changed parent.
    uint64_t reparentedAt() const { return reparentedAt_; }
    static uint64_t changeClock() { return changeClock_; }

    // Starts loading the local values and the change stamps (a walk over many transforms).
    void PrefetchPose() const {
        Prefetch(&localPosition_, sizeof(Vec3) + sizeof(Quat) + sizeof(Vec3));
        Prefetch(&changedAt_, 2 * sizeof(uint64_t));
    }

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class GameObject;
    friend class World;
    friend class Instantiator;

    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    static constexpr uint8_t kWatchPosition = 1, kWatchPose = 2;
    // Setting a value a transform already holds, bit for bit, changes nothing: no world matrix
    // goes out of date and no cache of poses hears of it (a canvas placed every frame, a unit
    // turned to the target it already faces).
    template <class T>
    static bool Same(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    void TurnedOrScaled() {
        if (watch_ & kWatchPose) ++watchedMoves_;
        Moved();
    }
    // The cached world matrix of this transform is out of date. Only this one is marked: a
    // child notices when it reads its own, because its parent's matrix was built after it.
    void Moved() {
        changedAt_ = ++changeClock_;
        worldStale_ = true;
    }
    // The world matrix, rebuilt when this transform changed or a parent's was rebuilt after it.
    // A root that has not changed answers at once (the parent of most moving objects).
    const Mat4& WorldMatrix() const { return parent_ || worldStale_ ? RefreshWorldMatrix() : world_; }
    const Mat4& RefreshWorldMatrix() const;
    mutable Mat4 world_{1.0f};
    // The change clock's value when world_ was last built.
    mutable uint64_t worldAt_ = 0;
    mutable bool worldStale_ = true;
    // What placing a child by its world pose needs of this transform, made on first use and
    // kept while the world matrix it came from stands (each rebuild moves worldAt_ forward).
    struct InverseCache {
        uint64_t matrixAt = UINT64_MAX;
        uint64_t rotationAt = UINT64_MAX;
        Mat4 worldToLocal{1.0f};
        Quat inverseRotation{1, 0, 0, 0};
    };
    InverseCache& Inverse() const {
        if (!inverse_) inverse_ = std::make_unique<InverseCache>();
        return *inverse_;
    }
    const Mat4& WorldToLocal() const;
    const Quat& InverseRotation() const;
    mutable std::unique_ptr<InverseCache> inverse_;
    uint8_t watch_ = 0;
    uint64_t changedAt_ = 0;
    uint64_t reparentedAt_ = 0;
    static inline uint64_t watchedMoves_ = 0;
    static inline uint64_t changeClock_ = 0;
};

}  // namespace Engine

#pragma once
#include <string>
#include <vector>

#include "engine/base/Math.h"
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
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);

    Vec3 position() const;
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
};

}  // namespace Engine

#include <cstring>
#include <iterator>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

namespace {
// Puts the collider's own values in `kept`; true when they and the basis are the ones its frame
// was made from, so the frame stands.
template <class... Values>
bool Unchanged(PhysicsDetail::KeptFrame& kept, uint64_t basisSerial, const Values&... values) {
    static_assert((sizeof(Values) + ...) <= sizeof(kept.values));
    uint32_t now[std::size(kept.values)] = {};
    size_t at = 0;
    ((std::memcpy(reinterpret_cast<char*>(now) + at, &values, sizeof(Values)), at += sizeof(Values)), ...);
    const bool same = kept.basis == basisSerial && std::memcmp(now, kept.values, sizeof now) == 0;
    std::memcpy(kept.values, now, sizeof now);
    kept.basis = basisSerial;
    return same;
}
}  // namespace

PhysicsDetail::ShapeFrame BoxCollider::Frame(const glm::mat3& basis) const {
    return PhysicsDetail::BoxFrame(basis, center, size);
}

void BoxCollider::Refresh(const glm::mat3& basis, uint64_t basisSerial,
                          PhysicsDetail::KeptFrame& kept) const {
    if (!Unchanged(kept, basisSerial, center, size))
        kept.frame = PhysicsDetail::BoxFrame(basis, center, size);
}

PhysicsDetail::ShapeFrame SphereCollider::Frame(const glm::mat3& basis) const {
    return PhysicsDetail::SphereFrame(basis, center, radius);
}

void SphereCollider::Refresh(const glm::mat3& basis, uint64_t basisSerial,
                             PhysicsDetail::KeptFrame& kept) const {
    if (!Unchanged(kept, basisSerial, center, radius))
        kept.frame = PhysicsDetail::SphereFrame(basis, center, radius);
}

PhysicsDetail::ShapeFrame CapsuleCollider::Frame(const glm::mat3& basis) const {
    return PhysicsDetail::CapsuleFrame(basis, center, radius, height, direction);
}

void CapsuleCollider::Refresh(const glm::mat3& basis, uint64_t basisSerial,
                              PhysicsDetail::KeptFrame& kept) const {
    if (!Unchanged(kept, basisSerial, center, radius, height, direction))
        kept.frame = PhysicsDetail::CapsuleFrame(basis, center, radius, height, direction);
}

}  // namespace Engine

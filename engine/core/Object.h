#pragma once
#include <cstdint>
#include <memory>

namespace Engine {

// Shared by an object and every Ref to it; cleared when the object is destroyed so that
// handles read as null instead of dangling.
struct LifeToken {
    bool alive = true;
};

// Base of game objects and components: identity and the life token.
class Object {
public:
    Object();
    // A copy is a new object: it gets its own token and id, never the original's.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    uint64_t instanceId() const { return id_; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    bool IsAlive() const { return life_->alive; }

private:
    std::shared_ptr<LifeToken> life_;
    uint64_t id_;
};

}  // namespace Engine

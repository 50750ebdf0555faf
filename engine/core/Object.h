#pragma once
#include <cstdint>

#include "engine/core/LifeToken.h"

namespace Engine {

// Base of game objects and components: identity and the life token.
class Object {
public:
    Object();
    // A copy is a new object: it gets its own token and id, never the original's.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    uint64_t instanceId() const { return id_; }
    // Reads dead once this object is destroyed; safe to keep and read after that.
    LifeToken lifeToken() const { return life_; }
    bool IsAlive() const { return life_.alive(); }

private:
    LifeToken life_;
    uint64_t id_;
};

}  // namespace Engine

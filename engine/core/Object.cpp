/*
 * Takes a life token and a fresh id at construction and releases the token's slot at destruction.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : life_(LifeSlots::Objects().Issue()), id_(g_nextId++) {}
Object::Object(const Object&) : Object() {}
Object::~Object() {
    LifeSlots::Objects().Release(life_.slot());
}

}  // namespace Engine

#include "engine/core/Object.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : life_(std::make_shared<LifeToken>()), id_(g_nextId++) {}
Object::Object(const Object&) : Object() {}
Object::~Object() {
    life_->alive = false;
}

}  // namespace Engine

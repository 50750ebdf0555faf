/*
 * Routes object creation through the world and keeps each object's component list, with the
 * transform in slot 0. Later components enter through Attach, which also informs the world.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace Engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (parent) {
        GameObject* owner = parent->gameObject();
        return owner->world().NewObject(std::move(name), owner->scene(), parent);
    }
    World& world = World::Current();
    return world.NewObject(std::move(name), world.CreationScene(), nullptr);
}

GameObject* GameObject::CreateTemplate(std::string name) {
    return World::Current().NewObject(std::move(name), nullptr, nullptr);
}

// The transform is wired by hand instead of through Attach, so it is not announced to the world
// and componentsVersion_ stays 0.
GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {
    auto t = std::make_unique<Transform>();
    t->owner_ = this;
    t->transform_ = t.get();
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Newest first; the transform goes last so components can still reach it.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->RefreshHierarchy(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Owner and transform are set before the world hears of the component, so both accessors
    // already work inside OnComponentAttached.
    component->owner_ = this;
    component->transform_ = transform_;
    Component& c = *component;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    world_->OnComponentAttached(c);
}

}  // namespace Engine

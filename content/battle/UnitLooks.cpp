#include "content/battle/UnitLooks.h"

#include "content/battle/UnitPoser.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ModelLibrary.h"

namespace Vexlore::Content {

Engine::Color SideAccent(bool isBot) {
    return isBot ? Engine::Color{0.94f, 0.27f, 0.27f, 1} : Engine::Color{0.23f, 0.51f, 0.96f, 1};
}

namespace {

Engine::GameObject* ChildNamed(Engine::GameObject& parent, const std::string& name) {
    for (Engine::Transform* c : parent.transform().children())
        if (c->gameObject()->name == name) return c->gameObject();
    return nullptr;
}

}  // namespace

bool DressUnit(Engine::GameObject& root, const std::string& model, bool isBot) {
    const Engine::ModelDesc* desc = Engine::ModelLibrary::Find(model);
    if (!desc) return false;
    int tier = 0;
    for (Engine::Transform* child : root.transform().children()) {
        Engine::GameObject* go = child->gameObject();
        if (go->name.rfind("Model", 0) != 0) continue;
        auto* body = go->GetComponent<Engine::MeshRenderer>();
        auto* animator = go->GetComponent<Engine::Animator>();
        if (!body) continue;
        body->model = model;
        body->modelTier = go->name == "Model" ? 0 : tier;
        body->modelAccent = SideAccent(isBot);
        body->material.color = {1, 1, 1, 1};
        body->meshOffset = {0, 0, 0};
        body->meshScale = {1, 1, 1};
        auto* poser = go->AddComponent<UnitPoser>();
        poser->animator = animator;
        poser->figure = body;
        poser->gait = desc->gait;
        poser->rightArmPivot = desc->pivots[static_cast<size_t>(Engine::Bone::ArmR)];
        if (Engine::GameObject* right = ChildNamed(*go, "Weapon_R")) {
            right->transform().SetLocalPosition(desc->handRight);
            poser->rightHand = &right->transform();
            poser->rightHandRest = desc->handRight;
        }
        if (Engine::GameObject* left = ChildNamed(*go, "Weapon_L"))
            left->transform().SetLocalPosition(desc->handLeft);
        if (Engine::GameObject* bow = ChildNamed(*go, "Bow"))
            bow->transform().SetLocalPosition(desc->handLeft);
        ++tier;
    }
    return true;
}

}  // namespace Vexlore::Content

/*
 * Swaps the plain meshes of a unit template for figures registered in the model library. DressUnit
 * looks the figure up first, then walks the root's Model children, giving each body the figure at
 * its own tier and a UnitPoser to move it. Hands, weapons, armour and shields are found by child
 * name through ChildNamed, and an absent child is passed over. The library must already hold the
 * figures, as DressUnit and DressGear change nothing for a name it does not know.
 */
#include "content/battle/UnitLooks.h"

#include <algorithm>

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

// The top of a figure's tallest part, for sizing the armour it wears.
float HeightOf(const Engine::ModelDesc& d) {
    float top = 0;
    // A part centred at 1.5 and 0.6 tall reaches 1.8. Its turn is not counted, and starting from 0
    // keeps the result from going negative.
    for (const Engine::ModelPart& p : d.parts) top = std::max(top, p.offset.y + p.size.y * 0.5f);
    return top;
}

// A gear piece drawn as a prop figure: `model` at `tier`, placed and scaled in its parent.
void DressGear(Engine::GameObject& piece, const std::string& model, int tier, Engine::Vec3 at, float scale,
               Engine::Vec3 turn, bool isBot) {
    auto* mr = piece.GetComponent<Engine::MeshRenderer>();
    // A gear figure that is not registered leaves the piece with its own mesh and placement, and
    // the rest of the unit is still dressed.
    if (!mr || !Engine::ModelLibrary::Find(model)) return;
    mr->model = model;
    mr->modelTier = tier;
    mr->modelAccent = SideAccent(isBot);
    mr->material.color = {1, 1, 1, 1};
    mr->meshOffset = {0, 0, 0};
    mr->meshScale = {1, 1, 1};
    piece.transform().SetLocalPosition(at);
    piece.transform().SetLocalEulerAngles(turn);
    piece.transform().SetLocalScale(Engine::Vec3(scale));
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
        // Model itself is tier 0; the others take the count of bodies dressed before them, so
        // Model followed by two more gets 0, 1 and 2. Children without a mesh do not use up a
        // tier.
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
            // The poser overwrites the hand's position when it poses the figure, so it needs the
            // rest position to turn from.
            poser->rightHandRest = desc->handRight;
            // The built-in weapons, held forward and up.
            for (const char* weapon : {"Sword", "Axe", "Hammer", "Scythe", "Trident"})
                if (Engine::GameObject* w = ChildNamed(*right, weapon))
                    DressGear(*w, weapon, 1, {0, 0, 0}, 1, {60, 0, 0}, isBot);
        }
        // Armour and shield pieces by tier: the chest plate sized to the figure, the shield on
        // the left hand.
        const float build = HeightOf(*desc) / 1.8f;
        // build is 1 for a figure 1.8 high and 1.5 for one 2.7 high. The index names the child and
        // is also the gear's tier, whatever the tier of the body.
        for (int i = 0; i < 4; ++i) {
            if (Engine::GameObject* armour = ChildNamed(*go, "Armor" + std::to_string(i)))
                DressGear(*armour, "Armor", i, {0, 0, 0}, build, {0, 0, 0}, isBot);
            if (Engine::GameObject* shield = ChildNamed(*go, "Shield" + std::to_string(i)))
                DressGear(*shield, "Shield", i, desc->handLeft + Engine::Vec3(-0.06f, 0.2f, 0.12f), 0.8f,
                          {0, -20, 0}, isBot);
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

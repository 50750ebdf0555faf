/*
 * Assembles spell templates and their burst effects from fixed tables keyed by spell kind. Build
 * puts the trigger box and the UsableItem on the root and the visible mesh on a child, then gives
 * the spell references to both. BuildEffect makes a separate object that shares only the colour
 * and particle count of the same look table, so a spell and its burst are tuned in one place.
 */
#include "game/battle/circle/SpellTemplateBuilder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleBurst.h"
#include "game/battle/circle/UsableItem.h"

namespace Vexlore {
namespace {

struct Look {
    Engine::PrimitiveType mesh;
    Engine::Color color;
    Engine::Vec3 scale;
    Engine::Color burst;
    int count;
};

Look LookOf(TypeItem kind) {
    switch (kind) {
        case TypeItem::Tnt:
            return {Engine::PrimitiveType::Box,
                    {0.85f, 0.15f, 0.1f, 1},
                    {0.6f, 0.6f, 0.6f},
                    {1, 0.6f, 0.1f, 1},
                    60};
        case TypeItem::Poison:
            return {Engine::PrimitiveType::Sphere,
                    {0.3f, 0.85f, 0.25f, 1},
                    {0.5f, 0.5f, 0.5f},
                    {0.4f, 1, 0.3f, 1},
                    40};
        case TypeItem::Meteor:
            return {Engine::PrimitiveType::Sphere,
                    {0.9f, 0.45f, 0.1f, 1},
                    {1.2f, 1.2f, 1.2f},
                    {1, 0.35f, 0.05f, 1},
                    80};
        case TypeItem::Ufo:
            return {Engine::PrimitiveType::Cylinder,
                    {0.6f, 0.65f, 0.75f, 1},
                    {2, 0.3f, 2},
                    {0.5f, 0.9f, 1, 1},
                    30};
    }
    // Reached only by a value outside the four kinds; a plain white sphere keeps the result
    // defined.
    return {Engine::PrimitiveType::Sphere, {1, 1, 1, 1}, {1, 1, 1}, {1, 1, 1, 1}, 20};
}

}  // namespace

// Centre and size work together. The UFO's box is 6 high around -2.5, so it spans -5.5 to 0.5 and
// hangs below the hull; the others are 2 high around 0.5, spanning -0.5 to 1.5 about the landing
// point.
Engine::Vec3 SpellTemplateBuilder::BoxCenter(TypeItem kind) {
    return kind == TypeItem::Ufo ? Engine::Vec3(0, -2.5f, 0) : Engine::Vec3(0, 0.5f, 0);
}

Engine::Vec3 SpellTemplateBuilder::BoxSize(TypeItem kind) {
    switch (kind) {
        case TypeItem::Tnt:
            return {3.5f, 2, 3.5f};
        case TypeItem::Poison:
            return {3, 2, 3};
        case TypeItem::Meteor:
            return {4, 2, 4};
        case TypeItem::Ufo:
            return {3, 6, 3};
    }
    return {3, 2, 3};
}

UsableItem* SpellTemplateBuilder::Build(TypeItem kind) {
    Engine::GameObject* root = Engine::GameObject::CreateTemplate("Spell" + ToString(kind));
    root->tag = "Disaster";
    auto* box = root->AddComponent<Engine::BoxCollider>();
    box->isTrigger = true;
    box->center = BoxCenter(kind);
    box->size = BoxSize(kind);
    // Off from the start, so the spell touches no unit during its flight.
    box->SetEnabled(false);
    auto* spell = root->AddComponent<UsableItem>();
    spell->typeItem = kind;
    spell->box = box;

    const Look look = LookOf(kind);
    // The look's scale goes on this child and not on the root, where it would also stretch the
    // trigger box.
    Engine::GameObject* body = Engine::GameObject::Create("Body", &root->transform());
    body->transform().SetLocalScale(look.scale);
    auto* mesh = body->AddComponent<Engine::MeshRenderer>(look.mesh, look.color);
    spell->renderer = mesh;
    spell->matDefault = mesh->material;
    // The hold look starts as a copy of the default material, so it differs only in the white
    // colour and the glow set below.
    spell->matHold = mesh->material;
    spell->matHold.color = {1, 1, 1, 1};
    spell->matHold.emission = {0.8f, 0.8f, 0.8f, 1};
    return spell;
}

Engine::GameObject* SpellTemplateBuilder::BuildEffect(TypeItem kind) {
    const Look look = LookOf(kind);
    Engine::GameObject* root = Engine::GameObject::CreateTemplate("Effect" + ToString(kind));
    auto* burst = root->AddComponent<Engine::ParticleBurst>(look.burst, look.count, 5.f, 0.8f);
    burst->destroyOnFinish = true;
    // Unscaled time lets the burst play out and remove itself even while game time is slowed or
    // stopped.
    burst->unscaledTime = true;
    if (kind == TypeItem::Ufo) {
        burst->shape = Engine::ParticleBurst::Shape::Cone;
        burst->gravity = -2;
        burst->duration = 1;
    }
    return root;
}

}  // namespace Vexlore

#include "content/battle/SpellLooks.h"

#include "content/battle/EffectParts.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/TrailRenderer.h"

namespace Vexlore::Content::SpellLooks {
namespace {

using EffectParts::Facing;
using EffectParts::Flash;
using EffectParts::PopLook;
using EffectParts::Spray;
using EffectParts::SprayLook;
using Engine::Color;
using Engine::SpriteShape;
using Engine::Vec3;

const SpriteShape kDisc{SpriteShape::Kind::Circle};
const SpriteShape kRing{SpriteShape::Kind::Ring, 0.1f};

// The effect's root: a spray that lasts the longest and then takes the effect away.
Engine::ParticleBurst* Root(Engine::GameObject& go, SprayLook look) {
    Engine::ParticleBurst* root = Spray(go, look, true);
    root->destroyOnFinish = true;
    return root;
}

void Tnt(Engine::GameObject& go) {
    SprayLook smoke{
        {0.45f, 0.42f, 0.4f, 0.85f}, {0.3f, 0.3f, 0.3f, 0}, 24, 2.5f, 1.4f, 0.7f, 1.3f, -1.2f, 1.5f};
    Root(go, smoke);
    Engine::Transform& t = go.transform();
    Flash("Flash", t, {0, 1.8f, 0}, kDisc, {1, 0.95f, 0.7f, 1}, 3.6f, Facing::Camera,
          {0, 0.08f, 0.45f, 0.3f, 0.3f, 1, 1}, true);
    Flash("Shock", t, {0, 0.1f, 0}, kRing, {1, 0.85f, 0.5f, 1}, 9, Facing::Ground,
          {0, 0.4f, 0.55f, 0.3f, 0.1f, 1, 0.9f}, true);
    Spray("Fire", t, {0, 0.8f, 0},
          {{1, 0.75f, 0.2f, 1}, {0.9f, 0.2f, 0.05f, 0}, 50, 6, 0.8f, 0.6f, 0.15f, -1, 2}, true);
    Spray("Debris", t, {0, 0.5f, 0},
          {{0.42f, 0.3f, 0.2f, 1},
           {0.3f, 0.22f, 0.15f, 1},
           22,
           8,
           1.1f,
           0.22f,
           0.16f,
           14,
           0.5f,
           Engine::ParticleBurst::Shape::Hemisphere},
          true);
}

void Meteor(Engine::GameObject& go) {
    SprayLook dust{
        {0.6f, 0.5f, 0.4f, 0.85f},         {0.45f, 0.4f, 0.35f, 0}, 22, 3.5f, 1.5f, 0.6f, 1.2f, -0.6f, 2,
        Engine::ParticleBurst::Shape::Ring};
    Root(go, dust);
    Engine::Transform& t = go.transform();
    Flash("Flash", t, {0, 1.6f, 0}, kDisc, {1, 0.6f, 0.15f, 1}, 3.2f, Facing::Camera,
          {0, 0.06f, 0.3f, 0.22f, 0.3f, 1, 1}, true);
    Flash("Crater", t, {0, 0.05f, 0}, kDisc, {0.2f, 0.12f, 0.08f, 1}, 4, Facing::Ground,
          {0, 0.1f, 1.4f, 0.6f, 0.6f, 1, 0.75f}, true);
    Flash("Glow", t, {0, 0.07f, 0}, kRing, {1, 0.45f, 0.1f, 1}, 4.2f, Facing::Ground,
          {0, 0.15f, 0.9f, 0.6f, 0.7f, 1, 1}, true);
    Spray("Embers", t, {0, 0.6f, 0},
          {{1, 0.7f, 0.2f, 1},
           {1, 0.3f, 0.05f, 0},
           30,
           7,
           0.9f,
           0.2f,
           0.05f,
           10,
           0.5f,
           Engine::ParticleBurst::Shape::Hemisphere},
          true);
}

void Poison(Engine::GameObject& go) {
    SprayLook bubbles{{0.45f, 0.95f, 0.35f, 0.95f},
                      {0.75f, 1, 0.55f, 0},
                      50,
                      1.8f,
                      1.6f,
                      0.42f,
                      0.5f,
                      -1.3f,
                      1.5f,
                      Engine::ParticleBurst::Shape::Hemisphere};
    Root(go, bubbles);
    Engine::Transform& t = go.transform();
    Flash("Cloud", t, {0, 1.6f, 0}, kDisc, {0.35f, 0.85f, 0.25f, 1}, 4.5f, Facing::Camera,
          {0, 0.25f, 1.5f, 0.8f, 0.3f, 1, 0.6f}, true);
    Flash("Pool", t, {0, 0.06f, 0}, kDisc, {0.3f, 0.75f, 0.2f, 1}, 3.6f, Facing::Ground,
          {0, 0.2f, 1.5f, 0.8f, 0.4f, 1, 0.6f}, true);
    Spray("Splash", t, {0, 0.3f, 0},
          {{0.2f, 0.6f, 0.15f, 1}, {0.2f, 0.6f, 0.15f, 0}, 16, 4.5f, 0.6f, 0.16f, 0.08f, 9}, true);
}

void Ufo(Engine::GameObject& go) {
    SprayLook lift{{0.6f, 1, 1, 1}, {0.8f, 1, 1, 0}, 30, 2.5f, 1.2f,
                   0.14f,           0.04f,           -3, 0.5f, Engine::ParticleBurst::Shape::Ring};
    Root(go, lift);
    Engine::Transform& t = go.transform();
    // The beam from the saucer's belly down to the ground (the effect hangs 2 below the saucer,
    // which flies 3 over the ground).
    Engine::GameObject* beam = Engine::GameObject::Create("Beam", &t);
    beam->transform().SetLocalPosition({0, 0.5f, 0});
    auto* light =
        beam->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Cylinder, Color{0.55f, 1, 1, 0.35f});
    light->meshScale = {1, 1.5f, 1};
    light->material.emission = {0.35f, 0.6f, 0.6f, 1};
    auto* pop = beam->AddComponent<EffectPop>();
    pop->grow = 0.15f;
    pop->life = 1.1f;
    pop->fade = 0.25f;
    pop->fromScale = {0.2f, 1, 0.2f};
    pop->toScale = {1.8f, 1, 1.8f};
    pop->alpha = 0.35f;
    pop->unscaledTime = true;
    Flash("Spot", t, {0, -0.9f, 0}, kRing, {0.6f, 1, 1, 1}, 3.4f, Facing::Ground,
          {0, 0.15f, 1.1f, 0.25f, 0.5f, 1, 0.9f}, true);
}

}  // namespace

void Dress(UsableItem& spell) {
    Engine::MeshRenderer* body = spell.renderer.get();
    if (!body) return;
    float scale = 1;
    switch (spell.typeItem) {
        case TypeItem::Tnt:
            body->model = "Tnt", scale = 0.9f;
            break;
        case TypeItem::Poison:
            body->model = "Poison", scale = 0.9f;
            break;
        case TypeItem::Meteor: {
            body->model = "Meteor", scale = 1.6f;
            // A burning tail behind the falling rock.
            auto* trail = body->gameObject()->AddComponent<Engine::TrailRenderer>();
            trail->width = 0.9f;
            trail->time = 0.3f;
            trail->color = {1, 0.6f, 0.15f, 0.9f};
            trail->endColor = {1, 0.25f, 0.05f, 0};
            trail->unscaledTime = true;
            break;
        }
        case TypeItem::Ufo:
            body->model = "Ufo", scale = 2.4f;
            break;
    }
    body->material.color = {1, 1, 1, 1};
    body->transform().SetLocalScale(Vec3(scale));
    spell.matDefault = body->material;
    spell.matHold = body->material;
    spell.matHold.emission = {0.9f, 0.9f, 0.8f, 1};
}

Engine::GameObject* BuildEffect(TypeItem kind) {
    Engine::GameObject* go = Engine::GameObject::CreateTemplate("Effect" + ToString(kind));
    switch (kind) {
        case TypeItem::Tnt:
            Tnt(*go);
            break;
        case TypeItem::Meteor:
            Meteor(*go);
            break;
        case TypeItem::Poison:
            Poison(*go);
            break;
        case TypeItem::Ufo:
            Ufo(*go);
            break;
    }
    return go;
}

Engine::GameObject* BuildCardLanding() {
    Engine::GameObject* go = Engine::GameObject::CreateTemplate("EffectCollectCard");
    SprayLook sparkle{{1, 0.95f, 0.45f, 1},
                      {1, 0.85f, 0.3f, 0},
                      18,
                      2.2f,
                      0.7f,
                      0.14f,
                      0.03f,
                      -1.5f,
                      1,
                      Engine::ParticleBurst::Shape::Ring};
    Spray(*go, sparkle)->destroyOnFinish = true;
    Flash("Rune", go->transform(), {0, 0.06f, 0}, kRing, {1, 0.9f, 0.35f, 1}, 1.6f, Facing::Ground,
          {0, 0.18f, 0.65f, 0.35f, 0.4f, 1, 0.95f});
    Flash("Glow", go->transform(), {0, 0.05f, 0}, kDisc, {1, 0.95f, 0.6f, 1}, 1.3f, Facing::Ground,
          {0, 0.12f, 0.5f, 0.3f, 0.5f, 1, 0.4f});
    return go;
}

}  // namespace Vexlore::Content::SpellLooks

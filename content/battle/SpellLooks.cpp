/*
 * Turns tables of colours, sizes and timings into effect templates, and gives thrown spells their
 * model, scale and materials. Most looks are plain data that Build expands into particles, flashes
 * and sprays under a template root; the UFO adds a beam and a ground spot by hand. The spell
 * effects run on real time and the card landing on game time, chosen by the last argument to
 * Build. Dressing a spell and building its landing effect are separate steps, joined only by the
 * item kind.
 */
#include "content/battle/SpellLooks.h"

#include "content/battle/EffectParts.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/TrailRenderer.h"

namespace Vexlore::Content::SpellLooks {
namespace {

using EffectParts::Build;
using EffectParts::EffectLook;
using EffectParts::Facing;
using EffectParts::Flash;
using Engine::Color;
using Engine::SpriteShape;
using Engine::Vec3;

// Every flash in this file is drawn with one of these two shapes, so changing either one alters
// several spells at once. They must stay defined ahead of the tables that use them.
const SpriteShape kDisc{SpriteShape::Kind::Circle};
const SpriteShape kRing{SpriteShape::Kind::Ring, 0.1f};

using Shape = Engine::ParticleBurst::Shape;

// What each spell does where it lands, played on real time.
const EffectLook kTnt{
    .root = {.color = {0.45f, 0.42f, 0.4f, 0.85f},
             .endColor = {0.3f, 0.3f, 0.3f, 0},
             .count = 24,
             .speed = 2.5f,
             .duration = 1.4f,
             .size = 0.7f,
             .endSize = 1.3f,
             .gravity = -1.2f,
             .drag = 1.5f},
    .flashes = {{"Flash",
                 {0, 1.8f, 0},
                 kDisc,
                 {1, 0.95f, 0.7f, 1},
                 3.6f,
                 Facing::Camera,
                 {0, 0.08f, 0.45f, 0.3f, 0.3f, 1, 1}},
                {"Shock",
                 {0, 0.1f, 0},
                 kRing,
                 {1, 0.85f, 0.5f, 1},
                 9,
                 Facing::Ground,
                 {0, 0.4f, 0.55f, 0.3f, 0.1f, 1, 0.9f}}},
    .sprays = {{"Fire",
                {0, 0.8f, 0},
                {.color = {1, 0.75f, 0.2f, 1},
                 .endColor = {0.9f, 0.2f, 0.05f, 0},
                 .count = 50,
                 .speed = 6,
                 .duration = 0.8f,
                 .size = 0.6f,
                 .endSize = 0.15f,
                 .gravity = -1,
                 .drag = 2}},
               {"Debris",
                {0, 0.5f, 0},
                {.color = {0.42f, 0.3f, 0.2f, 1},
                 .endColor = {0.3f, 0.22f, 0.15f, 1},
                 .count = 22,
                 .speed = 8,
                 .duration = 1.1f,
                 .size = 0.22f,
                 .endSize = 0.16f,
                 .gravity = 14,
                 .drag = 0.5f,
                 .shape = Shape::Hemisphere}}},
};

// Crater and Glow both lie flat on the ground, at heights 0.05 and 0.07. The small gap keeps the
// ring above the dark disc; at one height the two would fight for the same pixels. Dust has a
// negative gravity and drifts up, while the embers have 10 and fall back.
const EffectLook kMeteor{
    .root = {.color = {0.6f, 0.5f, 0.4f, 0.85f},
             .endColor = {0.45f, 0.4f, 0.35f, 0},
             .count = 22,
             .speed = 3.5f,
             .duration = 1.5f,
             .size = 0.6f,
             .endSize = 1.2f,
             .gravity = -0.6f,
             .drag = 2,
             .shape = Shape::Ring},
    .flashes = {{"Flash",
                 {0, 1.6f, 0},
                 kDisc,
                 {1, 0.6f, 0.15f, 1},
                 3.2f,
                 Facing::Camera,
                 {0, 0.06f, 0.3f, 0.22f, 0.3f, 1, 1}},
                {"Crater",
                 {0, 0.05f, 0},
                 kDisc,
                 {0.2f, 0.12f, 0.08f, 1},
                 4,
                 Facing::Ground,
                 {0, 0.1f, 1.4f, 0.6f, 0.6f, 1, 0.75f}},
                {"Glow",
                 {0, 0.07f, 0},
                 kRing,
                 {1, 0.45f, 0.1f, 1},
                 4.2f,
                 Facing::Ground,
                 {0, 0.15f, 0.9f, 0.6f, 0.7f, 1, 1}}},
    .sprays = {{"Embers",
                {0, 0.6f, 0},
                {.color = {1, 0.7f, 0.2f, 1},
                 .endColor = {1, 0.3f, 0.05f, 0},
                 .count = 30,
                 .speed = 7,
                 .duration = 0.9f,
                 .size = 0.2f,
                 .endSize = 0.05f,
                 .gravity = 10,
                 .drag = 0.5f,
                 .shape = Shape::Hemisphere}}},
};

// The bubbles rise (gravity -1.3) and grow from 0.42 to 0.5 while their alpha runs out. The splash
// drops do the opposite: gravity 9 pulls them down, they shrink, and only their alpha changes,
// since both colours share the same red, green and blue.
const EffectLook kPoison{
    .root = {.color = {0.45f, 0.95f, 0.35f, 0.95f},
             .endColor = {0.75f, 1, 0.55f, 0},
             .count = 50,
             .speed = 1.8f,
             .duration = 1.6f,
             .size = 0.42f,
             .endSize = 0.5f,
             .gravity = -1.3f,
             .drag = 1.5f,
             .shape = Shape::Hemisphere},
    .flashes = {{"Cloud",
                 {0, 1.6f, 0},
                 kDisc,
                 {0.35f, 0.85f, 0.25f, 1},
                 4.5f,
                 Facing::Camera,
                 {0, 0.25f, 1.5f, 0.8f, 0.3f, 1, 0.6f}},
                {"Pool",
                 {0, 0.06f, 0},
                 kDisc,
                 {0.3f, 0.75f, 0.2f, 1},
                 3.6f,
                 Facing::Ground,
                 {0, 0.2f, 1.5f, 0.8f, 0.4f, 1, 0.6f}}},
    .sprays = {{"Splash",
                {0, 0.3f, 0},
                {.color = {0.2f, 0.6f, 0.15f, 1},
                 .endColor = {0.2f, 0.6f, 0.15f, 0},
                 .count = 16,
                 .speed = 4.5f,
                 .duration = 0.6f,
                 .size = 0.16f,
                 .endSize = 0.08f,
                 .gravity = 9}}},
};

// The UFO's rising sparkles; its beam is made by hand below.
const EffectLook kUfoLift{
    .root = {.color = {0.6f, 1, 1, 1},
             .endColor = {0.8f, 1, 1, 0},
             .count = 30,
             .speed = 2.5f,
             .duration = 1.2f,
             .size = 0.14f,
             .endSize = 0.04f,
             .gravity = -3,
             .drag = 0.5f,
             .shape = Shape::Ring},
};

// The glowing rune of a card landing on a unit (on game time).
const EffectLook kCardLanding{
    .root = {.color = {1, 0.95f, 0.45f, 1},
             .endColor = {1, 0.85f, 0.3f, 0},
             .count = 18,
             .speed = 2.2f,
             .duration = 0.7f,
             .size = 0.14f,
             .endSize = 0.03f,
             .gravity = -1.5f,
             .drag = 1,
             .shape = Shape::Ring},
    .flashes = {{"Rune",
                 {0, 0.06f, 0},
                 kRing,
                 {1, 0.9f, 0.35f, 1},
                 1.6f,
                 Facing::Ground,
                 {0, 0.18f, 0.65f, 0.35f, 0.4f, 1, 0.95f}},
                {"Glow",
                 {0, 0.05f, 0},
                 kDisc,
                 {1, 0.95f, 0.6f, 1},
                 1.3f,
                 Facing::Ground,
                 {0, 0.12f, 0.5f, 0.3f, 0.5f, 1, 0.4f}}},
};

// Adds its parts to the root it is given, so everything hangs under one template. Build lays down
// the sparkles first, then the beam gets its own child node because it is a mesh that needs its
// own scaling, and the ground spot comes last.
void Ufo(Engine::GameObject& go) {
    Build(go, kUfoLift, true);
    Engine::Transform& t = go.transform();
    // The beam from the saucer's belly down to the ground (the effect hangs 2 below the saucer,
    // which flies 3 over the ground).
    Engine::GameObject* beam = Engine::GameObject::Create("Beam", &t);
    // The effect's origin is 3 - 2 = 1 above the ground, so 0.5 puts the beam's centre at 1.5,
    // halfway between ground and saucer. If the saucer's flight height or the effect's hanging
    // distance changes, this height and the mesh's length have to change too.
    beam->transform().SetLocalPosition({0, 0.5f, 0});
    auto* light =
        beam->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Cylinder, Color{0.55f, 1, 1, 0.35f});
    light->meshScale = {1, 1.5f, 1};
    light->material.emission = {0.35f, 0.6f, 0.6f, 1};
    auto* pop = beam->AddComponent<EffectPop>();
    pop->grow = 0.15f;
    pop->life = 1.1f;
    pop->fade = 0.25f;
    // Only x and z differ between the two scales: the beam widens from 0.2 to 1.8 while y stays 1,
    // so its ends do not leave the ground or the saucer.
    pop->fromScale = {0.2f, 1, 0.2f};
    pop->toScale = {1.8f, 1, 1.8f};
    // The same value as the alpha in the renderer's colour above; keep the two equal.
    pop->alpha = 0.35f;
    // Matches the real-time flag given to Build and Flash, so sparkles, beam and spot stay
    // together when game time is slowed or stopped.
    pop->unscaledTime = true;
    // Height -0.9 from an origin 1 above the ground leaves the ring 0.1 over it. The 0.15, 1.1 and
    // 0.25 in the list repeat the beam's grow, life and fade values, so adjust both places
    // together.
    Flash("Spot", t, {0, -0.9f, 0}, kRing, {0.6f, 1, 1, 1}, 3.4f, Facing::Ground,
          {0, 0.15f, 1.1f, 0.25f, 0.5f, 1, 0.9f}, true);
}

}  // namespace

// Works on the renderer the spell already has, and leaves a spell without one untouched. The
// switch picks only model, scale and extras; a kind without a case keeps its model at scale 1, yet
// still gets the white colour and the two materials.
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
            // The tail runs on real time, like the meteor's landing effect.
            trail->unscaledTime = true;
            break;
        }
        case TypeItem::Ufo:
            body->model = "Ufo", scale = 2.4f;
            break;
    }
    // Has to come before the two copies below, which take over the material as it is at that
    // moment.
    body->material.color = {1, 1, 1, 1};
    body->transform().SetLocalScale(Vec3(scale));
    spell.matDefault = body->material;
    spell.matHold = body->material;
    // The held material differs from the default one only by this glow, so swapping between them
    // changes the brightness and nothing else.
    spell.matHold.emission = {0.9f, 0.9f, 0.8f, 1};
}

// Names the template after the kind and fills it from the matching look. A kind without a case
// still gets a template, only one with no parts, so the caller needs no special handling for it.
Engine::GameObject* BuildEffect(TypeItem kind) {
    Engine::GameObject* go = Engine::GameObject::CreateTemplate("Effect" + ToString(kind));
    switch (kind) {
        case TypeItem::Tnt:
            Build(*go, kTnt, true);
            break;
        case TypeItem::Meteor:
            Build(*go, kMeteor, true);
            break;
        case TypeItem::Poison:
            Build(*go, kPoison, true);
            break;
        case TypeItem::Ufo:
            Ufo(*go);
            break;
    }
    return go;
}

// Leaves out the real-time argument that the spell effects pass, which puts this one on game time:
// it slows down along with the units it appears under.
Engine::GameObject* BuildCardLanding() {
    Engine::GameObject* go = Engine::GameObject::CreateTemplate("EffectCollectCard");
    Build(*go, kCardLanding);
    return go;
}

}  // namespace Vexlore::Content::SpellLooks

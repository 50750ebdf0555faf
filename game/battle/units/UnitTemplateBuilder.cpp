/*
 * Assembles a unit's object tree from tuning values, and the widget shown with it. Build,
 * BuildLive and the header's BuildAs differ only in how the root is made and which behaviour it
 * carries; all of them end in Fill, which adds the physics, copies the tuning into the unit, makes
 * the models and wires the anchors. The unit is handed references to the first model's parts, so a
 * model must exist before the hands and weapons are attached.
 */
#include "game/battle/units/UnitTemplateBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/visual/MeshRenderer.h"
#include "game/battle/hud/CharPower.h"
#include "game/battle/hud/InfoUi.h"
#include "game/battle/units/AnimationAttackEvent.h"
#include "game/battle/units/ModelByLevelCharacter.h"
#include "game/battle/units/PlayerBase.h"
#include "game/data/ModelSwitcher.h"

namespace Vexlore {
namespace {

Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name,
                          Engine::Vec3 local = {0, 0, 0}) {
    Engine::GameObject* go = Engine::GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(local);
    return go;
}

// The parts of one body model that Fill passes on to the unit and to the model switcher. The
// pointers are borrowed: the components belong to the game object.
struct Model {
    Engine::GameObject* go;
    Engine::Animator* animator;
    Engine::MeshRenderer* body;
    ModelComponent* parts;
};

// Makes one complete body under the root. With several model levels it is called once per level,
// so each body has its own animator, armour and shield pieces.
Model MakeModel(Engine::GameObject& root, const std::string& name, const UnitTuning& tuning) {
    Model m{};
    m.go = Child(root, name);
    m.animator = m.go->AddComponent<Engine::Animator>(
        UnitTemplateBuilder::BodyController(tuning.attackEvents, tuning.meleeClipLength));
    // The component goes on the same object as the animator, and only when the attack clip has
    // events for it.
    if (tuning.attackEvents > 0) m.go->AddComponent<AnimationAttackEvent>();
    m.body = m.go->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Capsule, tuning.color);
    // The mesh is lifted by half the height so that its feet stand at the root's origin, matching
    // the collider set in Fill. A height of 2 and a radius of 0.5 give an offset of 1 and a scale
    // of (1, 1, 1).
    m.body->meshOffset = Engine::Vec3(0, tuning.height * 0.5f, 0);
    m.body->meshScale = Engine::Vec3(tuning.radius * 2, tuning.height * 0.5f, tuning.radius * 2);
    m.parts = m.go->AddComponent<ModelComponent>();
    for (int i = 0; i < tuning.armorPieces; ++i) {
        Engine::GameObject* piece = Child(*m.go, "Armor" + std::to_string(i), {0, tuning.height * 0.6f, 0});
        piece->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Box,
                                                  Engine::Color{0.6f, 0.4f, 0.2f, 1});
        // Pieces start hidden and are listed in `parts` in creation order, so an index into armors
        // matches the number in the piece's name.
        piece->SetActive(false);
        m.parts->armors.emplace_back(piece);
    }
    for (int i = 0; i < tuning.shieldPieces; ++i) {
        Engine::GameObject* piece = Child(*m.go, "Shield" + std::to_string(i), {-tuning.radius, 1, 0.2f});
        piece->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Cylinder,
                                                  Engine::Color{0.7f, 0.7f, 0.8f, 1});
        piece->SetActive(false);
        m.parts->shields.emplace_back(piece);
    }
    return m;
}

}  // namespace

// The state and parameter names are a contract with the code that drives the animator by string,
// such as the "Idle" trigger set in UnitTransformation. Renaming one here means renaming it there.
std::shared_ptr<Engine::AnimatorController> UnitTemplateBuilder::BodyController(int attackEvents,
                                                                                float meleeClipLength) {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->name = "Unit";
    c->AddClip(Engine::AnimationClip("Idle", 1, true));
    c->AddClip(Engine::AnimationClip("Run", 0.6f, true));
    Engine::AnimationClip melee("Melee_Attack", meleeClipLength, false);
    // Each event sits in the middle of its equal share of the clip, never at either end: two
    // events in a clip of 1 second fall at 0.25 and 0.75. With no events the loop does not run, so
    // nothing is divided by zero.
    for (int i = 0; i < attackEvents; ++i)
        melee.AddEvent(meleeClipLength * (static_cast<float>(i) + 0.5f) / static_cast<float>(attackEvents),
                       AnimationAttackEvent::kAttackEvent);
    c->AddClip(melee);
    c->AddClip(Engine::AnimationClip("Dead", 0.8f, false));
    c->AddClip(Engine::AnimationClip("Rise", 0.8f, false));
    c->AddState("Idle", "Idle");
    c->AddState("Run", "Run");
    // Built by hand rather than by name and clip, as this state also needs a speed parameter. The
    // parameter is declared below with 1, the clip's own pace.
    Engine::AnimatorState attack;
    attack.name = "Attack";
    attack.clip = "Melee_Attack";
    attack.speedParameter = "attackSpeed";
    c->AddState(attack);
    c->AddState("Dead", "Dead");
    c->AddState("Rise", "Rise");
    c->AddAnyStateTransition("Idle", "Idle");
    c->DeclareFloat("attackSpeed", 1);
    return c;
}

// "None" loops as the resting state, while "bow_fire" plays once. The unit reaches this animator
// through animBow, apart from the body's.
std::shared_ptr<Engine::AnimatorController> UnitTemplateBuilder::BowController() {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->name = "Bow";
    c->AddClip(Engine::AnimationClip("None", 1, true));
    c->AddClip(Engine::AnimationClip("bow_fire", 0.4f, false));
    c->AddState("None", "None");
    c->AddState("bow_fire", "bow_fire");
    return c;
}

// Shared by every way of building a unit. A `given` behaviour must already sit on `root`; it is
// filled in place, so that a boss does not end up with a second, plain PlayerBase. The root is
// expected to be new, since the body and the capsule are added without looking for existing ones.
PlayerBase* UnitTemplateBuilder::Fill(Engine::GameObject& root, const UnitTuning& tuning, PlayerBase* given) {
    root.tag = tuning.isBot ? "Enemy" : "Player";
    auto* body = root.AddComponent<Engine::Rigidbody>();
    body->isKinematic = true;  // the unit's Init lets it move
    auto* capsule = root.AddComponent<Engine::CapsuleCollider>();
    capsule->radius = tuning.radius;
    capsule->height = tuning.height;
    capsule->center = Engine::Vec3(0, tuning.height * 0.5f, 0);

    PlayerBase* unit = given ? given : root.AddComponent<PlayerBase>();
    unit->typeChar = tuning.typeChar;
    unit->isBot = tuning.isBot;
    unit->atkBase = tuning.atkBase;
    unit->hpBase = tuning.hpBase;
    unit->critDmgBase = tuning.critDmgBase;
    unit->critChangeBase = tuning.critChangeBase;
    unit->atkSpeed = tuning.atkSpeed;
    unit->speed = tuning.speed;
    unit->attackRange = tuning.attackRange;
    unit->isRanged = tuning.isRanged;
    unit->rb = body;
    unit->capsule = capsule;

    // After the branch below there is at least one model, which makes the front() calls valid.
    // Without model levels there is a single body and no switcher.
    std::vector<Model> models;
    if (tuning.modelLevels.empty()) {
        models.push_back(MakeModel(root, "Model", tuning));
    } else {
        auto* switcher = root.AddComponent<ModelByLevelCharacter>();
        for (size_t i = 0; i < tuning.modelLevels.size(); ++i) {
            Model m = MakeModel(root, "Model" + std::to_string(i), tuning);
            // Only the first body starts visible; the switcher's current model, animator and
            // renderer below must point at that same one.
            if (i > 0) m.go->SetActive(false);
            switcher->models.push_back({tuning.modelLevels[i], ModelRef(m.go)});
            models.push_back(m);
        }
        switcher->curModel = models.front().go;
        switcher->curAnimator = models.front().animator;
        switcher->curRenderer = models.front().body;
        unit->modelByLevelCharacter = switcher;
    }
    const Model& shown = models.front();
    unit->anim = shown.animator;
    unit->renderer = shown.body;
    unit->curModelComponent = shown.parts;

    // The hand anchors, and the bow further down, are children of the first model and move with
    // it.
    Engine::GameObject* hands = shown.go;
    Engine::GameObject* right = Child(*hands, "Weapon_R", {tuning.radius, 1, 0.2f});
    Engine::GameObject* left = Child(*hands, "Weapon_L", {-tuning.radius, 1, 0.2f});
    unit->weapon_R = &right->transform();
    unit->weapon_L = &left->transform();
    if (tuning.builtInWeapons) {
        // The two arrays run in parallel: index 2 makes the object "Hammer" and stores it in
        // unit->hammer. A new weapon needs an entry at the same place in both, and the loop's
        // count raised.
        const char* names[] = {"Sword", "Axe", "Hammer", "Scythe", "Trident"};
        Engine::Ref<Engine::GameObject>* slots[] = {&unit->sword, &unit->axe, &unit->hammer, &unit->scythe,
                                                    &unit->trident};
        for (int i = 0; i < 5; ++i) {
            Engine::GameObject* w = Child(*right, names[i]);
            w->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Box,
                                                  Engine::Color{0.8f, 0.8f, 0.85f, 1});
            w->SetActive(false);
            *slots[i] = w;
        }
    }
    // The anchor floats 0.3 above the top of the body: a height of 2 puts it at 2.3.
    unit->infoUiPos = &Child(root, "InfoPos", {0, tuning.height + 0.3f, 0})->transform();
    // The widget template is drawn at its own size (see BuildInfoUiTemplate).
    unit->infoUiScale = 1;
    // Half way up and 0.1 outside the capsule, so shots start clear of the unit's own collider: a
    // radius of 0.5 gives z 0.6.
    unit->firePos = &Child(root, "FirePos", {0, tuning.height * 0.5f, tuning.radius + 0.1f})->transform();
    if (tuning.withBow) {
        Engine::GameObject* bow = Child(*hands, "Bow", {-tuning.radius, 1, 0.3f});
        unit->animBow = bow->AddComponent<Engine::Animator>(BowController());
    }
    return unit;
}

PlayerBase* UnitTemplateBuilder::Build(const UnitTuning& tuning) {
    Engine::GameObject* root = Engine::GameObject::CreateTemplate(tuning.name);
    return Fill(*root, tuning);
}

PlayerBase* UnitTemplateBuilder::BuildLive(const UnitTuning& tuning, bool active) {
    // Lives until the function returns, so it spans the creation of the root and all of Fill. It
    // has to be declared before the root is created.
    Engine::DeferredAwake defer;
    Engine::GameObject* root = Engine::GameObject::Create(tuning.name);
    // Switched off before Fill, so that the components are added to an object that is already
    // inactive.
    if (!active) root->SetActive(false);
    return Fill(*root, tuning);
}

Engine::GameObject* UnitTemplateBuilder::BuildInfoUiTemplate() {
    // Canvas units (1080 across): a pill in the side's colour with the power in white, and a thin
    // health bar under it, readable over a unit on a phone held upright.
    Engine::GameObject* root = Engine::GameObject::CreateTemplate("InfoUi");
    Engine::RectTransform::Require(*root).SetSizeDelta({kInfoWidth, kInfoHeight});
    auto* info = root->AddComponent<InfoUi>();
    Engine::GameObject* label = Engine::GameObject::Create("Power", &root->transform());
    Engine::RectTransform::Require(*label).SetSizeDelta({kInfoWidth, kInfoHeight});
    auto* power = label->AddComponent<CharPower>();
    Engine::GameObject* icon = Engine::GameObject::Create("Icon", &label->transform());
    Engine::RectTransform::Require(*icon).SetSizeDelta({kInfoWidth, kInfoHeight});
    power->imgPower = icon->AddComponent<Engine::Image>();
    // Every graphic of the widget has this switched off, so that it does not take touches meant
    // for what lies behind it.
    power->imgPower->raycastTarget = false;
    Engine::GameObject* text = Engine::GameObject::Create("Text", &label->transform());
    Engine::RectTransform::Require(*text).SetSizeDelta({kInfoWidth, kInfoHeight});
    power->txtPower = text->AddComponent<Engine::Text>();
    power->txtPower->fontSize = kInfoFontSize;
    power->txtPower->alignment = Engine::TextAnchor::MiddleCenter;
    power->txtPower->color = Engine::Color{1, 1, 1, 1};
    power->txtPower->raycastTarget = false;

    const Engine::Vec2 barSize{kInfoWidth - 8, kHealthBarHeight};
    // Half of both heights brings the bar's top edge to the pill's bottom edge, and 4 more leaves
    // a gap: -(42 + 10) * 0.5 - 4 = -30.
    const Engine::Vec2 barAt{0, -(kInfoHeight + kHealthBarHeight) * 0.5f - 4};
    Engine::GameObject* back = Engine::GameObject::Create("HealthBg", &label->transform());
    Engine::RectTransform& backRect = Engine::RectTransform::Require(*back);
    // Four units larger each way around the same centre, which leaves a rim of 2 on every side: 96
    // by 14 behind a bar of 92 by 10.
    backRect.SetSizeDelta(barSize + Engine::Vec2(4, 4));
    backRect.SetAnchoredPosition(barAt);
    auto* backImage = back->AddComponent<Engine::Image>();
    backImage->color = Engine::Color{0.08f, 0.08f, 0.1f, 0.85f};
    backImage->raycastTarget = false;
    Engine::GameObject* fill = Engine::GameObject::Create("Health", &label->transform());
    Engine::RectTransform& fillRect = Engine::RectTransform::Require(*fill);
    fillRect.SetSizeDelta(barSize);
    fillRect.SetAnchoredPosition(barAt);
    power->imgHealth = fill->AddComponent<Engine::Image>();
    // Filled from the left, so the bar shortens towards its left end as health drops, with no
    // change to its rectangle.
    power->imgHealth->type = Engine::Image::Type::Filled;
    power->imgHealth->fillMethod = Engine::FillMethod::Horizontal;
    power->imgHealth->fillOrigin = static_cast<int>(Engine::OriginHorizontal::Left);
    power->imgHealth->raycastTarget = false;
    // `health` refers to the bar's background object; the fill that shows the amount is reached
    // through power->imgHealth.
    info->health = back;
    info->power = power;
    return root;
}

}  // namespace Vexlore

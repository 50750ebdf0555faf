#include "content/battle/CircleContent.h"

#include <cmath>

#include "content/GamePictures.h"
#include "content/SceneTable.h"
#include "content/UiKit.h"
#include "content/battle/SpellLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleBurst.h"
#include "game/battle/circle/BattleTemplates.h"
#include "game/battle/circle/MagicCircle.h"
#include "game/battle/circle/SpellTemplateBuilder.h"
#include "game/battle/circle/UsableItem.h"
#include "game/battle/hud/BattleUi.h"
#include "game/battle/hud/UiController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/runner/PlayerController.h"
#include "game/battle/track/AutoRotate.h"

namespace Vexlore::Content {
namespace {

using Engine::Vec2;

constexpr int kPromptOrder = 6;
constexpr int kBlockerOrder = 200;

// Built once per world: templates outlive every Gameplay load.
struct CircleTemplates {
    bool built = false;
    Engine::Ref<UsableItem> tnt, poison, meteor, ufo;
    Engine::Ref<Engine::GameObject> effectTnt, effectPoison, effectMeteor, effectUfo, collect;
};

Engine::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text, int size,
                    Vec2 box, Vec2 at, Engine::Color color = {1, 1, 1, 1}) {
    Engine::Text* t = MakeText(name, parent, text, size, box, at);
    t->color = color;
    return t;
}

void Anchor(Engine::GameObject& go, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size) {
    Engine::RectTransform::Require(go).Set(anchor, anchor, pivot, at, size);
}

}  // namespace

void RegisterCircleScenes() {
    SceneTable::Extend(SceneID::Gameplay, ExtendGameplayWithCircle);
}

void InstallCircleTemplates() {
    CircleTemplates& t = Engine::World::Current().Extension<CircleTemplates>();
    if (!t.built) {
        t.built = true;
        auto spell = [](TypeItem kind) {
            UsableItem* made = SpellTemplateBuilder::Build(kind);
            SpellLooks::Dress(*made);
            return made;
        };
        t.tnt = spell(TypeItem::Tnt);
        t.poison = spell(TypeItem::Poison);
        t.meteor = spell(TypeItem::Meteor);
        t.ufo = spell(TypeItem::Ufo);
        t.effectTnt = SpellLooks::BuildEffect(TypeItem::Tnt);
        t.effectPoison = SpellLooks::BuildEffect(TypeItem::Poison);
        t.effectMeteor = SpellLooks::BuildEffect(TypeItem::Meteor);
        t.effectUfo = SpellLooks::BuildEffect(TypeItem::Ufo);
        t.collect = SpellLooks::BuildCardLanding();
    }
    BattleTemplates& spawns = BattleTemplates::Get();
    spawns.prefabTnt = t.tnt;
    spawns.prefabPoison = t.poison;
    spawns.prefabMeteor = t.meteor;
    spawns.prefabUfo = t.ufo;
    spawns.effectTnt = t.effectTnt;
    spawns.effectPoison = t.effectPoison;
    spawns.effectMeteor = t.effectMeteor;
    spawns.effectUfo = t.effectUfo;
    spawns.effectCollectCard = t.collect;
}

Engine::GameObject* BuildCircleGround(Engine::Transform* parent) {
    if (Engine::LayerMask::LayerToName(kGroundLayer).empty())
        Engine::LayerMask::SetLayerName(kGroundLayer, "Ground");
    Engine::GameObject* ground = Engine::GameObject::Create("CircleGround", parent);
    ground->layer = kGroundLayer;
    auto* box = ground->AddComponent<Engine::BoxCollider>();
    // Its top lies just under the units' feet, so nothing standing on it touches it.
    box->size = {400, 0.1f, 2000};
    box->center = {0, -0.07f, 900};
    return ground;
}

MagicCircle* BuildMagicCircle(Engine::Transform* parent) {
    Engine::GameObject* go = Engine::GameObject::Create("MagicCircle", parent);
    auto* volume = go->AddComponent<Engine::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = 1;
    auto* circle = go->AddComponent<MagicCircle>();
    circle->layer = Engine::LayerMask::Bit(kGroundLayer);

    Engine::GameObject* disc = Engine::GameObject::Create("Disc", &go->transform());
    auto* discMesh = disc->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Cylinder,
                                                              Engine::Color{0.45f, 0.3f, 1, 0.35f});
    discMesh->meshScale = {2, 0.02f, 2};
    Engine::GameObject* ring = Engine::GameObject::Create("Ring", &go->transform());
    ring->transform().SetLocalPosition({0, 0.02f, 0});
    ring->AddComponent<AutoRotate>()->rotate = {0, 90, 0};
    for (int i = 0; i < 6; ++i) {
        Engine::GameObject* rune = Engine::GameObject::Create("Rune", &ring->transform());
        const float a = static_cast<float>(i) * 60.f * Engine::kDeg2Rad;
        rune->transform().SetLocalPosition({std::sin(a) * 0.9f, 0, std::cos(a) * 0.9f});
        rune->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Box,
                                                 Engine::Color{0.85f, 0.75f, 1, 0.9f})
            ->meshScale = {0.18f, 0.03f, 0.18f};
    }
    go->SetActive(false);
    return circle;
}

void BuildBattleHud(Gameplay& gameplay, MagicCircle* circle, Engine::Transform* parent) {
    // The power bar, shown with the rest of the battle HUD at the end of the track: across the top,
    // under the level caption, where it hides no unit. The allies' blue fills from the left over
    // the enemies' red; each side's total stands at its end of the bar, its previewed change below.
    if (Engine::GameObject* hud = gameplay.battleUi.get()) {
        // The HUD spans the screen, so its pieces can hold to an edge.
        Engine::RectTransform::Require(*hud).Stretch();
        Engine::GameObject* panel = Engine::CreateWidget("PowerBar", &hud->transform());
        Anchor(*panel, {0.5f, 1}, {0.5f, 1}, {0, -124}, {1040, 88});
        // A dark backing keeps the numbers readable over the sky and the castle.
        panel->AddComponent<Engine::Image>()->color = Engine::Color{0.05f, 0.06f, 0.12f, 0.55f};
        panel->GetComponent<Engine::Image>()->raycastTarget = false;
        panel->GetComponent<Engine::Image>()->sprite = Kit::kBar;
        auto* bar = panel->AddComponent<BattleUi>();
        bar->fillAxis = Engine::RectTransform::Axis::Horizontal;
        Engine::Image* bg = MakeImage("ProgressBg", &panel->transform(), {0.85f, 0.2f, 0.2f, 0.9f});
        Anchor(*bg->gameObject(), {0.5f, 1}, {0.5f, 1}, {0, -10}, {700, 36});
        bg->raycastTarget = false;
        bg->sprite = "rounded:0.5";
        Engine::Image* fill = MakeImage("ProgressBar", &bg->transform(), {0.25f, 0.45f, 1, 1});
        // Grows rightward from the left end of the background.
        Anchor(*fill->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {350, 36});
        fill->raycastTarget = false;
        fill->sprite = "rounded:0.5";
        bar->progressBg = Engine::RectTransform::Of(*bg->gameObject());
        bar->progressBar = Engine::RectTransform::Of(*fill->gameObject());
        bar->playerPowerTxt =
            Label("PlayerPower", &panel->transform(), "0", 42, {150, 52}, {-440, 16}, {0.75f, 0.85f, 1, 1});
        bar->enemyPowerTxt =
            Label("EnemyPower", &panel->transform(), "0", 42, {150, 52}, {440, 16}, {1, 0.78f, 0.75f, 1});
        bar->changePlayerPowerTxt =
            Label("PlayerChange", &panel->transform(), "", 32, {200, 40}, {-250, -24});
        bar->changeEnemyPowerTxt = Label("EnemyChange", &panel->transform(), "", 32, {200, 40}, {250, -24});
        bar->changeEnemyPowerTxt->gameObject()->SetActive(false);
        bar->changePlayerPowerTxt->gameObject()->SetActive(false);
    }

    // The HUD controller: start prompt and the level-1 drag hint, just over the drag field.
    Engine::Canvas* canvas = MakeCanvas("GameplayUI", kPromptOrder, parent);
    auto* controller = canvas->gameObject()->AddComponent<UiController>();
    controller->circle = circle;

    // The start area: its drag starts the run. The home screen switches its image on.
    Engine::Image* area = MakeImage("StartArea", &canvas->transform(), {0, 0, 0, 0});
    Engine::RectTransform::Of(*area->gameObject())->Stretch();
    area->SetEnabled(false);
    auto* trigger = area->gameObject()->AddComponent<Engine::EventTrigger>();
    trigger->onBeginDrag.AddPersistentListener(
        controller,
        static_cast<void (UiController::*)(Engine::PointerEventData&)>(&UiController::OnDragStart));

    Engine::GameObject* start = Engine::CreateWidget("Start", &canvas->transform());
    Anchor(*start, {0.5f, 0}, {0.5f, 0}, {0, 520}, {900, 200});
    Label("Prompt", &start->transform(), "Drag to start", 64, {900, 100}, {0, 40});
    Engine::GameObject* arrows = Engine::CreateWidget("Arrows", &start->transform());
    Anchor(*arrows, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -50}, {600, 60});
    Label("Left", &arrows->transform(), "<", 60, {80, 60}, {-260, 0});
    Label("Right", &arrows->transform(), ">", 60, {80, 60}, {260, 0});
    controller->startGO = start;

    // Just above the player's army, the finger at the text's side so that it covers no unit. The
    // line is about 610 units wide at this size: the finger sits just before its first letter and
    // the two together are centred. The army keeps its share of the screen's height on a taller
    // phone, so the hint keeps its share too (750 of 1920) rather than its distance from the bottom.
    Engine::GameObject* hint = Engine::CreateWidget("DragHint", &canvas->transform());
    Anchor(*hint, {0.5f, 750.f / 1920.f}, {0.5f, 0}, {0, 0}, {900, 80});
    Label("Text", &hint->transform(), "Drag a card onto your army", 44, {760, 70}, {45, 0},
          {1, 0.95f, 0.6f, 1});
    Engine::Image* finger =
        MakeImage("Finger", &hint->transform(), Engine::Color{1, 1, 1, 1}, {90, 90}, {-318, 0});
    finger->sprite = GamePictures::kHand;
    finger->raycastTarget = false;
    hint->SetActive(false);
    controller->hand = hint;

    // The blocker covers every screen until they are all up.
    Engine::Canvas* block = MakeCanvas("BlockCanvas", kBlockerOrder, parent);
    Engine::Image* cover = MakeImage("Cover", &block->transform(), {0, 0, 0, 0});
    Engine::RectTransform::Of(*cover->gameObject())->Stretch();
    controller->BlockCanvas = block->gameObject();
}

void ExtendGameplayWithCircle(Engine::Scene& scene) {
    Gameplay* gameplay = nullptr;
    for (Engine::GameObject* root : scene.rootObjects())
        if ((gameplay = root->GetComponent<Gameplay>())) break;
    if (!gameplay) return;
    InstallCircleTemplates();
    Engine::Transform* root = &gameplay->transform();
    BuildCircleGround(root);
    MagicCircle* circle = BuildMagicCircle(root);
    BuildBattleHud(*gameplay, circle, root);
    // The runner's start area, when the runner is already built.
    if (PlayerController* runner = gameplay->gameObject()->GetComponentInChildren<PlayerController>(true))
        if (!runner->touchFieldCanvas) runner->touchFieldCanvas = StartAreaOf(*gameplay);
}

Engine::GameObject* StartAreaOf(const Gameplay& gameplay) {
    Engine::Transform* area = gameplay.transform().Find("GameplayUI/StartArea");
    return area ? area->gameObject() : nullptr;
}

}  // namespace Vexlore::Content

/*
 * Builds the running half of the Gameplay scene in code: the runner with its hand, the camera rig,
 * the toast and the card template. RegisterRunnerScenes hooks ExtendGameplayWithRunner into the
 * scene table and sets the track factory. When the scene is extended, the per-world templates are
 * built or fetched first, then the runner that deals from the card template, then the camera that
 * follows the runner. The builders create the child objects first and finish by handing pointers
 * to them to the controlling component.
 */
#include "content/battle/RunnerContent.h"

#include "content/SceneTable.h"
#include "content/UiKit.h"
#include "content/battle/BattleAssets.h"
#include "content/battle/UnitPoser.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/core/EulerAngles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleBurst.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextMesh.h"
#include "game/battle/circle/BattleTemplates.h"
#include "game/battle/hud/CameraController.h"
#include "game/battle/hud/NotMoney.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/runner/Card.h"
#include "game/battle/runner/PlayerController.h"

namespace Vexlore::Content {
namespace {

using Engine::Color;
using Engine::Vec3;

// The camera trails the runner from behind and above, looking down the track.
constexpr Vec3 kCameraOffset{0, 5.5f, -6.5f};
// Degrees around x; a positive pitch tilts the view down.
constexpr float kCameraPitch = 28;
// Wide enough that the hand stays in view in the battle view, below the field.
constexpr float kCameraFieldOfView = 75;
// The hand in the battle view, below the battle camera: high enough that the whole fan clears
// the banner strip at the foot of the screen.
constexpr Vec3 kBattleHandOffset{0, 7.4f, -2.4f};
// The battle view: a little further back and higher than the plain end view, so that the armies
// stand in the middle of the screen, clear of the power bar above and of the hand below.
constexpr Vec3 kBattleCameraOffset{0, -15, 6.5f};
constexpr float kRunnerSpeed = 24;
constexpr int kToastOrder = 150;

// Gives each state a clip of the same name, so the two can be looked up by one word. A looping
// clip lasts 1 second and a single one 0.6: for the hand, Idle repeats each second and HandGetCard
// ends after 0.6.
std::shared_ptr<Engine::AnimatorController> Controller(
    const std::string& name, std::initializer_list<std::pair<const char*, bool>> states) {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->name = name;
    for (const auto& [state, loop] : states)
        c->AddClip(Engine::AnimationClip(state, loop ? 1.f : 0.6f, loop)).AddState(state, state);
    return c;
}

Engine::GameObject* BuildDestroyEffect() {
    Engine::GameObject* go = Engine::GameObject::CreateTemplate("EffectDestroyObstacle");
    auto* burst = go->AddComponent<Engine::ParticleBurst>(Color{0.75f, 0.6f, 0.45f, 1}, 30, 4, 0.7f);
    // Each copy removes itself when its particles are done, so whoever spawns one need not keep
    // track of it.
    burst->destroyOnFinish = true;
    return go;
}

// The short message toast, hidden until someone shows it.
NotMoney* BuildToast(Engine::Transform* parent) {
    Engine::Canvas* canvas = MakeCanvas("ToastCanvas", kToastOrder, parent);
    Engine::Image* panel =
        MakeImage("NotMoney", &canvas->transform(), Color{0, 0, 0, 0.7f}, {760, 110}, {0, 300});
    // The toast is only for reading; touches pass through the panel to what lies under it.
    panel->raycastTarget = false;
    Engine::Text* text = MakeText("Text", &panel->transform(), "", 44, {740, 100});
    text->alignment = Engine::TextAnchor::MiddleCenter;
    auto* toast = panel->gameObject()->AddComponent<NotMoney>();
    toast->tmp = text;
    panel->gameObject()->SetActive(false);
    return toast;
}

// Held as an extension of the world, so each world has its own templates and its own `built` flag.
struct WorldRunnerTemplates {
    RunnerTemplates templates;
    bool built = false;
};

// Hands the break effect to the shared battle templates, where code outside the runner's pack can
// find it.
void InstallRunnerTemplates() {
    const RunnerTemplates& t = RunnerTemplates::Current();
    BattleTemplates::Get().effectDestroyObstacle = t.effectDestroyObstacle;
}

}  // namespace

// The first call in a world builds the templates and later calls return the same ones. The flag is
// set before the building starts, so a call made from inside a builder returns the slot instead of
// building again without end.
const RunnerTemplates& RunnerTemplates::Current() {
    WorldRunnerTemplates& slot = Engine::World::Current().Extension<WorldRunnerTemplates>();
    if (!slot.built) {
        slot.built = true;
        // Only an unnamed layer gets the name; one that is already set is left alone.
        if (Engine::LayerMask::LayerToName(kCardLayer).empty())
            Engine::LayerMask::SetLayerName(kCardLayer, "Card");
        slot.templates.card = BuildCardTemplate();
        slot.templates.effectDestroyObstacle = BuildDestroyEffect();
    }
    return slot.templates;
}

// Must run before the level templates are built and the Gameplay scene is loaded, since both use
// what is set here.
void RegisterRunnerScenes() {
    TrackFactory() = BuildTrackObject;
    SceneTable::Extend(SceneID::Gameplay, ExtendGameplayWithRunner);
}

Card* BuildCardTemplate() {
    return BuildCard(Engine::GameObject::CreateTemplate("Card"));
}

// Fills the given root with the card's parts and adds the Card last, once all the parts it points
// to exist. The same layout serves the hand card template and cards lying on the track, so a
// change here shows in both.
Card* BuildCard(Engine::GameObject* root) {
    // The face first: the pick-up stops child 0's animation and lays it at its place here.
    Engine::GameObject* face = Engine::GameObject::Create("Face", &root->transform());
    face->tag = "Card";
    // Tag, layer and collider sit on the face and not on the root, so a ray that hits a card
    // returns the face object.
    face->layer = kCardLayer;
    auto* sprite = face->AddComponent<Engine::SpriteRenderer>(Engine::SpriteShape::Rounded(0.12f),
                                                              Color{1, 1, 1, 1}, Engine::Vec2(0.6f, 0.9f));
    auto* col = face->AddComponent<Engine::BoxCollider>();
    col->isTrigger = true;
    // As wide and high as the face sprite, so the touchable area matches what is seen.
    col->size = {0.6f, 0.9f, 0.06f};
    face->AddComponent<Engine::Animator>(Controller("CardFloat", {{"Float", true}}));
    // The avatar in the face's upper part, the label under it. In the fan each card lies over the
    // right-hand part of the one before, so the fan sets a covered card's label from its left
    // edge, where it still shows (Card::SetLabelCovered).
    Engine::GameObject* pictureGo = Engine::GameObject::Create("Picture", &face->transform());
    // Small z steps keep the flat parts from fighting over depth: the label at -0.01 lies nearest
    // the camera, then the picture at -0.005, the face at 0 and the glow at 0.01 behind.
    pictureGo->transform().SetLocalPosition({-0.02f, 0.12f, -0.005f});
    auto* picture = pictureGo->AddComponent<Engine::SpriteRenderer>(
        Engine::SpriteShape::Rounded(0.2f), Color{1, 1, 1, 1}, Engine::Vec2(0.5f, 0.5f));
    Engine::GameObject* labelGo = Engine::GameObject::Create("Label", &face->transform());
    labelGo->transform().SetLocalPosition({0, -0.28f, -0.01f});
    auto* label = labelGo->AddComponent<Engine::TextMesh>("", Color{0.12f, 0.1f, 0.1f, 1}, 0.12f);
    label->bold = true;

    Engine::GameObject* glowGo = Engine::GameObject::Create("Glow", &root->transform());
    glowGo->transform().SetLocalPosition({0, 0, 0.01f});
    // The colour's alpha is 0, so the glow is there but unseen until the alpha is raised. At 0.72
    // by 1.02 it stands out 0.06 past the face on every side.
    auto* glow = glowGo->AddComponent<Engine::SpriteRenderer>(
        Engine::SpriteShape::Rounded(0.15f), Color{1, 0.95f, 0.45f, 0}, Engine::Vec2(0.72f, 1.02f));

    Engine::GameObject* shadow = Engine::GameObject::Create("FakeShadow", &root->transform());
    // The face ends 0.45 below the root, so the shadow lies 0.1 under its lower edge, turned by 90
    // degrees to be flat on the ground.
    shadow->transform().SetLocalPosition({0, -0.55f, 0});
    shadow->transform().SetLocalEulerAngles({90, 0, 0});
    shadow->AddComponent<Engine::SpriteRenderer>(Engine::SpriteShape{Engine::SpriteShape::Kind::Circle},
                                                 Color{0, 0, 0, 0.35f}, Engine::Vec2(0.7f, 0.4f));

    Engine::GameObject* bloodGo = Engine::GameObject::Create("Blood", &root->transform());
    auto* blood = bloodGo->AddComponent<Engine::ParticleBurst>(Color{1, 0.35f, 0.3f, 1}, 20, 2.5f, 0.6f);
    // Switching the object on does not start the burst by itself; it has to be played.
    blood->playOnAwake = false;
    bloodGo->SetActive(false);

    Card* card = root->AddComponent<Card>();
    card->card = sprite;
    card->picture = picture;
    card->label = label;
    card->effect = glow;
    card->blood = blood;
    card->fakeShadow = shadow;
    return card;
}

// Puts the runner together under `parent` and wires its controller at the end. The figure and the
// hand are siblings under the root, so the figure's scale of 1.1 does not reach the hand or the
// cards.
PlayerController* BuildRunner(Engine::Transform* parent, Card* card) {
    Engine::GameObject* root = Engine::GameObject::Create("Runner", parent);
    root->tag = "Hand";
    // A world position, unlike the local ones below: the runner starts here even if the parent is
    // moved.
    root->transform().SetPosition({0, 0, 0.5f});
    auto* box = root->AddComponent<Engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {0.9f, 2, 0.9f};
    // Half the height as y makes the box reach from the feet at 0 up to 2.
    box->center = {0, 1, 0};
    // Kinematic, so that code moves the runner and not forces or gravity.
    root->AddComponent<Engine::Rigidbody>()->isKinematic = true;

    // The runner's own figure (hair, cape, blue tunic), posed by its Idle and Run clips.
    Engine::GameObject* figure = Engine::GameObject::Create("Steve", &root->transform());
    figure->transform().SetLocalScale(Vec3(1.1f));
    auto* look =
        figure->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Capsule, Color{1, 1, 1, 1});
    look->model = "Runner";
    auto* figureAnimator =
        figure->AddComponent<Engine::Animator>(Controller("Steve", {{"Idle", true}, {"Run", true}}));
    // The poser needs both the animator it reads and the figure it poses, so they are linked as
    // soon as it is added.
    auto* poser = figure->AddComponent<UnitPoser>();
    poser->animator = figureAnimator;
    poser->figure = look;

    // The hand, held up in front of the figure; the cards fan out above it.
    Engine::GameObject* hand = Engine::GameObject::Create("CardPlayer", &root->transform());
    hand->transform().SetLocalPosition({0, 1.3f, 1});
    Engine::GameObject* handModel = Engine::GameObject::Create("HandModel", &hand->transform());
    auto* handRender = handModel->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Box,
                                                                     Color{0.95f, 0.78f, 0.62f, 1});
    handRender->meshScale = {0.35f, 0.2f, 0.45f};
    auto* handAnimator = handModel->AddComponent<Engine::Animator>(
        Controller("Hand", {{"Idle", true}, {"HandGetCard", false}}));
    Engine::GameObject* cards = Engine::GameObject::Create("Cards", &hand->transform());
    Engine::GameObject* first = Engine::GameObject::Create("CardFirstPos", &cards->transform());
    // The first card's place is 0.55 above the hand, which is itself at 1.3, so it sits 1.85 above
    // the runner's root.
    first->transform().SetLocalPosition({0, 0.55f, 0});

    Engine::GameObject* fx = Engine::GameObject::Create("FxCollectCoin", &root->transform());
    fx->transform().SetLocalPosition({0, 1.2f, 0.5f});
    auto* coinFx = fx->AddComponent<Engine::ParticleBurst>(Color{1, 0.85f, 0.25f, 1}, 16, 2.5f, 0.5f);
    coinFx->playOnAwake = false;
    fx->SetActive(false);

    // The hint that asks for a drop onto a unit.
    Engine::GameObject* hint = Engine::GameObject::Create("DragToUnit", parent);
    // The hint hangs under the scene's parent and not under the runner, so it does not travel
    // along with him and can be placed over a unit.
    auto* arrow = hint->AddComponent<Engine::SpriteRenderer>(
        Engine::SpriteShape::Icon(U'▼', true), Color{1, 0.9f, 0.3f, 1}, Engine::Vec2(0.8f, 0.8f));
    arrow->faceCamera = true;
    arrow->sortingOrder = 30;
    hint->SetActive(false);

    PlayerController* runner = root->AddComponent<PlayerController>();
    runner->dataConfig = BattleLinks::Get().dataConfig;
    runner->speed = kRunnerSpeed;
    runner->offSetCardEnd = kBattleHandOffset;
    runner->offSetCamMove = kBattleCameraOffset;
    runner->cardPlayer = &hand->transform();
    runner->cards = &cards->transform();
    runner->cardFirstPos = &first->transform();
    runner->modelSteve = figure;
    runner->handAnim = handAnimator;
    runner->playerHandRender = handRender;
    // A mask with one bit set, not the layer number: layer 9 gives 512.
    runner->_layerCard = Engine::LayerMask::Bit(kCardLayer);
    runner->cardPrefab = card;
    runner->dragToUnit = &hint->transform();
    runner->fxCollectCoin = coinFx;
    return runner;
}

// Needs a finished runner, as it reads his position and then links both ways: the rig gets the
// runner as its target and the runner gets the camera. With the runner at (0, 0, 0.5) the camera
// starts at (0, 5.5, -6).
CameraController* BuildCameraRig(Engine::Transform* parent, PlayerController& runner) {
    Engine::GameObject* go = Engine::GameObject::Create("Main Camera", parent);
    go->tag = "MainCamera";
    go->transform().SetPosition(runner.transform().position() + kCameraOffset);
    go->transform().SetEulerAngles({kCameraPitch, 0, 0});
    auto* camera = go->AddComponent<Engine::Camera>();
    camera->fieldOfView = kCameraFieldOfView;
    camera->farClipPlane = 400;
    auto* rig = go->AddComponent<CameraController>();
    rig->cam = camera;
    rig->target = &runner.transform();
    // An empty object beside the camera that gives the rig a separate transform to work with.
    Engine::GameObject* dummy = Engine::GameObject::Create("CameraFramingTarget", parent);
    rig->DummyTarget = dummy;
    runner.camera = camera;
    return rig;
}

// Looks for Gameplay on the root objects only, not on their children, and takes the first found. A
// scene without one is left unchanged. Everything built is parented to that root, so it goes when
// the root is destroyed.
void ExtendGameplayWithRunner(Engine::Scene& scene) {
    Gameplay* gameplay = nullptr;
    for (Engine::GameObject* root : scene.rootObjects())
        if ((gameplay = root->GetComponent<Gameplay>())) break;
    if (!gameplay) return;
    // Comes before the runner is built so that the break effect is in place by the time he exists.
    InstallRunnerTemplates();
    Engine::Transform* root = &gameplay->transform();
    PlayerController* runner = BuildRunner(root, RunnerTemplates::Current().card);
    BuildCameraRig(root, *runner);
    BuildToast(root);
}

}  // namespace Vexlore::Content

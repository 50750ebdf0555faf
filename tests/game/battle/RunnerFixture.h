#pragma once
// A track for the runner, camera, card and trap tests: a profile sandbox (fresh world and data
// folder), a referee, a level with its end marker, the gameplay object, a main camera on its rig, the
// runner built the way the game builds it (hand, fan anchor, card container, figure, hand model) with
// a card template, and recording stand-ins for the sound and the global UI.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/Random.h"
#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleBurst.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextMesh.h"
#include "game/battle/circle/BattleTemplates.h"
#include "game/battle/hud/CameraController.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/runner/Card.h"
#include "game/battle/runner/PlayerController.h"
#include "game/core/EventManager.h"
#include "game/profile/Profile.h"
#include "tests/game/profile/ProfileFixture.h"

namespace Vexlore::RunnerTests {

struct Recorder final : Engine::Object, SoundLink, GlobalUiLink {
    std::vector<std::string> calls;
    void PlaySfx(const std::string& key) override { calls.push_back("sfx " + key); }
    void HideHomeButtons() override { calls.push_back("hide buttons"); }
    void HideTouchField() override { calls.push_back("hide touch"); }
    void ActiveCoinTxt(bool active) override { calls.push_back(active ? "coins on" : "coins off"); }
    void UpdateMoney(bool) override { calls.push_back("money"); }
    void FlyCoinFrom(Engine::Vec3) override { calls.push_back("fly coin"); }
    int Count(const std::string& c) const {
        int n = 0;
        for (const auto& s : calls) n += s == c;
        return n;
    }
};

// Writes down every StartCombat and CollectCoin the bus delivers.
struct BusListener final : Engine::Behaviour {
    int startCombat = 0, collectCoin = 0;
    void OnEnable() override {
        EventManager::Subscribe(EventType::StartCombat, EventHandler(this, &BusListener::OnStart));
        EventManager::Subscribe(EventType::CollectCoin, EventHandler(this, &BusListener::OnCoin));
    }
    void OnStart() { ++startCombat; }
    void OnCoin() { ++collectCoin; }
};

class RunnerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;  // one fixed step per frame
    static constexpr int kCardLayer = 8;

    Testing::ProfileSandbox sandbox;
    std::shared_ptr<DataConfig> config = std::make_shared<DataConfig>();
    std::shared_ptr<Engine::ScriptedRandomSource> random =
        std::make_shared<Engine::ScriptedRandomSource>(std::deque<float>{});
    Recorder recorder;
    GameController* battle = nullptr;
    Gameplay* gameplay = nullptr;
    Level* level = nullptr;
    Engine::Transform* endMarker = nullptr;
    Engine::Camera* camera = nullptr;
    CameraController* rig = nullptr;
    PlayerController* runner = nullptr;
    Card* cardTemplate = nullptr;
    BusListener* bus = nullptr;
    Engine::InputSimulator* input = nullptr;
    std::unique_ptr<Engine::InputSimulator> inputOwner;

    void SetUp() override {
        Engine::Random::Inject(random);
        CardData plus;
        plus.cardType = CardType::Plus_1;
        plus.nameCard = "+1";
        plus.info = {CardInfoByLevel("+1", "", "")};
        plus.radius = 0.8f;
        plus.upRadiusPerLevel = 0;
        CardData sword;
        sword.cardType = CardType::Sword;
        sword.nameCard = "Sword";
        sword.info = {CardInfoByLevel("Sword", "", "")};
        sword.radius = 1.2f;
        sword.upRadiusPerLevel = 0;
        config->collectionCard = {plus, sword};
        BattleLinks& links = BattleLinks::Get();
        links.dataConfig = config;
        links.sound.Install(&recorder);
        links.globalUi.Install(&recorder);

        bus = Engine::GameObject::Create("Bus")->AddComponent<BusListener>();
        gameplay = Engine::GameObject::Create("Gameplay")->AddComponent<Gameplay>();
        gameplay->needLoad = false;  // the level below is the one in play
        battle = Engine::GameObject::Create("GameController")->AddComponent<GameController>();
        Engine::GameObject* levelGo = Engine::GameObject::Create("Level", &gameplay->transform());
        level = levelGo->AddComponent<Level>();
        endMarker = &Engine::GameObject::Create("End", &levelGo->transform())->transform();
        endMarker->SetPosition({0, 0, 60});
        level->endObj = endMarker;
        gameplay->Level = level;

        runner = BuildRunner();
        cardTemplate = BuildCardTemplate();
        runner->cardPrefab = cardTemplate;

        Engine::GameObject* camGo = Engine::GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        camGo->transform().SetPosition({0, 6, -8});
        camGo->transform().SetEulerAngles({30, 0, 0});
        camera = camGo->AddComponent<Engine::Camera>();
        rig = camGo->AddComponent<CameraController>();
        rig->cam = camera;
        rig->target = &runner->transform();
        runner->camera = camera;

        inputOwner = std::make_unique<Engine::InputSimulator>(Engine::World::Current(), kFrame);
        input = inputOwner.get();
        // The scene starts and its first delayed calls run; what the tests count starts after.
        Advance(0.2f);
        recorder.calls.clear();
    }

    void TearDown() override { Engine::Random::Seed(20261222u); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) sandbox.Frame(kFrame);
    }
    void Advance(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    static std::shared_ptr<Engine::AnimatorController> Clips(std::initializer_list<const char*> states) {
        auto controller = std::make_shared<Engine::AnimatorController>();
        for (const char* s : states) controller->AddClip(Engine::AnimationClip(s, 1, true)).AddState(s, s);
        return controller;
    }

    // The runner as the game lays it out: root (tag "Hand", trigger box, kinematic body) with the
    // figure, and the hand holding the card container with the fan anchor.
    PlayerController* BuildRunner() {
        Engine::GameObject* root = Engine::GameObject::Create("Runner");
        root->tag = "Hand";
        auto* box = root->AddComponent<Engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {1, 2, 1};
        box->center = {0, 1, 0};
        root->AddComponent<Engine::Rigidbody>()->isKinematic = true;
        Engine::GameObject* figure = Engine::GameObject::Create("Steve", &root->transform());
        figure->AddComponent<Engine::Animator>(Clips({"Idle", "Run"}));
        Engine::GameObject* hand = Engine::GameObject::Create("CardPlayer", &root->transform());
        hand->transform().SetLocalPosition({0, 1.5f, 1});
        Engine::GameObject* handModel = Engine::GameObject::Create("HandModel", &hand->transform());
        auto* handAnimator = handModel->AddComponent<Engine::Animator>(Clips({"Idle", "HandGetCard"}));
        auto* handRender = handModel->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Box);
        Engine::GameObject* cards = Engine::GameObject::Create("Cards", &hand->transform());
        Engine::GameObject* first = Engine::GameObject::Create("CardFirstPos", &cards->transform());
        first->transform().SetLocalPosition({0, 0.2f, 0});
        Engine::GameObject* fx = Engine::GameObject::Create("FxCollectCoin", &root->transform());
        auto* burst = fx->AddComponent<Engine::ParticleBurst>();
        burst->playOnAwake = false;
        fx->SetActive(false);
        Engine::GameObject* hint = Engine::GameObject::Create("DragToUnit");
        hint->SetActive(false);

        PlayerController* r = root->AddComponent<PlayerController>();
        r->speed = 10;
        r->cardPlayer = &hand->transform();
        r->cards = &cards->transform();
        r->cardFirstPos = &first->transform();
        r->modelSteve = figure;
        r->handAnim = handAnimator;
        r->playerHandRender = handRender;
        r->_layerCard = Engine::LayerMask::Bit(kCardLayer);
        r->fxCollectCoin = burst;
        r->dragToUnit = &hint->transform();
        return r;
    }

    // A hand card: the face (sprite, label, trigger tagged "Card" on the card layer) under the root,
    // a shadow, a glow and a burst.
    static Card* BuildCardTemplate() {
        Engine::GameObject* root = Engine::GameObject::CreateTemplate("Card");
        Engine::GameObject* face = Engine::GameObject::Create("Face", &root->transform());
        face->tag = "Card";
        face->layer = kCardLayer;
        auto* sprite = face->AddComponent<Engine::SpriteRenderer>(Engine::SpriteShape::Rounded(),
                                                                  Engine::Color(1), Engine::Vec2(0.6f, 0.9f));
        auto* text = face->AddComponent<Engine::TextMesh>();
        auto* col = face->AddComponent<Engine::BoxCollider>();
        col->isTrigger = true;
        col->size = {0.6f, 0.9f, 0.05f};
        face->AddComponent<Engine::Animator>(Clips({"Float"}));
        Engine::GameObject* shadow = Engine::GameObject::Create("Shadow", &root->transform());
        Engine::GameObject* glowGo = Engine::GameObject::Create("Glow", &root->transform());
        auto* glow = glowGo->AddComponent<Engine::SpriteRenderer>();
        glow->color = {1, 1, 0.5f, 0};
        Engine::GameObject* bloodGo = Engine::GameObject::Create("Blood", &root->transform());
        auto* blood = bloodGo->AddComponent<Engine::ParticleBurst>();
        blood->playOnAwake = false;
        bloodGo->SetActive(false);
        Card* card = root->AddComponent<Card>();
        card->card = sprite;
        card->label = text;
        card->effect = glow;
        card->blood = blood;
        card->fakeShadow = shadow;
        return card;
    }

    // Deals cards straight into the hand, as the loadout does at the start of the run.
    void Deal(std::initializer_list<CardType> types) {
        for (CardType t : types) runner->GetSelectedCard(t);
    }

    // A card lying on the track at `at`, to be picked up.
    Card* PlaceCard(Engine::Vec3 at, CardType type = CardType::Sword) {
        Card* card = Engine::Instantiate(*cardTemplate, at, Engine::Quat(1, 0, 0, 0));
        card->cardType = type;
        return card;
    }

    // A pick-up trigger with a tag at `at`.
    static Engine::GameObject* PlacePickup(const std::string& tag, Engine::Vec3 at) {
        Engine::GameObject* go = Engine::GameObject::Create(tag);
        go->tag = tag;
        go->transform().SetPosition(at);
        go->AddComponent<Engine::SphereCollider>()->isTrigger = true;
        return go;
    }

    // The run as the HUD starts it: running allowed, phase Running.
    void StartRun() {
        runner->canMove = true;
        battle->ChangeState(GameState::Running);
    }

    // Puts the runner just before the end trigger and lets it run into it.
    Engine::GameObject* RunIntoEnd() {
        Engine::GameObject* end = Engine::GameObject::Create("EndTrigger", &endMarker->transform());
        end->tag = "End";
        auto* box = end->AddComponent<Engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {10, 4, 1};
        runner->transform().SetPosition(endMarker->position() - Engine::Vec3(0, 0, 1.2f));
        if (battle->currentState() != GameState::Running) StartRun();
        for (int i = 0; i < 200 && !runner->reachedEnd(); ++i) Step();
        return end;
    }
};

}  // namespace Vexlore::RunnerTests

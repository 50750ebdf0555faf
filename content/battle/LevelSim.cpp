#include "content/battle/LevelSim.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/battle/BattleAssets.h"
#include "content/battle/SimSetup.h"
#include "engine/base/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/Collider.h"
#include "game/battle/hud/UiController.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/links/RunnerUiLinks.h"
#include "game/battle/runner/Card.h"
#include "game/battle/runner/CardPlayBot.h"
#include "game/battle/runner/PlayerController.h"
#include "game/battle/track/CannonObstacle.h"
#include "game/battle/track/Gate.h"
#include "game/battle/track/Obstacle.h"
#include "game/profile/Profile.h"

namespace Vexlore::Content {
namespace {

constexpr float kLanes[] = {-2.5f, -1.25f, 0, 1.25f, 2.5f};
constexpr float kLookAhead = 12;
constexpr float kRunnerHalfWidth = 0.5f;
const Engine::Vec2 kStartPoint{540, 500};

// What meeting a collider is worth to the runner; 0 for what does not matter.
float ValueOf(const Engine::Collider& c) {
    const Engine::GameObject* go = c.gameObject();
    if (c.CompareTag("Coin") || c.CompareTag("Key")) return 1;
    if (c.CompareTag("Jump")) return 0.5f;
    if (c.CompareTag("Card")) {
        const Engine::Transform* parent = go->transform().parent();
        const Card* card = parent ? parent->gameObject()->GetComponent<Card>() : nullptr;
        return card && !card->isCollect ? 2.f : 0.f;
    }
    if (const Gate* gate = go->GetComponentInParent<Gate>()) {
        if (gate->isCollid) return 0;
        return gate->gateType == GateType::PlusCard ? 3.f : -3.f;
    }
    if (const Obstacle* trap = go->GetComponentInParent<Obstacle>())
        if (!dynamic_cast<const CannonObstacle*>(trap)) return -6;
    return 0;
}

int Living(const UnitList& list) {
    int n = 0;
    for (const auto& u : list) n += u && !u->isDead();
    return n;
}

}  // namespace

// Stands in for the home screens the HUD waits for and the runner reaches at the end of the track.
struct LevelSim::Screens final : Engine::Object, GlobalUiLink, RunnerHomeUiLink {
    void HideHomeButtons() override {}
    void HideTouchField() override {}
    void ActiveCoinTxt(bool) override {}
    void ShowPanelAutoAds() override {}
    Engine::GameObject* BtnAds3Cards() override { return nullptr; }
    bool IsTutorialChickenShown() override { return false; }
    void ShowTutorialChickenConfirm() override {}
};

std::string LevelRunOutcome::Json(int level) const {
    nlohmann::ordered_json j;
    j["level"] = level;
    j["result"] = result;
    j["cardsPlayed"] = cardsPlayed;
    j["allies"] = allies;
    j["enemies"] = enemies;
    j["coins"] = coins;
    j["keys"] = keys;
    j["seconds"] = std::round(static_cast<double>(seconds) * 100) / 100;
    return j.dump();
}

LevelSim::~LevelSim() = default;

std::unique_ptr<LevelSim> LevelSim::Create(std::string& error) {
    // The scene table with every pack, so the levels are built with their track objects.
    RegisterScenes();
    BattleAssets* assets = PrepareSimRun(error);
    if (!assets) return nullptr;

    std::unique_ptr<LevelSim> sim(new LevelSim());
    sim->screens_ = std::make_unique<Screens>();
    BattleLinks::Get().globalUi.Install(sim->screens_.get());
    RunnerUiLinks::Get().homeUi.Install(sim->screens_.get());
    sim->input_ = std::make_unique<Engine::InputSimulator>(Engine::World::Current(), kStep);
    return sim;
}

void LevelSim::Step() {
    Engine::World::Current().Tick(kStep);
    time_ += kStep;
}

bool LevelSim::StepUntil(const std::function<bool()>& done, float maxSeconds) {
    for (float t = 0; t < maxSeconds; t += kStep) {
        if (done()) return true;
        Step();
    }
    return done();
}

float LevelSim::ChooseLane(const PlayerController& runner) {
    const Engine::Vec3 at = runner.transform().position();
    float score[std::size(kLanes)] = {};
    for (const Engine::Collider* c : Engine::FindObjectsOfType<Engine::Collider>()) {
        if (!c->isActive() || c->gameObject()->transform().IsChildOf(runner.transform())) continue;
        const float value = ValueOf(*c);
        if (value == 0) continue;
        const Engine::Bounds b = c->bounds();
        if (b.max().z < at.z - 0.3f || b.min().z > at.z + kLookAhead) continue;
        const float weight = 1 / (1 + std::max(0.f, b.min().z - at.z) / 4);
        for (size_t i = 0; i < std::size(kLanes); ++i)
            if (kLanes[i] > b.min().x - kRunnerHalfWidth && kLanes[i] < b.max().x + kRunnerHalfWidth)
                score[i] += value * weight;
    }
    size_t best = 0;
    for (size_t i = 1; i < std::size(kLanes); ++i) {
        const bool better = score[i] > score[best] + 1e-4f;
        const bool tieNearer = std::abs(score[i] - score[best]) <= 1e-4f &&
                               std::abs(kLanes[i] - at.x) < std::abs(kLanes[best] - at.x);
        if (better || tieNearer) best = i;
    }
    return kLanes[best];
}

void LevelSim::Steer() {
    PlayerController* runner = PlayerController::Instance();
    if (!runner) {
        Step();
        return;
    }
    const float lane = ChooseLane(*runner);
    const float x = runner->firstPosX + (lane - runner->firstPlayerPos.x) / PlayerController::kPixelToWorld;
    input_->MoveTo({x, kStartPoint.y});
    time_ += kStep;
}

void LevelSim::NoteCombatStart(LevelRunOutcome& out) {
    GameController* battle = GameController::Instance();
    if (combatSeen_ || !battle || battle->currentState() != GameState::Combat) return;
    combatSeen_ = true;
    out.allies = Living(battle->listPlayer);
    out.enemies = Living(battle->listEnemy);
}

void LevelSim::PlayHand(LevelRunOutcome& out, float deadline) {
    // Per card, the drops tried so far: the suggested one, then any ally, then any enemy (a card
    // nobody wants still has to leave the hand before the fight can start).
    std::map<const Card*, int> tries;
    bool stuckLogged = false;
    auto inStrategy = [] {
        GameController* battle = GameController::Instance();
        return battle && battle->currentState() == GameState::Strategy;
    };
    auto firstLiving = [](bool bots) -> std::optional<Engine::Vec3> {
        GameController* battle = GameController::Instance();
        if (!battle) return std::nullopt;
        for (const auto& u : bots ? battle->listEnemy : battle->listPlayer)
            if (u && !u->isDead() && u->capsule && u->capsule->enabled()) return u->transform().position();
        return std::nullopt;
    };
    while (inStrategy() && time_ < deadline) {
        PlayerController* runner = PlayerController::Instance();
        if (!runner) return;
        std::erase_if(runner->listCard, [](const Engine::Ref<Card>& c) { return !c; });
        int index = -1;
        std::optional<Engine::Vec3> target;
        for (int i = 0; i < static_cast<int>(runner->listCard.size()) && index < 0; ++i) {
            const Card* card = runner->listCard[static_cast<size_t>(i)].get();
            for (int& attempt = tries[card]; attempt < 3 && index < 0; ++attempt) {
                target =
                    attempt == 0 ? CardPlayBot::SuggestTarget(card->cardType) : firstLiving(attempt == 2);
                if (target) index = i;
            }
        }
        if (index < 0) {
            // Nothing can be dropped anywhere: the battle waits (and the cap ends it).
            if (!stuckLogged) {
                stuckLogged = true;
                std::string names;
                for (const auto& c : runner->listCard)
                    names += (names.empty() ? "" : ", ") + ToString(c->cardType);
                Engine::Log::Warning("LevelSim: no card left in the hand can be played (" + names + ")");
            }
            Step();
            continue;
        }
        const Card* card = runner->listCard[static_cast<size_t>(index)].get();
        ++tries[card];
        const size_t before = runner->listCard.size();
        CardPlayBot::PlayCard(
            index, *target, [this] { Step(); }, 3);
        Step();
        if (runner->listCard.size() < before) ++out.cardsPlayed;
        StepUntil([&] { return !inStrategy(); }, 0.4f);
    }
}

LevelRunOutcome LevelSim::RunLevel(int level, const LevelSimOptions& options) {
    LevelRunOutcome out;
    Profile::SetLevel(level);
    Profile::CreateDataCardsFromCatalogue(BattleLinks::Config().collectionCard);
    for (size_t i = 0; i < options.loadout.size(); ++i)
        Profile::SaveInformationSelectedCard(static_cast<int>(i), options.loadout[i]);

    // The Gameplay scene, its level and its roster.
    Engine::Scenes::LoadAdditive(ToString(SceneID::Gameplay));
    const bool built = StepUntil(
        [] {
            Gameplay* g = Gameplay::Instance();
            return g && g->Level && g->Level->rosterDone() && PlayerController::Instance() &&
                   GameController::Instance();
        },
        15);
    if (!built) return out;
    // The home screen lets the runner go and the HUD takes its blocker down.
    PlayerController* runner = PlayerController::Instance();
    runner->canMove = true;
    UiController* hud = UiController::Instance();
    StepUntil([hud] { return !hud || hud->screensReady(); }, 3);

    // The start drag.
    time_ = 0;
    input_->Press(kStartPoint);
    input_->MoveTo(kStartPoint + Engine::Vec2(12, 0));
    time_ += 2 * kStep;
    if (hud)
        hud->OnDragStart();
    else
        GameController::Instance()->ChangeState(GameState::Running);

    const float deadline = options.maxSeconds;
    auto phase = [] {
        GameController* battle = GameController::Instance();
        return battle ? battle->currentState() : GameState::End;
    };
    while (phase() == GameState::Running && time_ < deadline) Steer();
    input_->Release();
    time_ += kStep;
    // The hand settles in the battle view before the bot picks cards.
    StepUntil([&] { return phase() != GameState::Strategy; }, 3.2f);
    PlayHand(out, deadline);
    while (phase() != GameState::End && time_ < deadline) {
        NoteCombatStart(out);
        Step();
    }
    NoteCombatStart(out);

    Gameplay* gameplay = Gameplay::Instance();
    if (phase() == GameState::End && gameplay) {
        if (gameplay->state() == Gameplay::State::Win) out.result = "win";
        if (gameplay->state() == Gameplay::State::Lose) out.result = "lose";
    }
    if (gameplay) out.coins = gameplay->CoinsEarned;
    if (PlayerController* r = PlayerController::Instance()) out.keys = r->countKeyCollectOnPlay;
    out.seconds = time_;
    return out;
}

}  // namespace Vexlore::Content

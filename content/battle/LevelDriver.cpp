#include "content/battle/LevelDriver.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "content/battle/LevelSim.h"
#include "engine/base/Log.h"
#include "engine/core/Objects.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/Collider.h"
#include "game/battle/level/GameController.h"
#include "game/battle/runner/Card.h"
#include "game/battle/runner/CardPlayBot.h"
#include "game/battle/runner/PlayerController.h"
#include "game/battle/track/CannonObstacle.h"
#include "game/battle/track/Gate.h"
#include "game/battle/track/Obstacle.h"
#include "game/battle/track/RollingBomb.h"
#include "game/battle/track/SphereObstacle.h"
#include "game/battle/units/Pool.h"

namespace Vexlore::Content {
namespace {

constexpr float kLanes[] = {-2.5f, -1.25f, 0, 1.25f, 2.5f};
constexpr float kLookAhead = 12;
constexpr float kRunnerHalfWidth = 0.5f;
constexpr int kMaxDrops = 24;  // per card
// What cutting across a lane that would take cards costs, and how near a trap blocks its lane.
constexpr float kCrossingBlocked = -12;
constexpr float kCloseAhead = 3;
// A trap takes a card or two; a bomb takes the whole hand.
constexpr float kTrapValue = -6;
constexpr float kBombValue = -15;
constexpr float kDefaultBombReach = 15;  // a rolling bomb's speed times its life
constexpr float kBombHalfWidth = 0.6f;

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
    if (const Obstacle* trap = go->GetComponentInParent<Obstacle>()) {
        const auto* sphere = dynamic_cast<const SphereObstacle*>(trap);
        const bool wholeHand = dynamic_cast<const RollingBomb*>(trap) || (sphere && sphere->isBomb);
        return wholeHand ? kBombValue : kTrapValue;
    }
    return 0;
}

// How far a cannon's bomb rolls towards the runner.
float BombReach() {
    const Pool* pool = Pool::Current();
    const Engine::GameObject* templ = pool ? pool->obstacleRollingBomb.get() : nullptr;
    const RollingBomb* bomb = templ ? templ->GetComponent<RollingBomb>() : nullptr;
    return bomb ? bomb->moveSpeed * bomb->lifeTime : kDefaultBombReach;
}

int Living(const UnitList& list) {
    int n = 0;
    for (const auto& u : list) n += u && !u->isDead();
    return n;
}

GameState Phase() {
    GameController* battle = GameController::Instance();
    return battle ? battle->currentState() : GameState::End;
}

}  // namespace

LevelDriver::LevelDriver(Engine::InputSimulator& input, std::function<void()> step, float stepSeconds)
    : input_(input), step_(std::move(step)), stepSeconds_(stepSeconds) {}

void LevelDriver::Step() {
    step_();
    time_ += stepSeconds_;
}

bool LevelDriver::StepUntil(const std::function<bool()>& done, float maxSeconds) {
    for (float t = 0; t < maxSeconds; t += stepSeconds_) {
        if (done()) return true;
        Step();
    }
    return done();
}

float LevelDriver::ChooseLane(const PlayerController& runner) {
    const Engine::Vec3 at = runner.transform().position();
    float score[std::size(kLanes)] = {};
    // Lanes a player does not cut across: a rolling bomb's way, and a trap or minus gate just ahead.
    bool blocked[std::size(kLanes)] = {};
    // What lies across x from minX to maxX and along z from nearZ to farZ counts `value` in the
    // lanes it touches, the more the nearer it is.
    const auto mark = [&](float minX, float maxX, float nearZ, float farZ, float value, bool bomb) {
        if (farZ < at.z - 0.3f || nearZ > at.z + kLookAhead) return;
        const float weight = 1 / (1 + std::max(0.f, nearZ - at.z) / 4);
        for (size_t i = 0; i < std::size(kLanes); ++i)
            if (kLanes[i] > minX - kRunnerHalfWidth && kLanes[i] < maxX + kRunnerHalfWidth) {
                score[i] += value * weight;
                blocked[i] = blocked[i] || bomb || (value < 0 && nearZ < at.z + kCloseAhead);
            }
    };
    for (const Engine::Collider* c : Engine::FindObjectsOfType<Engine::Collider>()) {
        if (!c->isActive() || c->gameObject()->transform().IsChildOf(runner.transform())) continue;
        const float value = ValueOf(*c);
        if (value == 0) continue;
        const Engine::Bounds b = c->bounds();
        const RollingBomb* bomb = c->gameObject()->GetComponentInParent<RollingBomb>();
        // A bomb counts all the way it still rolls.
        const float nearZ = bomb ? std::min(b.min().z, bomb->target().z) : b.min().z;
        mark(b.min().x, b.max().x, nearZ, b.max().z, value, bomb != nullptr);
    }
    // A cannon fires down its lane every few seconds: its lane is a bomb's, fired or not.
    for (const CannonObstacle* cannon : Engine::FindObjectsOfType<CannonObstacle>()) {
        if (!cannon->gameObject()->activeInHierarchy()) continue;
        const Engine::Transform* muzzle = cannon->StartPos.get();
        const Engine::Vec3 from = muzzle ? muzzle->position() : cannon->transform().position();
        mark(from.x - kBombHalfWidth, from.x + kBombHalfWidth, from.z - BombReach(), from.z, kBombValue,
             true);
    }
    const auto crossesBlocked = [&](size_t to) {
        for (size_t i = 0; i < std::size(kLanes); ++i) {
            // A lane the runner already stands in is being left, not crossed.
            const bool between = (kLanes[i] - at.x) * (kLanes[to] - at.x) > 0 &&
                                 std::abs(kLanes[i] - at.x) > kRunnerHalfWidth &&
                                 std::abs(kLanes[i] - at.x) < std::abs(kLanes[to] - at.x);
            if (between && blocked[i]) return true;
        }
        return false;
    };
    for (size_t i = 0; i < std::size(kLanes); ++i)
        if (crossesBlocked(i)) score[i] += kCrossingBlocked;
    size_t best = 0;
    for (size_t i = 1; i < std::size(kLanes); ++i) {
        const bool better = score[i] > score[best] + 1e-4f;
        const bool tieNearer = std::abs(score[i] - score[best]) <= 1e-4f &&
                               std::abs(kLanes[i] - at.x) < std::abs(kLanes[best] - at.x);
        if (better || tieNearer) best = i;
    }
    return kLanes[best];
}

void LevelDriver::Steer() {
    PlayerController* runner = PlayerController::Instance();
    if (!runner) {
        Step();
        return;
    }
    const float lane = ChooseLane(*runner);
    const float x = runner->firstPosX + (lane - runner->firstPlayerPos.x) / PlayerController::kPixelToWorld;
    input_.MoveTo({x, input_.Position().y});
    time_ += stepSeconds_;
}

void LevelDriver::RunTrack(float deadline) {
    while (Phase() == GameState::Running && time_ < deadline) Steer();
    input_.Release();
    time_ += stepSeconds_;
    // The hand settles in the battle view before cards are picked.
    StepUntil([] { return Phase() != GameState::Strategy; }, 3.2f);
}

void LevelDriver::NoteCombatStart(LevelRunOutcome& out) {
    GameController* battle = GameController::Instance();
    if (combatSeen_ || !battle || battle->currentState() != GameState::Combat) return;
    combatSeen_ = true;
    out.allies = Living(battle->listPlayer);
    out.enemies = Living(battle->listEnemy);
}

void LevelDriver::PlayHand(LevelRunOutcome& out, float deadline) {
    // Per card, the drops tried so far: the suggested one, then every living ally, then every living
    // enemy in list order (a card nobody wants still has to leave the hand before the fight can
    // start, and some units refuse some cards).
    std::map<const Card*, int> tries;
    bool stuckLogged = false;
    auto nthCandidate = [](int n) -> std::optional<Engine::Vec3> {
        GameController* battle = GameController::Instance();
        if (!battle) return std::nullopt;
        for (const UnitList* side : {&battle->listPlayer, &battle->listEnemy})
            for (const auto& u : *side)
                if (u && !u->isDead() && u->capsule && u->capsule->enabled() && n-- == 0)
                    return u->transform().position();
        return std::nullopt;
    };
    while (Phase() == GameState::Strategy && time_ < deadline) {
        PlayerController* runner = PlayerController::Instance();
        if (!runner) return;
        std::erase_if(runner->listCard, [](const Engine::Ref<Card>& c) { return !c; });
        int index = -1;
        std::optional<Engine::Vec3> target;
        for (int i = 0; i < static_cast<int>(runner->listCard.size()) && index < 0; ++i) {
            const Card* card = runner->listCard[static_cast<size_t>(i)].get();
            for (int& attempt = tries[card]; attempt < kMaxDrops && index < 0; ++attempt) {
                target =
                    attempt == 0 ? CardPlayBot::SuggestTarget(card->cardType) : nthCandidate(attempt - 1);
                if (target) index = i;
            }
        }
        if (index < 0) {
            // Nothing can be dropped anywhere: the battle waits (and the deadline ends it).
            if (!stuckLogged) {
                stuckLogged = true;
                std::string names;
                for (const auto& c : runner->listCard)
                    names += (names.empty() ? "" : ", ") + ToString(c->cardType);
                Engine::Log::Warning("LevelDriver: no card left in the hand can be played (" + names + ")");
            }
            Step();
            continue;
        }
        const Card* card = runner->listCard[static_cast<size_t>(index)].get();
        const CardType type = card->cardType;
        ++tries[card];
        const size_t before = runner->listCard.size();
        CardPlayBot::PlayCard(
            index, *target, [this] { Step(); }, 3);
        Step();
        if (runner->listCard.size() < before) {
            ++out.cardsPlayed;
            out.played.push_back(type);
        }
        StepUntil([] { return Phase() != GameState::Strategy; }, 0.4f);
    }
}

void LevelDriver::FinishFight(LevelRunOutcome& out, float deadline) {
    while (Phase() != GameState::End && time_ < deadline) {
        NoteCombatStart(out);
        Step();
    }
    NoteCombatStart(out);
}

}  // namespace Vexlore::Content

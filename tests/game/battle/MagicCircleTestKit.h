#pragma once
// A battlefield for the magic circle, spell, transformation and HUD tests: the battle fixture plus
// the circle (a trigger sphere, inactive between drags), the runner holding the hand, a unit pool
// with plain and transformed kinds for both sides, and the configuration's plain templates.
#include <memory>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "game/battle/circle/BattleTemplates.h"
#include "game/battle/circle/MagicCircle.h"
#include "game/battle/runner/Card.h"
#include "game/battle/runner/PlayerController.h"
#include "game/battle/units/Pool.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace BattleTests {

// The hand card behaviour (BattleTests::Card makes catalogue rows).
using HandCard = Vexlore::Card;

class CircleTest : public BattleTest {
protected:
    MagicCircle* circle = nullptr;
    PlayerController* runner = nullptr;
    std::unique_ptr<Pool> pool;

    void SetUp() override {
        BattleTest::SetUp();
        // The circle comes first, so units entering it together are held in creation order.
        Engine::GameObject* go = Engine::GameObject::Create("MagicCircle");
        auto* volume = go->AddComponent<Engine::SphereCollider>();
        volume->isTrigger = true;
        volume->radius = 1;
        circle = go->AddComponent<MagicCircle>();
        go->SetActive(false);
        runner = Engine::GameObject::Create("Runner")->AddComponent<PlayerController>();

        pool = std::make_unique<Pool>();
        for (TypeChar kind :
             {TypeChar::Human, TypeChar::Dino, TypeChar::Chicken, TypeChar::Fox, TypeChar::Archer,
              TypeChar::Dragon, TypeChar::Turtle, TypeChar::Cannon, TypeChar::Bee}) {
            UnitTuning a = Ally(kind), e = Enemy(kind);
            a.name = "Ally" + ToString(kind);
            e.name = "Enemy" + ToString(kind);
            if (kind == TypeChar::Archer) a.attackRange = e.attackRange = 6;
            pool->PrefabPlayerBases[kind] = UnitTemplateBuilder::Build(a);
            pool->PrefabEnemyBases[kind] = UnitTemplateBuilder::Build(e);
        }
        pool->Install();
        BattleTemplates& t = BattleTemplates::Get();
        UnitTuning plainAlly = Ally(), plainEnemy = Enemy();
        plainAlly.name = "PlainAlly";
        plainEnemy.name = "PlainEnemy";
        t.prefabPlayer = UnitTemplateBuilder::Build(plainAlly);
        t.prefabEnemy = UnitTemplateBuilder::Build(plainEnemy);
        Step();
    }

    // Cards are played in Strategy; enter it once both sides stand, or the empty field is a loss.
    void EnterStrategy() {
        battle->ChangeState(GameState::Strategy);
        Step();
    }

    // A level-placed unit: the base of its group.
    PlayerBase* Base(UnitTuning tuning, Engine::Vec3 pos = {0, 0, 0}) {
        PlayerBase* unit = UnitTemplateBuilder::BuildLive(tuning);
        unit->transform().SetPosition(pos);
        unit->isBase = true;
        unit->Init();
        return unit;
    }

    // A card of that type in the hand.
    HandCard* Deal(CardType type) {
        Engine::GameObject* go = Engine::GameObject::Create("Card " + ToString(type));
        HandCard* card = go->AddComponent<HandCard>();
        card->cardType = type;
        runner->listCard.emplace_back(card);
        return card;
    }

    // Presses the card, puts the circle at `at` and lets the physics report the holds.
    void Press(HandCard* card, Engine::Vec3 at, float radius = 1) {
        card->OnPointerDown();
        circle->transform().SetPosition(at);
        circle->transform().SetLocalScale(Engine::Vec3(radius));
        Step(2);
    }
    void Play(HandCard* card, Engine::Vec3 at, float radius = 1) {
        Press(card, at, radius);
        card->OnPointerUp();
    }
    void Play(CardType type, Engine::Vec3 at, float radius = 1) { Play(Deal(type), at, radius); }

    std::vector<PlayerBase*> Held() const {
        std::vector<PlayerBase*> out;
        for (const auto& r : circle->listHold) out.push_back(r.get());
        return out;
    }
    static std::vector<PlayerBase*> Units(const UnitList& list) {
        std::vector<PlayerBase*> out;
        for (const auto& r : list)
            if (r) out.push_back(r.get());
        return out;
    }
    static bool Listed(const UnitList& list, const PlayerBase* unit) {
        int n = 0;
        for (const auto& r : list) n += r.get() == unit;
        return n == 1;
    }
};

}  // namespace BattleTests

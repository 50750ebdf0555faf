// The battle ends in a win or a loss whatever takes the last unit of a side while cards remain in
// the hand, and a card under the finger is let go when the card phase ends.
#include <functional>

#include "game/battle/circle/MagicCircle.h"
#include "tests/game/battle/MagicCircleTestKit.h"

namespace BattleTests {
namespace {

class BattleEnd : public CircleTest {
public:
    void PlayMinusOn(PlayerBase* unit) { Play(CardType::Plus_1_M, unit->transform().position(), 0.5f); }

protected:
    PlayerBase* ally = nullptr;
    PlayerBase* enemy = nullptr;
    HandCard* left = nullptr;

    void SetUp() override {
        CircleTest::SetUp();
        ally = Base(Ally(), {0, 0, 0});
        enemy = Base(Enemy(), {0, 0, 10});
        Advance(1.1f);  // first stats
        EnterStrategy();
        left = Deal(CardType::Shield);
    }
    bool InHand(HandCard* card) const {
        for (const auto& c : runner->listCard)
            if (c.get() == card) return true;
        return false;
    }
};

struct LastEnemyGoes {
    const char* name;
    std::function<void(BattleEnd&, PlayerBase*)> take;
};

void PrintTo(const LastEnemyGoes& c, std::ostream* os) {
    *os << c.name;
}

class LastEnemyInStrategy : public BattleEnd, public ::testing::WithParamInterface<LastEnemyGoes> {};

TEST_P(LastEnemyInStrategy, IsAWin) {
    GetParam().take(*this, enemy);
    Advance(0.5f);
    ASSERT_TRUE(battle->listEnemy.empty());
    EXPECT_EQ(battle->currentState(), GameState::End);
    EXPECT_EQ(links.Count("sfx castle"), 1) << "the castle falls";
    EXPECT_FALSE(links.Has("open LoseUI"));
    EXPECT_FALSE(left->gameObject()->activeSelf()) << "the cards left are put away";
    Advance(3.2f);
    EXPECT_EQ(links.Count("open WinUI"), 1);
}

INSTANTIATE_TEST_SUITE_P(AnyCause, LastEnemyInStrategy,
                         ::testing::Values(
                             // a minus card: the shrink removes the unit 0.25 s after the card's own check
                             LastEnemyGoes{"MinusCard",
                                           [](BattleEnd& fixture, PlayerBase* e) { fixture.PlayMinusOn(e); }},
                             // a poison tick or any hit with no card behind it
                             LastEnemyGoes{"PoisonTick",
                                           [](BattleEnd&, PlayerBase* e) {
                                               e->TakeDamage(1000, true, StatusIcon::NONE, nullptr, nullptr);
                                           }},
                             // the end of a UFO's pull
                             LastEnemyGoes{"UfoPull", [](BattleEnd&, PlayerBase* e) { e->Dead(); }}),
                         [](const auto& cause) { return std::string(cause.param.name); });

TEST_F(BattleEnd, AHeldCardIsLetGoWhenTheCardPhaseEnds) {
    HandCard* held = Deal(CardType::Sword);
    Press(held, ally->transform().position(), 0.5f);
    runner->isHoldCard = true;
    ASSERT_TRUE(circle->gameObject()->activeSelf());
    ASSERT_FALSE(circle->listHold.empty());
    enemy->TakeDamage(1000, true, StatusIcon::NONE, nullptr, nullptr);
    Step(2);
    EXPECT_NE(battle->currentState(), GameState::Strategy);
    EXPECT_FALSE(circle->gameObject()->activeSelf()) << "the circle leaves the finger";
    EXPECT_FALSE(runner->isHoldCard);
    EXPECT_TRUE(circle->listHold.empty());
    EXPECT_FALSE(held->isSellect);
    EXPECT_TRUE(InHand(held)) << "let go, not played";
    EXPECT_EQ(ally->amountSword, 0);
}

TEST_F(BattleEnd, AHeldCardIsLetGoWhenTheLastAllyFalls) {
    HandCard* held = Deal(CardType::Sword);
    Press(held, enemy->transform().position(), 0.5f);
    runner->isHoldCard = true;
    ally->TakeDamage(1000, true, StatusIcon::NONE, nullptr, nullptr);
    Step(2);
    EXPECT_EQ(battle->currentState(), GameState::End);
    EXPECT_EQ(links.Count("open LoseUI"), 1);
    EXPECT_FALSE(circle->gameObject()->activeSelf());
    EXPECT_FALSE(runner->isHoldCard);
    EXPECT_TRUE(InHand(held));
}

}  // namespace
}  // namespace BattleTests

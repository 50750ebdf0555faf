// The bot's way of playing a card: press, hold over a point, release.
#include "game/battle/runner/CardPlayBot.h"
#include "tests/game/battle/MagicCircleTestKit.h"

namespace BattleTests {
namespace {

TEST_F(CircleTest, TheBotPlaysACardOfTheHandOntoAPoint) {
    PlayerBase* ally = Base(Ally(), {3, 0, 0});
    Base(Enemy(), {0, 0, 12});
    EnterStrategy();
    Deal(CardType::Shield);
    Deal(CardType::Sword);
    // The number is a position in the hand in the order dealt: 0 is the Shield and 1 is the Sword.
    ASSERT_TRUE(CardPlayBot::Press(1, ally->transform().position()));
    EXPECT_TRUE(circle->gameObject()->activeSelf());
    EXPECT_TRUE(runner->isHoldCard);
    // The circle gathers the units under it while frames run, so at least one frame must pass
    // between press and release for the card to have a target.
    Step(2);
    EXPECT_EQ(circle->listHold.size(), 1u);
    ASSERT_TRUE(CardPlayBot::Release());
    EXPECT_EQ(ally->amountSword, 1);
    ASSERT_EQ(runner->listCard.size(), 1u);
    // Playing the Sword removes it from the hand, so the Shield is now the card at index 0 for the
    // next play.
    EXPECT_EQ(runner->listCard[0]->cardType, CardType::Shield);
    EXPECT_FALSE(CardPlayBot::Release()) << "nothing pressed";

    // PlayCard does the press and the release in one call and uses the callback to let frames run
    // in between.
    EXPECT_TRUE(CardPlayBot::PlayCard(0, ally->transform().position(), [&] { Step(); }));
    EXPECT_EQ(ally->amountShield, 1);
    EXPECT_TRUE(runner->listCard.empty());
    // The hand is empty, so index 0 names no card and the press is refused.
    EXPECT_FALSE(CardPlayBot::Press(0, {0, 0, 0}));
}

TEST_F(CircleTest, ThePinnedCircleIgnoresThePointer) {
    Base(Ally(), {3, 0, 0});
    Deal(CardType::Sword);
    ASSERT_TRUE(CardPlayBot::Press(0, {3, 0, 0}));
    Step(3);
    EXPECT_EQ(circle->transform().position(), Engine::Vec3(3, 0, 0));
    // A new point moves the pin, and the circle is checked after the next frame.
    CardPlayBot::MoveTo({5, 0, 1});
    Step();
    EXPECT_EQ(circle->transform().position(), Engine::Vec3(5, 0, 1));
    CardPlayBot::Release();
    EXPECT_FALSE(circle->pinnedPosition);
}

TEST_F(CircleTest, SuggestedTargetsFollowTheSideEachCardIsFor) {
    // The golem is listed before the ordinary enemy. Tnt and Meteor settle on it, while Chicken
    // and the other enemy cards must pass it over.
    PlayerBase* ally = Base(Ally(), {-4, 0, 0});
    PlayerBase* golem = Base(Enemy(TypeChar::Golem), {4, 0, 0});
    PlayerBase* enemy = Base(Enemy(), {6, 0, 0});
    const struct {
        CardType card;
        PlayerBase* target;
    } cases[] = {{CardType::Sword, ally},     {CardType::Plus_3, ally},  {CardType::Dino, ally},
                 {CardType::Tnt, golem},      {CardType::Meteor, golem}, {CardType::Chicken, enemy},
                 {CardType::Plus_2_M, enemy}, {CardType::x_d_2, enemy},  {CardType::Ufo, enemy}};
    for (const auto& c : cases) {
        const auto at = CardPlayBot::SuggestTarget(c.card);
        ASSERT_TRUE(at) << ToString(c.card);
        EXPECT_EQ(*at, c.target->transform().position()) << ToString(c.card);
    }
    enemy->gameObject()->SetActive(false);
    // The ordinary enemy was added last, so removing the last entry leaves the golem alone on its
    // side. Then there is no target to suggest and the result is empty.
    battle->listEnemy.pop_back();
    EXPECT_FALSE(CardPlayBot::SuggestTarget(CardType::Chicken)) << "only a boss kind is left";
}

}  // namespace
}  // namespace BattleTests

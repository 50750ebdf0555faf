// The power bar: totals, the bar's share, and the previewed change with its colours.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/BattleUi.h"
#include "game/core/EventManager.h"
#include "tests/game/battle/MagicCircleTestKit.h"

namespace BattleTests {
namespace {

class BattleUiTest : public CircleTest {
protected:
    BattleUi* bar = nullptr;

    Engine::Text* MakeText(Engine::GameObject& parent, const char* name) {
        Engine::GameObject* go = Engine::GameObject::Create(name, &parent.transform());
        Engine::RectTransform::Require(*go);
        return go->AddComponent<Engine::Text>();
    }

    void MakeBar() {
        Engine::GameObject* root = Engine::GameObject::Create("BattleUi");
        Engine::RectTransform::Require(*root);
        Engine::GameObject* bg = Engine::GameObject::Create("Bg", &root->transform());
        Engine::RectTransform& bgRect = Engine::RectTransform::Require(*bg);
        bgRect.SetSizeDelta({40, 400});
        Engine::GameObject* fill = Engine::GameObject::Create("Bar", &bg->transform());
        Engine::RectTransform& fillRect = Engine::RectTransform::Require(*fill);
        fillRect.SetSizeDelta({30, 10});
        bar = root->AddComponent<BattleUi>();
        bar->progressBg = &bgRect;
        bar->progressBar = &fillRect;
        bar->playerPowerTxt = MakeText(*root, "Player");
        bar->enemyPowerTxt = MakeText(*root, "Enemy");
        bar->changePlayerPowerTxt = MakeText(*root, "PlayerChange");
        bar->changeEnemyPowerTxt = MakeText(*root, "EnemyChange");
    }

    // A unit whose whole power is a fifth of its health.
    PlayerBase* WithPower(UnitTuning t, Engine::Vec3 at, float power) {
        PlayerBase* u = Base(t, at);
        u->damage = 0;
        u->currentHealth = power * 5;
        u->multiHp = u->multiAtk = 1;
        u->attackCoolDown = 1;
        return u;
    }
    float BarHeight() const { return bar->progressBar->rect().height; }
};

TEST(BattleUiFormat, ShareAndSignedNumbers) {
    EXPECT_FLOAT_EQ(BattleUi::Share(300, 100), 0.75f);
    EXPECT_FLOAT_EQ(BattleUi::Share(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(BattleUi::Share(0, 10), 0);
    EXPECT_EQ(BattleUi::Whole(299.5f), "300");
    EXPECT_EQ(BattleUi::Whole(-0.2f), "0");
    EXPECT_EQ(BattleUi::Signed(-40), "-40");
    EXPECT_EQ(BattleUi::Signed(12.4f), "+12");
}

TEST_F(BattleUiTest, TheBarShowsTheAlliesShareAndBothTotals) {
    Advance(1.1f);
    WithPower(Ally(), {0, 0, 0}, 300);
    WithPower(Enemy(), {0, 0, 9}, 100);
    MakeBar();
    Step();
    EXPECT_EQ(bar->playerPowerTxt->text, "300");
    EXPECT_EQ(bar->enemyPowerTxt->text, "100");
    EXPECT_NEAR(BarHeight(), 300, 1e-3f);
    EXPECT_NEAR(bar->progressBar->rect().width, 30, 1e-3f) << "the width is kept";
}

TEST_F(BattleUiTest, WithNoPowerOnEitherSideTheBarStandsAtHalf) {
    MakeBar();
    Step();
    EXPECT_EQ(bar->playerPowerTxt->text, "0");
    EXPECT_EQ(bar->enemyPowerTxt->text, "0");
    EXPECT_NEAR(BarHeight(), 200, 1e-3f);
}

TEST_F(BattleUiTest, ThePowerBarFollowsChangePower) {
    Advance(1.1f);
    PlayerBase* ally = WithPower(Ally(), {0, 0, 0}, 100);
    WithPower(Enemy(), {0, 0, 9}, 100);
    MakeBar();
    Step();
    EXPECT_NEAR(BarHeight(), 200, 1e-3f);
    ally->currentHealth = 1500;
    EventManager::Annouce(EventType::ChangePower);
    Step(3);
    EXPECT_NEAR(BarHeight(), 300, 1e-3f);
    EXPECT_EQ(bar->playerPowerTxt->text, "300");
}

TEST_F(BattleUiTest, ThePowerBarShowsTheTotalsAfterMinusAndDivideCards) {
    Advance(1.1f);
    WithPower(Ally(), {0, 0, -10}, 30);
    std::vector<PlayerBase*> enemies;
    for (int i = 0; i < 5; ++i) enemies.push_back(WithPower(Enemy(), {1.1f * i, 0, 0}, 30));
    MakeBar();
    EnterStrategy();
    Step(3);
    ASSERT_EQ(bar->enemyPowerTxt->text, "150");
    const struct {
        CardType card;
        Engine::Vec3 at;
        float radius;
        const char* enemies;
    } plays[] = {{CardType::Plus_2_M, {0.55f, 0, 0}, 1.2f, "90"},
                 {CardType::x_d_2, {3.85f, 0, 0}, 1.2f, "60"}};
    for (const auto& p : plays) {
        Play(p.card, p.at, p.radius);
        Step(30);
        EXPECT_EQ(bar->enemyPowerTxt->text, p.enemies) << ToString(p.card);
        EXPECT_EQ(bar->playerPowerTxt->text, "30");
    }
}

TEST_F(BattleUiTest, ThePreviewShowsLossesRedForAlliesAndGreenForEnemies) {
    Advance(1.1f);
    // Held in this order; a divide by two takes the last two held.
    WithPower(Ally(), {0, 0, 0}, 10);
    WithPower(Enemy(), {1.1f, 0, 0}, 10);
    WithPower(Ally(), {2.2f, 0, 0}, 40);
    WithPower(Enemy(), {3.3f, 0, 0}, 12);
    MakeBar();
    HandCard* card = Deal(CardType::x_d_2);
    Press(card, {1.65f, 0, 0}, 2.5f);
    ASSERT_EQ(circle->listHold.size(), 4u);
    Step(8);
    Engine::Text* mine = bar->changePlayerPowerTxt.get();
    Engine::Text* theirs = bar->changeEnemyPowerTxt.get();
    EXPECT_TRUE(mine->gameObject()->activeSelf());
    EXPECT_EQ(mine->text, "-40");
    EXPECT_EQ(mine->color, BattleUi::kRed);
    EXPECT_TRUE(theirs->gameObject()->activeSelf());
    EXPECT_EQ(theirs->text, "-12");
    EXPECT_EQ(theirs->color, BattleUi::kGreen);

    // An amount card whose nearest held unit is an enemy adds to the enemy side only: the allies'
    // number goes, and an enemy gain shows red.
    circle->currentCard->cardType = CardType::Plus_2;
    bar->CheckPower();
    EXPECT_FALSE(mine->gameObject()->activeSelf());
    EXPECT_TRUE(theirs->gameObject()->activeSelf());
    EXPECT_EQ(theirs->text[0], '+');
    EXPECT_EQ(theirs->color, BattleUi::kRed);
    card->OnPointerUp();
}

TEST_F(BattleUiTest, NothingHeldHidesBothNumbers) {
    MakeBar();
    Step();
    bar->changePlayerPowerTxt->gameObject()->SetActive(true);
    bar->changeEnemyPowerTxt->gameObject()->SetActive(true);
    bar->CheckPower();
    EXPECT_FALSE(bar->changePlayerPowerTxt->gameObject()->activeSelf());
    EXPECT_FALSE(bar->changeEnemyPowerTxt->gameObject()->activeSelf());
}

}  // namespace
}  // namespace BattleTests

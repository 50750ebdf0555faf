/*
 * Opens the home screen with its global overlay and checks the pre-level upgrades, the card
 * loadout and the handover to the gameplay bar. An upgrade press takes coins if they cover the
 * price and otherwise asks for a video, whose answer arrives some frames later, so those tests run
 * the game on before checking. Upgrades live on HomeUI and reach the allies as factors in
 * BattleLinks, which a new level puts back to 1. Each test seeds Profile in the boot hook, before
 * the screens read it, and takes the screen instances only after Open has succeeded.
 */
#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/units/PlayerBase.h"
#include "game/meta/CardSelectedInfo.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/HomeUI.h"
#include "game/meta/MetaServices.h"
#include "game/meta/SelectingCard.h"
#include "game/profile/Profile.h"
#include "tests/content/MetaScreensSupport.h"

using namespace Vexlore;
using Vexlore::Testing::MetaScreensTest;

TEST_F(MetaScreensTest, HomeUpgradeChargesARisingPriceOrAsksForAVideo) {
    Boot([] {
        Profile::SetLevel(3);
        Profile::SetCoinAmount(450);
    });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    game->Seconds(0.2f);
    HomeUI* home = HomeUI::Instance();
    ASSERT_NE(home, nullptr);
    const HomeUpgradeConfig& dmg = home->DamageConfig();
    // The sums below are worked out from these two values, so a change in the shipped data stops
    // the test here instead of failing it further down with puzzling numbers.
    ASSERT_EQ(dmg.basePrice, 200);  // the shipped data: 200, then 150 more per buy, three a level
    ASSERT_EQ(dmg.priceStep, 150);
    EXPECT_EQ(home->txtPriceDmg->text, "200");
    EXPECT_EQ(home->txtBonusDmg->text, "+0%");
    EXPECT_FALSE(home->adsBtnDmg->activeSelf());  // 450 covers 200

    home->btnUpDmg->Press();
    EXPECT_EQ(Profile::CoinAmount(), 250);
    EXPECT_EQ(home->dmgUpgrades, 1);
    // Each buy adds a tenth to the factor: 1.1 after one, shown as +10%.
    EXPECT_FLOAT_EQ(home->DamageFactor(), 1.1f);
    EXPECT_EQ(home->txtPriceDmg->text, "350");
    EXPECT_EQ(home->txtBonusDmg->text, "+10%");
    // The analytics event is not expected at once; a few frames let it get through.
    game->Frames(3);
    EXPECT_FALSE(game->Events("analytics", "level_3_UpgradeDmg").empty());
    EXPECT_TRUE(home->adsBtnDmg->activeSelf());  // 250 no longer covers 350
    EXPECT_FALSE(home->adsBtnHp->activeSelf());  // but still covers the first health buy
    // Damage and health keep separate prices: after one damage buy at 200, the first health buy
    // still costs 200, and 250 - 200 leaves 50.
    home->btnUpHp->Press();
    EXPECT_EQ(Profile::CoinAmount(), 50);

    // Short of coins: the video pays, the coins stay.
    home->btnUpHp->Press();
    // The upgrade counts only after the video has been answered, so the test waits for the second
    // one and does not check right after the press.
    ASSERT_TRUE(game->RunUntil([&] { return home->hpUpgrades == 2; }, 5));
    EXPECT_EQ(Profile::CoinAmount(), 50);
    EXPECT_FLOAT_EQ(home->HealthFactor(), 1.2f);
    EXPECT_EQ(home->txtBonusHp->text, "+20%");
    EXPECT_FALSE(game->Events("analytics", "level_3_Upgrade_hp_ads").empty());
}

TEST_F(MetaScreensTest, HomeUpgradesStopAtTheirCapPerLevel) {
    Boot([] {
        Profile::SetLevel(3);
        Profile::SetCoinAmount(100000);
    });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    game->Seconds(0.2f);
    HomeUI* home = HomeUI::Instance();
    const int cap = home->DamageConfig().maxPerLevel;
    ASSERT_EQ(cap, 3);
    // Calls the handler instead of pressing the button, so the cap is tested in the handler itself
    // and not only through a greyed-out button. Five calls make three buys, 200 + 350 + 500 =
    // 1050, and the last two must take nothing.
    for (int i = 0; i < cap + 2; ++i) home->OnDamageUpgrade();
    EXPECT_EQ(home->dmgUpgrades, cap);
    EXPECT_EQ(Profile::CoinAmount(), 100000 - (200 + 350 + 500));
    EXPECT_EQ(home->txtPriceDmg->text, "MAX");
    EXPECT_EQ(home->txtBonusDmg->text, "+30%");
    EXPECT_FALSE(home->btnUpDmg->interactable);
    EXPECT_FALSE(home->adsBtnDmg->activeSelf());  // no video past the cap either
    // Videos stop at the cap too.
    Profile::SetCoinAmount(0);
    for (int i = 0; i < 2; ++i) home->OnHpUpgrade();
    game->Seconds(3);
    EXPECT_LE(home->hpUpgrades, cap);
}

TEST_F(MetaScreensTest, TheLevelTwoLessonUpgradesForFree) {
    Boot([] {
        Profile::SetLevel(2);
        // Too little for the usual first price of 200. An upgrade that leaves 140 untouched and
        // raises no ad event can therefore only have been free.
        Profile::SetCoinAmount(140);  // about what level 1 leaves
    });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    // The lesson panel does not open with the scene; it needs this time to appear.
    game->Seconds(1.2f);
    ASSERT_TRUE(Active("PanelTutorialLevel2"));
    ASSERT_TRUE(game->TapWidget("BtnUpDamageTutorial"));
    ASSERT_TRUE(game->TapWidget("BtnUpHpTutorial"));
    game->Seconds(2);
    HomeUI* home = HomeUI::Instance();
    EXPECT_EQ(home->dmgUpgrades, 1);
    EXPECT_EQ(home->hpUpgrades, 1);
    EXPECT_EQ(Profile::CoinAmount(), 140);
    EXPECT_TRUE(Profile::IsTutorialLevel2());
    EXPECT_FALSE(Active("PanelTutorialLevel2"));
    EXPECT_TRUE(game->Events("analytics", "ad_rw_clicked").empty());  // no video asked for
}

// The level-2 lesson's line stands clear of the level's title, the side buttons and the loadout's
// label, on a 9:16 phone and on a taller one.
TEST_F(MetaScreensTest, TheLevelTwoLessonLineStandsClearOfTheHomeScreen) {
    struct Size {
        int width, height;
    };
    // The first two sizes share one shape at different scales, which catches offsets that do not
    // scale; the third is narrower for its height. The game is booted anew for each, with the
    // resolution set in the hook so that the screens are laid out for it from the start.
    for (Size size : {Size{1080, 1920}, Size{540, 960}, Size{720, 1480}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Boot([size] {
            Engine::Screen::SetResolution(size.width, size.height);
            Profile::SetLevel(2);
        });
        ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
        game->Seconds(1.2f);
        ASSERT_TRUE(Active("PanelTutorialLevel2"));
        // An empty child name means the parent's own rectangle. A missing widget is reported with
        // EXPECT, because ASSERT cannot be used in a lambda that returns a value, and the empty
        // rectangle returned lets the other checks go on.
        const auto rectOf = [&](const std::string& parent, const std::string& child) {
            Engine::GameObject* go = game->Find(parent);
            EXPECT_NE(go, nullptr) << parent;
            Engine::Transform* t = !go             ? nullptr
                                   : child.empty() ? &go->transform()
                                                   : go->transform().Find(child);
            EXPECT_NE(t, nullptr) << parent << "/" << child;
            return t ? Engine::RectTransform::Of(*t->gameObject())->ScreenRect() : Engine::Rect{};
        };
        const Engine::Rect line = rectOf("PanelTutorialLevel2", "Hint");
        // Strict comparisons, so rectangles that only touch do not overlap: one from 0 to 100 and
        // one starting at 100 fail 100 < 100.
        const auto overlap = [](const Engine::Rect& a, const Engine::Rect& b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        };
        for (const auto& [name, other] :
             {std::pair{"the level's title", rectOf("UILevelTxtHome", "Text")},
              std::pair{"the loadout's label", rectOf("PanelSelectCardStart", "Title")},
              std::pair{"the settings button", rectOf("BtnSettings", "")},
              std::pair{"the cards button", rectOf("BtnOpenCollection", "")}}) {
            // A rectangle without width could pass the overlap check without meaning anything, so
            // it is ruled out first.
            EXPECT_GT(other.width, 0) << name;
            EXPECT_FALSE(overlap(line, other)) << "the lesson line over " << name;
        }
        EXPECT_GE(line.x, 0);
        EXPECT_LE(line.x + line.width, static_cast<float>(size.width));
    }
}

TEST_F(MetaScreensTest, UnwatchedUpgradeVideoGivesNothing) {
    Testing::HarnessOptions options;
    // The harness answers each video by closing it, so no reward is earned.
    options.adAutoAnswer = "close";
    Boot(
        [] {
            Profile::SetLevel(3);
            Profile::SetCoinAmount(0);
        },
        options);
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    HomeUI* home = HomeUI::Instance();
    home->btnUpDmg->Press();
    // Nothing is expected to change, so there is no condition to wait for; a fixed time lets the
    // video be answered before the counts are read.
    game->Seconds(2);
    EXPECT_EQ(home->dmgUpgrades, 0);
    EXPECT_EQ(Profile::CoinAmount(), 0);
}

TEST_F(MetaScreensTest, LoadoutSlotStoresThePickedCard) {
    Boot([] {
        Profile::SetLevel(3);
        // With this lesson marked as done, a home slot leads to the collection. Left unset, the
        // same press shows the select-card tutorial, as a later test checks.
        Profile::SetIsTutorialSelectCard(true);
    });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    GlobalUI* hud = GlobalUI::Instance();
    HomeUI* home = HomeUI::Instance();
    ASSERT_EQ(hud->listSelectedCard.size(), 4u);
    CardSelectedInfo* slot = hud->listSelectedCard[1].get();

    // A home slot opens the collection once the loadout has been shown.
    home->listSlotPickCard[0]->GetComponent<Engine::Button>()->Press();
    EXPECT_TRUE(hud->panelCollection->activeSelf());
    game->Frame();

    // Tapping a slot before "use" does nothing.
    slot->GetComponent<Engine::Button>()->Press();
    EXPECT_FALSE(Profile::HasSelectedCard(1));

    // Picks the card but does not store it yet: every slot becomes ready to take it. The next slot
    // press saves it there and closes all the slots again, so one pick fills one slot.
    hud->UseCard(CardType::Sword, 3);
    for (const auto& s : hud->listSelectedCard) {
        EXPECT_TRUE(s->canInteract);
        EXPECT_TRUE(s->imgSelectableOutline->activeSelf());
    }
    slot->GetComponent<Engine::Button>()->Press();
    ASSERT_TRUE(Profile::HasSelectedCard(1));
    EXPECT_EQ(Profile::TakeInformationSelectedCard(1), CardType::Sword);
    EXPECT_EQ(slot->currentCardType, CardType::Sword);
    for (const auto& s : hud->listSelectedCard) EXPECT_FALSE(s->canInteract);
    // The home row mirrors it.
    EXPECT_EQ(home->listSlotPickCard[1]->currentCardType, CardType::Sword);
    EXPECT_TRUE(home->listSlotPickCard[1]->imgSelectedCard->enabled());
}

TEST_F(MetaScreensTest, FirstLoadoutTapShowsTheSelectCardTutorial) {
    Boot([] { Profile::SetLevel(3); });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    GlobalUI* hud = GlobalUI::Instance();
    HomeUI::Instance()->listSlotPickCard[0]->GetComponent<Engine::Button>()->Press();
    EXPECT_FALSE(hud->panelCollection->activeSelf());
    EXPECT_TRUE(hud->panelTutorialSelectCard->activeSelf());
    // Finishing the lesson changes which side button is offered: the collection button goes and
    // the lucky panel's button stays.
    hud->OnFinishTutorialSelectCard();
    EXPECT_FALSE(hud->btnOpenCollection->gameObject()->activeSelf());
    EXPECT_TRUE(hud->btnOpenLuckyPanel->gameObject()->activeSelf());
}

TEST_F(MetaScreensTest, LevelTitleMovesOntoTheGameplayBar) {
    Boot([] { Profile::SetLevel(3); });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    GlobalUI* hud = GlobalUI::Instance();
    // Starts a short change of bars. The gem target is hidden at once, while the rest is checked
    // after 0.7 seconds, when the title has moved.
    hud->HideTopHomeUi();
    EXPECT_FALSE(hud->gemTarget->gameObject()->activeSelf());
    game->Seconds(0.7f);
    EXPECT_FALSE(hud->homeTopUi->activeSelf());
    EXPECT_TRUE(hud->gameplayTopUi->activeSelf());
    EXPECT_TRUE(hud->moneyBarObj->activeSelf());
    EXPECT_FALSE(hud->gemBarObj->activeSelf());
    EXPECT_FALSE(hud->UILevelTxtHome->activeSelf());
    EXPECT_TRUE(hud->UILevelTxtGameplay->activeSelf());
    EXPECT_TRUE(hud->btnReplay->gameObject()->activeSelf());
}

TEST_F(MetaScreensTest, HomeUpgradesRaiseTheAlliesForThisLevelOnly) {
    Boot([] {
        Profile::SetLevel(3);
        Profile::SetCoinAmount(2000);
    });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    // The home screen can be up before the battle has its units, so the test waits for the roster;
    // the unit lists are read only after that.
    ASSERT_TRUE(game->RunUntil(
        [] {
            return Gameplay::Instance() && Gameplay::Instance()->Level &&
                   Gameplay::Instance()->Level->rosterDone();
        },
        10));
    game->Seconds(1.5f);  // the roster's equipment is on
    GameController* referee = GameController::Instance();
    ASSERT_FALSE(referee->listPlayer.empty());
    PlayerBase* ally = referee->listPlayer.front().get();
    PlayerBase* enemy = referee->listEnemy.front().get();
    // Both sides are recalculated before the baseline is read, so that later differences come from
    // the upgrades and not from stats that were out of date.
    MetaServices::RecalculateAllies();
    enemy->CalculateStats();
    // Stored as plain numbers, since the units' own fields change with the upgrades below.
    const float damage = ally->damage, health = ally->maxHP, enemyDamage = enemy->damage;

    HomeUI* home = HomeUI::Instance();
    home->btnUpDmg->Press();
    EXPECT_NEAR(ally->damage, damage * 1.1f, damage * 1e-4f);
    EXPECT_NEAR(ally->maxHP, health, health * 1e-4f);
    home->btnUpHp->Press();
    // The second buy adds to the first and does not multiply it: 1 + 0.1 + 0.1 = 1.2, not 1.21.
    // Current health rises along with the maximum, so an unhurt ally stays at full health.
    home->btnUpHp->Press();
    EXPECT_NEAR(ally->maxHP, health * 1.2f, health * 1e-4f);
    EXPECT_NEAR(ally->currentHealth, health * 1.2f, health * 1e-4f);
    enemy->CalculateStats();
    EXPECT_FLOAT_EQ(enemy->damage, enemyDamage);  // only the allies
    // Any later recalculation keeps the upgrades.
    ally->CalculateStats();
    EXPECT_NEAR(ally->damage, damage * 1.1f, damage * 1e-4f);

    // The next level starts plain.
    const Engine::Ref<HomeUI> old(home);
    SceneManager::CloseScene(SceneID::HomeUI);
    SceneManager::ReloadScene(SceneID::Gameplay);
    SceneManager::OpenScene(SceneID::HomeUI);
    ASSERT_TRUE(game->RunUntil([&] { return !old && HomeUI::Instance(); }, 5));
    // The factors sit in shared links that outlast the scenes, so they have to be put back
    // explicitly; otherwise the last level's upgrades would carry over.
    EXPECT_FLOAT_EQ(BattleLinks::Get().allyDamageFactor, 1.f);
    EXPECT_FLOAT_EQ(BattleLinks::Get().allyHealthFactor, 1.f);
}

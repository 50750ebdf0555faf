#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/battle/BattleLinks.h"
#include "game/battle/GameController.h"
#include "game/battle/Gameplay.h"
#include "game/battle/Level.h"
#include "game/battle/PlayerBase.h"
#include "game/meta/CardSelectedInfo.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/HomeUI.h"
#include "game/meta/MetaServices.h"
#include "game/meta/SelectingCard.h"
#include "game/profile/Profile.h"
#include "tests/content/MetaScreensSupport.h"

using namespace Vexlore;
using Vexlore::Testing::MetaScreensTest;

TEST_F(MetaScreensTest, HomeUpgradeChargesItsPriceOrAsksForAVideo) {
    Boot([] {
        Profile::SetLevel(3);
        Profile::SetCoinAmount(450);
    });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    game->Seconds(0.2f);
    HomeUI* home = HomeUI::Instance();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->adsBtnDmg->activeSelf());  // 450 covers the price of 300

    home->btnUpDmg->Press();
    EXPECT_EQ(Profile::CoinAmount(), 150);
    EXPECT_EQ(home->dmgUpgrades, 1);
    EXPECT_FLOAT_EQ(home->DamageFactor(), 1.1f);
    game->Frames(3);
    EXPECT_FALSE(game->Events("analytics", "level_3_UpgradeDmg").empty());
    EXPECT_TRUE(home->adsBtnDmg->activeSelf());  // 150 no longer does
    EXPECT_TRUE(home->adsBtnHp->activeSelf());

    // Short of coins: the video pays, the coins stay.
    home->btnUpHp->Press();
    ASSERT_TRUE(game->RunUntil([&] { return home->hpUpgrades == 1; }, 5));
    EXPECT_EQ(Profile::CoinAmount(), 150);
    EXPECT_FLOAT_EQ(home->HealthFactor(), 1.1f);
    EXPECT_FALSE(game->Events("analytics", "level_3_Upgrade_hp_ads").empty());
}

TEST_F(MetaScreensTest, UnwatchedUpgradeVideoGivesNothing) {
    Testing::HarnessOptions options;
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
    game->Seconds(2);
    EXPECT_EQ(home->dmgUpgrades, 0);
    EXPECT_EQ(Profile::CoinAmount(), 0);
}

TEST_F(MetaScreensTest, LoadoutSlotStoresThePickedCard) {
    Boot([] {
        Profile::SetLevel(3);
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
    hud->OnFinishTutorialSelectCard();
    EXPECT_FALSE(hud->btnOpenCollection->gameObject()->activeSelf());
    EXPECT_TRUE(hud->btnOpenLuckyPanel->gameObject()->activeSelf());
}

TEST_F(MetaScreensTest, LevelTitleMovesOntoTheGameplayBar) {
    Boot([] { Profile::SetLevel(3); });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    GlobalUI* hud = GlobalUI::Instance();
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
    MetaServices::RecalculateAllies();
    enemy->CalculateStats();
    const float damage = ally->damage, health = ally->maxHP, enemyDamage = enemy->damage;

    HomeUI* home = HomeUI::Instance();
    home->btnUpDmg->Press();
    EXPECT_NEAR(ally->damage, damage * 1.1f, damage * 1e-4f);
    EXPECT_NEAR(ally->maxHP, health, health * 1e-4f);
    home->btnUpHp->Press();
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
    EXPECT_FLOAT_EQ(BattleLinks::Get().allyDamageFactor, 1.f);
    EXPECT_FLOAT_EQ(BattleLinks::Get().allyHealthFactor, 1.f);
}

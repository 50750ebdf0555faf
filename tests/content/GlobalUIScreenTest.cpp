/*
 * Drives the home screen and its HUD in a booted game and checks what the player would see and be
 * paid. Cases hand Boot a function that prepares the profile, open the scenes, then tap widgets or
 * call the HUD directly and read back widgets, coins and events. The preparation has to come
 * before the HUD opens, because the offline reward, tab locks and lessons are settled by then.
 * Profile, preferences, ads and the HUD are reached through shared instances, so a pointer to the
 * HUD is good only until its scene is rebuilt. Results that arrive later are awaited with a time
 * limit.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "content/SceneTable.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/BotBgButtonController.h"
#include "game/meta/BotButton.h"
#include "game/meta/CardInformationTile.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/HomeUI.h"
#include "game/meta/MetaHooks.h"
#include "game/meta/MetaServices.h"
#include "game/meta/MoneyEffectCanvas.h"
#include "game/meta/PanelCollection.h"
#include "game/meta/UpgradeTutorial.h"
#include "game/profile/Profile.h"
#include "game/services/Ads.h"
#include "game/util/Utility.h"
#include "tests/content/MetaScreensSupport.h"

using namespace Vexlore;
using namespace std::chrono_literals;
using Vexlore::Testing::MetaScreensTest;

namespace {

// Sets the stored quit time back by the given span, in the text format the game parses. It has to
// run before the HUD opens, since opening reads this value and then stamps the current time over
// it.
void QuitAgo(std::chrono::seconds ago) {
    Engine::PreferenceStore::Main().SetString("LastQuitTime",
                                              ProfileTime::FormatGeneral(ProfileTime::Now() - ago));
}

}  // namespace

TEST_F(MetaScreensTest, OfflineRewardAfterThirteenHoursDoublesWithTheVideo) {
    Boot([] {
        Profile::SetLevel(4);
        QuitAgo(13h);
    });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    GlobalUI* hud = GlobalUI::Instance();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(Active("PanelOffline"));
    EXPECT_EQ(hud->offlineReward, 24001);
    // The label drops the remainder: 24001 reads 24K and the doubled 48002 reads 48K. The amount
    // paid out below is the exact one.
    EXPECT_EQ(hud->txtOfflineReward->text, "24K");
    EXPECT_EQ(hud->txtOfflineRewardAd->text, "48K");

    // Read after the screens are open, so the difference measures the claim alone.
    const int coins = Profile::CoinAmount();
    ASSERT_TRUE(game->TapWidget("BtnClaimAd"));
    // The doubled reward arrives after the video, so the coins are awaited here. The plain claim
    // in the next test is checked straight after the tap.
    ASSERT_TRUE(game->RunUntil([&] { return Profile::CoinAmount() != coins; }, 5));
    EXPECT_EQ(Profile::CoinAmount(), coins + 48002);
    EXPECT_FALSE(Active("PanelOffline"));
    EXPECT_FALSE(game->Events("analytics", "level_4_claim_bonus_offline_reward").empty());
    // The claim stamped now: nothing is left to claim.
    EXPECT_EQ(GlobalUI::OfflineRewardNow(), 0);
    // The clock keeps moving while the test runs, so the stamp is compared within five seconds and
    // not for equality.
    EXPECT_LT(std::chrono::abs(Profile::LogOutTime() - ProfileTime::Now()), 5s);
}

TEST_F(MetaScreensTest, OfflineRewardPlainClaimAndUnderAnHour) {
    Boot([] {
        Profile::SetLevel(4);
        QuitAgo(13h);
    });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    const int coins = Profile::CoinAmount();
    ASSERT_TRUE(game->TapWidget("BtnClaim"));
    EXPECT_EQ(Profile::CoinAmount(), coins + 24001);
    EXPECT_FALSE(Active("PanelOffline"));

    // A second boot in the same test tries the other side of the limit: 59 minutes is just short
    // of an hour and gives no reward and no panel.
    Boot([] {
        Profile::SetLevel(4);
        QuitAgo(59min);
    });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    EXPECT_EQ(GlobalUI::Instance()->offlineReward, 0);
    EXPECT_FALSE(Active("PanelOffline"));
}

TEST_F(MetaScreensTest, OfflineRewardPaysOnlyForTimeAway) {
    Boot([] {
        Profile::SetLevel(4);
        QuitAgo(13h);
    });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    EXPECT_TRUE(Active("PanelOffline"));
    ASSERT_TRUE(game->TapWidget("BtnClaim"));
    // Opening the HUD stamped the time: a run killed later counts from this level, not from the
    // last session's quit.
    const auto stamped = ProfileTime::Parse(Engine::PreferenceStore::Main().GetString("LastQuitTime", ""));
    // Parsing gives no value for text it cannot read, so this has to hold before the time is
    // dereferenced below.
    ASSERT_TRUE(stamped.has_value());
    EXPECT_LT(std::chrono::abs(*stamped - ProfileTime::Now()), 5s);

    // The next level of the same run offers nothing, whatever the stored time says.
    QuitAgo(13h);
    SceneManager::CloseScene(SceneID::GlobalUI);
    // Waits until the old HUD is really gone, so that the checks after the next Open read a newly
    // opened one.
    ASSERT_TRUE(game->RunUntil([&] { return !game->IsOpen(SceneID::GlobalUI); }, 5));
    ASSERT_TRUE(Open({SceneID::GlobalUI}));
    EXPECT_EQ(GlobalUI::Instance()->offlineReward, 0);
    EXPECT_FALSE(Active("PanelOffline"));

    // The next run of the game (the harness's restart boots it again, with the stored time
    // set back 13 hours once more) is welcomed back.
    game->Restart();
    // The restarted game has to reach gameplay before the screens can be opened again.
    ASSERT_TRUE(game->BootToGameplay());
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    EXPECT_EQ(GlobalUI::Instance()->offlineReward, 24001);
    EXPECT_TRUE(Active("PanelOffline"));
}

TEST_F(MetaScreensTest, CardBadgeAt99And100Coins) {
    Boot([] {
        Profile::SetLevel(4);
        // One coin below the 100 at which the badge appears.
        Profile::SetCoinAmount(99);
    });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    GlobalUI* hud = GlobalUI::Instance();
    game->Frames(2);
    // Asks for the badge check outright, so the hidden badge is a computed answer for 99 coins and
    // not just its starting state.
    hud->UpdateNotify();
    // Rules out the other explanation for a hidden badge, a card tab that is still locked.
    ASSERT_TRUE(hud->CardTabUnlocked());
    EXPECT_FALSE(hud->NotifyCard->activeSelf());

    Profile::SetCoinAmount(100);  // the HUD hears it through the event bus
    ASSERT_TRUE(game->RunUntil([&] { return hud->NotifyCard->activeSelf(); }, 2));

    hud->OpenCollection();
    EXPECT_FALSE(hud->NotifyCard->activeSelf());  // not while the collection is open
    hud->CloseCollection();
    // Closing the collection has to bring the badge back at once, as no frame runs in between.
    EXPECT_TRUE(hud->NotifyCard->activeSelf());
}

TEST_F(MetaScreensTest, TabLockedBelowItsLevel) {
    // Level 4 is one short of the 5 that the shop needs, while the hero and card tabs are already
    // open.
    Boot([] { Profile::SetLevel(4); });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    game->Frames(2);
    GlobalUI* hud = GlobalUI::Instance();
    BotButton* shop = hud->botBgButtonController->GetButtonByType(BttBotType::Shop);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->UnlockLevel(), 5);
    EXPECT_TRUE(shop->isLock);
    EXPECT_TRUE(shop->lockGO->activeSelf());
    EXPECT_EQ(shop->levelUnlockTxt->text, "LEVEL 5");
    // A locked tab shows the lock and the level text in place of its picture.
    EXPECT_FALSE(shop->avt->gameObject()->activeSelf());
    EXPECT_FALSE(shop->GetComponent<Engine::Button>()->interactable);
    // The result of the tap is left unchecked, because the button is not interactable. What counts
    // is that the shop panel stays closed.
    game->TapWidget("TabSHOP");
    game->Frames(2);
    EXPECT_FALSE(Active("PanelShop"));

    // An open tab opens its panel and closes the others; the Battle tab starts selected.
    BotButton* hero = hud->botBgButtonController->GetButtonByType(BttBotType::Hero);
    EXPECT_FALSE(hero->isLock);
    EXPECT_EQ(hero->gameObject()->name, "Hero");
    EXPECT_TRUE(hud->botBgButtonController->GetButtonByType(BttBotType::Battle)->bgSelect->activeSelf());
    hero->OnClickButton();
    // Leaves the picked tab's picture time to reach its larger scale of 1.2, which is checked
    // below.
    game->Frames(40);
    EXPECT_TRUE(Active("PanelHero"));
    EXPECT_TRUE(hero->bgSelect->activeSelf());
    EXPECT_FALSE(hud->botBgButtonController->GetButtonByType(BttBotType::Battle)->bgSelect->activeSelf());
    EXPECT_NEAR(hero->avt->transform().localScale().x, 1.2f, 1e-3);
    hud->botBgButtonController->GetButtonByType(BttBotType::Card)->OnClickButton();
    // No frame runs after the click, so the switch from one panel to the other has to happen
    // within the call.
    EXPECT_FALSE(Active("PanelHero"));
    EXPECT_TRUE(Active("PanelCollection"));
}

TEST_F(MetaScreensTest, LevelOneHasNoTabBarAndNoUpgrades) {
    Boot([] { Profile::SetLevel(1); });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    game->Frames(2);
    EXPECT_FALSE(Active("BotUI"));
    EXPECT_FALSE(Active("BtnUpDmg"));
    EXPECT_FALSE(Active("BtnUpHp"));
    EXPECT_EQ(GlobalUI::Instance()->levelText->text, "Level 1");
    EXPECT_EQ(GlobalUI::Instance()->levelGameplayText->text, "Level 1");
}

TEST_F(MetaScreensTest, SceneOpenTasksFollowTheLevelCounter) {
    // One level with what opening the HUD at that level should bring: the hero lesson, the card
    // lesson and the number of daily rollovers.
    struct Case {
        int level;
        bool hero, card;
        int rollover;
    };
    // The rollover is expected from level 3 on in these rows, and not at level 2, where the hero
    // lesson starts. Level 3 has neither lesson, and level 8 has the card lesson together with a
    // rollover.
    const Case cases[] = {
        {1, false, false, 0}, {2, true, false, 0}, {3, false, false, 1}, {8, false, true, 1}};
    for (const Case& c : cases) {
        int rollovers = 0;
        // Installed before the boot so that a call made while the screens open is counted.
        MetaHooks::Get().dailyRollover = [&rollovers] { ++rollovers; };
        Boot([level = c.level] { Profile::SetLevel(level); });
        ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
        GlobalUI* hud = GlobalUI::Instance();
        // A started lesson is up (or waits for what covers the home screen to go first).
        EXPECT_EQ(hud->tutorialUpgradeHero->gameObject()->activeSelf(), c.hero) << c.level;
        EXPECT_EQ(hud->tutorialUpgradeCard->gameObject()->activeSelf(), c.card) << c.level;
        EXPECT_EQ(rollovers, c.rollover) << c.level;
        // The logout time comes from the last quit (now when there is none).
        EXPECT_LT(std::chrono::abs(Profile::LogOutTime() - ProfileTime::Now()), 5s);
        // The hook refers to a counter that lives for one pass of the loop, so it is removed
        // before that counter goes out of scope.
        MetaHooks::Get().dailyRollover = nullptr;
    }
}

TEST_F(MetaScreensTest, BottomMenuSitsAboveTheBanner) {
    Boot([] { Profile::SetLevel(4); });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    Ads* ads = Ads::Instance();
    // The banner comes up some time after the screens, so its offset can be measured only once it
    // is showing.
    ASSERT_TRUE(game->RunUntil([&] { return ads->IsBannerDisplaying(); }, 5));
    game->Frame();
    auto* menu = Engine::RectTransform::Of(*GlobalUI::Instance()->botUi);
    // The menu is lifted by 200 while the banner shows and returns to 0 when it is hidden.
    EXPECT_FLOAT_EQ(menu->anchoredPosition().y, 200.f);
    ads->HideBanner();
    game->Frame();
    EXPECT_FLOAT_EQ(menu->anchoredPosition().y, 0.f);
}

// The menu moves the moment the banner shows or hides, on the first level and on the next one,
// whose screens are built anew.
TEST_F(MetaScreensTest, TheBottomMenuMovesWithTheBannerOnEveryLevel) {
    Boot([] { Profile::SetLevel(4); });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    Ads* ads = Ads::Instance();
    ASSERT_TRUE(game->RunUntil([&] { return ads->IsBannerDisplaying(); }, 5));
    // Fetches the menu anew on each call, so the same checks work on the rebuilt HUD after a
    // reload. No frame runs between hiding or showing the banner and reading the position, so the
    // menu has to move within those calls. It ends with the banner showing, as it began.
    auto followsTheBanner = [&] {
        auto* menu = Engine::RectTransform::Of(*GlobalUI::Instance()->botUi);
        EXPECT_FLOAT_EQ(menu->anchoredPosition().y, 200.f);
        ads->HideBanner();
        EXPECT_FLOAT_EQ(menu->anchoredPosition().y, 0.f);
        ads->ShowBanner();
        EXPECT_FLOAT_EQ(menu->anchoredPosition().y, 200.f);
    };
    followsTheBanner();
    // This reference turns empty when the first HUD is destroyed. Waiting for that as well as for
    // an instance keeps the old HUD from being taken for the new one.
    Engine::Ref<GlobalUI> first(GlobalUI::Instance());
    MetaServices::ReloadGame();
    ASSERT_TRUE(game->RunUntil([&] { return !first && GlobalUI::Instance(); }, 10));
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    // The first level's menu is gone and no longer listens; the new one follows.
    followsTheBanner();
}

TEST_F(MetaScreensTest, CoinsFlyInToTheCounter) {
    Boot([] { Profile::SetLevel(4); });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    GlobalUI* hud = GlobalUI::Instance();
    // The count is also the index of the next child: with 3 children before, the new effect is
    // child 3.
    const size_t before = hud->parent->childCount();
    hud->UpdateMoney(false);
    ASSERT_EQ(hud->parent->childCount(), before + 1);
    Engine::GameObject* effect = hud->parent->GetChild(static_cast<int>(before))->gameObject();
    EXPECT_TRUE(effect->activeSelf());
    auto* coins = effect->GetComponent<MoneyEffectCanvas>();
    ASSERT_NE(coins, nullptr);
    // Noted before any time passes, so that the first movement of the burst can be seen against
    // it.
    const Engine::Vec3 start = coins->listImgMoney[0]->transform().localPosition();
    game->Seconds(0.2f);
    EXPECT_NE(coins->listImgMoney[0]->transform().localPosition(), start);  // bursting out
    // Together with the 0.2 seconds above this makes 1.1, just past the effect's one second.
    game->Seconds(0.9f);
    EXPECT_FALSE(effect->activeSelf());  // gone after a second
    hud->UpdateMoney(true);
    // The finished effect was switched off but is still a child, so the count stays one above the
    // start. A further effect would make it two.
    EXPECT_EQ(hud->parent->childCount(), before + 1);  // no effect asked for
}

TEST_F(MetaScreensTest, ACoinTakenOnTheTrackFliesToTheCounter) {
    Boot([] { Profile::SetLevel(4); });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    GlobalUI* hud = GlobalUI::Instance();
    ASSERT_NE(hud->coinFlight.get(), nullptr);
    Engine::Camera* cam = Engine::Camera::main();
    // The projection needs a main camera. When the opened scenes bring none, the test makes one
    // with the matching tag.
    if (!cam) {
        Engine::GameObject* camGo = Engine::GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        cam = camGo->AddComponent<Engine::Camera>();
    }
    const Engine::Transform& eye = cam->transform();
    // Ten units in front of the camera and one to the right: on screen, but off its centre.
    const Engine::Vec3 ahead = eye.position() + eye.forward() * 10.f + eye.right();
    const auto& coins = hud->coinFlight->coins;
    // Counts the coin widgets that are active, which is how a flight in progress is told from a
    // widget put away.
    auto flying = [&] {
        int n = 0;
        for (const auto& c : coins) n += c->gameObject()->activeSelf();
        return n;
    };
    ASSERT_EQ(flying(), 0);
    // A coin behind the camera is not on screen: nothing flies.
    hud->FlyCoinFrom(eye.position() - eye.forward() * 5.f);
    EXPECT_EQ(flying(), 0);
    // The screen point where the flight should begin, worked out separately from the HUD so the
    // two can be compared.
    const Engine::Vec3 from = cam->WorldToScreenPoint(ahead);
    hud->FlyCoinFrom(ahead);
    ASSERT_EQ(flying(), 1);
    // With no coin flying before, the first widget is the one expected to be sent.
    Engine::Transform& coin = coins[0]->transform();
    EXPECT_NEAR(coin.position().x, from.x, 0.5f);
    EXPECT_NEAR(coin.position().y, from.y, 0.5f);
    game->Seconds(0.25f);
    const Engine::Vec3 target = hud->moneyTarget->position();
    // Both distances are taken in two dimensions, because the projected point's depth has no part
    // in the flight across the screen.
    EXPECT_LT(glm::distance(Engine::Vec2(coin.position()), Engine::Vec2(target)),
              glm::distance(Engine::Vec2(from), Engine::Vec2(target)));  // on its way
    game->Seconds(0.4f);
    // By now 0.65 seconds have passed since the start. The widget is inactive but keeps its last
    // position, so the landing point can still be read.
    EXPECT_EQ(flying(), 0);  // landed and put away
    EXPECT_NEAR(coin.position().x, target.x, 0.5f);
    EXPECT_NEAR(coin.position().y, target.y, 0.5f);
    // More coins at once than there are widgets: the oldest is sent again.
    for (size_t i = 0; i <= coins.size(); ++i) hud->FlyCoinFrom(ahead);
    // The loop makes one call more than there are widgets. With 5 widgets it would make 6 calls
    // and still show 5 coins.
    EXPECT_EQ(flying(), static_cast<int>(coins.size()));
}

TEST_F(MetaScreensTest, CollectionCoinVideoAddsThreeThousand) {
    Boot([] {
        Profile::SetLevel(4);
        Profile::SetIsTutorialSelectCard(true);
    });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    ClaimTodayIfShown();
    GlobalUI* hud = GlobalUI::Instance();
    hud->OpenCollection();
    game->Frame();
    // A tile made a locked card sold for coins (the shipped cards unlock by level, and the panel
    // lists unlocked cards only): too dear now.
    auto* collection = hud->panelCollection->GetComponent<PanelCollection>();
    ASSERT_FALSE(collection->listCardInfo.empty());
    CardInformationTile* locked = collection->listCardInfo.front().get();
    locked->cardInfo.isUnlock = false;
    locked->methodUnlock = MethodUnlock::Money;
    locked->data.cost = 500;
    // With no coins the tile has to refuse first. Without this starting state, the enabled button
    // at the end would prove nothing about the re-check.
    Profile::SetCoinAmount(0);
    locked->CheckCanUnlock();
    ASSERT_FALSE(locked->btnUnlock->interactable);
    const int coins = Profile::CoinAmount();
    ASSERT_TRUE(game->TapWidget("BtnAdsMoney"));
    // Waits for the exact total, so a payment of any other size runs into the time limit and
    // fails.
    ASSERT_TRUE(game->RunUntil([&] { return Profile::CoinAmount() == coins + GlobalUI::kAdsMoneyCoins; }, 5));
    // The video button is gone once its reward has been paid.
    EXPECT_FALSE(hud->btnAdsMoney->gameObject()->activeSelf());
    // The HUD's re-check reached the collection's locked tiles: 3000 coins pay the 1000.
    EXPECT_TRUE(locked->btnUnlock->interactable);
    game->Frames(3);
    // The expected text goes through the same conversion as other amounts, because the counter may
    // show a shortened number.
    EXPECT_EQ(hud->txtGold->text, Utility::Convert(coins + GlobalUI::kAdsMoneyCoins));
    hud->CloseCollection();
    EXPECT_FALSE(hud->panelCollection->activeSelf());
}

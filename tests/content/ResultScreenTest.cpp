/*
 * Drives the win and lose result screens in a headless game and checks what they pay, show and
 * open next. Each test calls PlayLevel to boot a fresh game with known tallies, then OpenResult,
 * then presses buttons or moves the arrow on the WinUI it gets back. The order matters: opening
 * the result already banks the coins and works out the next card's progress, so starting balances
 * are read, and the unlock list and card records set, between those two calls. PlayLevel also
 * throws the previous game away, so pointers into it must be fetched again afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/links/BattleLinks.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/NewCardUi.h"
#include "game/meta/WinRewards.h"
#include "game/meta/WinUI.h"
#include "game/profile/Profile.h"
#include "game/services/Ads.h"
#include "game/util/Utility.h"
#include "tests/content/MetaScreensSupport.h"

using namespace Vexlore;
using Vexlore::Testing::MetaScreensTest;

namespace {

// Adds the level tallies and the arrow control to the booted game of the base fixture. WinUI
// serves both the win and the lose scene, so the same helpers cover both.
class ResultScreenTest : public MetaScreensTest {
protected:
    // Boots, opens the home screens, and stands in a level with these tallies.
    void PlayLevel(int level, int earned, int reward, int souls, std::function<void()> setup = {},
                   Testing::HarnessOptions options = {}) {
        Boot(
            [level, setup] {
                // The level goes in first, so a test's own setup sees it and can still override
                // it.
                Profile::SetLevel(level);
                if (setup) setup();
            },
            std::move(options));
        ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
        gameplay = Gameplay::Instance();
        // With the home screens open there may be no Gameplay instance, so a bare one is made to
        // hold the tallies. The two frames run before the tallies are written, so nothing the
        // component does as it starts can overwrite them.
        if (!gameplay) {
            auto* made = Engine::GameObject::Create("TestLevel")->AddComponent<Gameplay>();
            made->needLoad = false;
            game->Frames(2);
            gameplay = made;
        }
        // These must be set before the result scene opens, because it pays from them on opening:
        // 50 earned plus a reward of 100 banks 150.
        gameplay->CoinsEarned = earned;
        gameplay->curLevelConfig.coinReward = reward;
        gameplay->SoulEarned = souls;
    }
    // A fatal ASSERT needs a void function, so a failed opening is only recorded here and the
    // caller can still receive null.
    WinUI* OpenResult(SceneID id) {
        EXPECT_TRUE(Open({id}));
        return WinUI::Instance();
    }
    // Stops the arrow where the test wants it.
    void HoldArrow(WinUI& ui, float x) {
        // The arrow is stopped and a frame passes before it is placed, so a last step of its own
        // cannot shift it. The second frame lets the screen recompute the multiplier and the
        // amounts from the new position.
        ui.arrowMoving = false;
        game->Frame();
        ui.arrowXMoney->transform().SetLocalPosition(Engine::Vec3(x, 0, 0));
        game->Frame();
    }

    // Belongs to the current game's world, not to the fixture, and is replaced by each PlayLevel.
    Gameplay* gameplay = nullptr;
};

}  // namespace

TEST_F(ResultScreenTest, WinBanksAtOnceAndTheVideoAddsTheMultipliedRest) {
    PlayLevel(4, 50, 100, 3);
    // Read before the result opens; afterwards the plain reward is already in these balances.
    const int coins = Profile::CoinAmount(), souls = Profile::SoulAmount(), hammers = Profile::HammerAmount();
    WinUI* ui = OpenResult(SceneID::WinUI);
    ASSERT_NE(ui, nullptr);
    const int h = ui->BaseHammers();
    EXPECT_EQ(Profile::CoinAmount(), coins + 150);
    EXPECT_EQ(Profile::SoulAmount(), souls + 3);
    EXPECT_EQ(Profile::HammerAmount(), hammers + h);
    EXPECT_EQ(ui->txtMoneyCollectX1->text, "150");
    EXPECT_EQ(ui->txtSoulCollectX1->text, "3");
    EXPECT_FALSE(GlobalUI::Instance()->btnOpenCollection->gameObject()->activeSelf());

    // The centre is the triple sector: 150 coins show as 450 and 3 souls as 9.
    HoldArrow(*ui, 0);
    EXPECT_FLOAT_EQ(ui->multiply, 3.f);
    EXPECT_EQ(ui->txtMoneyCollect->text, "450");
    EXPECT_EQ(ui->txtSoulCollect->text, "9");

    ui->btnWatchAd->Press();
    EXPECT_TRUE(ui->adsCliked);
    // The plain 150 is already banked, so the video adds only the other 300. Paying the full 450
    // on top would end at 600 and never meet this condition.
    ASSERT_TRUE(game->RunUntil([&] { return Profile::CoinAmount() == coins + 450; }, 5));
    EXPECT_EQ(Profile::SoulAmount(), souls + 9);
    EXPECT_EQ(Profile::HammerAmount(), hammers + 3 * h);
    EXPECT_FALSE(game->Events("analytics", "mutiply_gold_reward_watch_4").empty());
    // The tallies are cleared once claimed, so the same level's coins do not stay behind to be
    // counted again.
    EXPECT_EQ(gameplay->CoinsEarned, 0);
    EXPECT_EQ(gameplay->CoinsLost, 0);
    EXPECT_FALSE(ui->btnWatchAd->gameObject()->activeSelf());

    // After the 3 s flourish the next card's progress shows; its button restarts the loop.
    game->Seconds(3.5f);
    EXPECT_TRUE(ui->panelNewCard->activeSelf());
    EXPECT_FALSE(ui->panelWin->activeSelf());
    ui->btnCloseNewCard->Press();
    ASSERT_TRUE(game->RunUntil(
        [&] {
            // Gameplay is open in the end state, while both the result and the global bar have
            // gone.
            return !game->IsOpen(SceneID::WinUI) && game->IsOpen(SceneID::Gameplay) &&
                   !game->IsOpen(SceneID::GlobalUI);
        },
        5));
}

TEST_F(ResultScreenTest, VideoAtOneAndAHalfTruncatesTheExtras) {
    PlayLevel(4, 50, 100, 3);
    const int coins = Profile::CoinAmount(), souls = Profile::SoulAmount();
    WinUI* ui = OpenResult(SceneID::WinUI);
    HoldArrow(*ui, 400);
    EXPECT_FLOAT_EQ(ui->multiply, 1.5f);
    EXPECT_EQ(ui->txtSoulCollect->text, "4");  // 4.5 shown rounded to even
    ui->btnWatchAd->Press();
    // The video owes the half beyond the banked amount: 75 of 150 coins, and 1.5 of 3 souls, which
    // is cut to 1. The label reaches its 4 by another way, rounding 4.5, so the two agree here
    // without sharing a rule.
    ASSERT_TRUE(game->RunUntil([&] { return Profile::CoinAmount() == coins + 150 + 75; }, 5));
    EXPECT_EQ(Profile::SoulAmount(), souls + 3 + 1);
}

TEST_F(ResultScreenTest, ClosedVideoFreezesTheMultiplierAndKeepsTheButtons) {
    Testing::HarnessOptions options;
    // The harness answers the ad by closing it, so no reward is due.
    options.adAutoAnswer = "close";
    PlayLevel(4, 50, 100, 3, {}, options);
    const int coins = Profile::CoinAmount();
    WinUI* ui = OpenResult(SceneID::WinUI);
    HoldArrow(*ui, 0);
    ui->btnWatchAd->Press();
    // Gives the ad time to be answered; checked straight after the press, unchanged coins would
    // prove nothing.
    game->Seconds(2);
    EXPECT_EQ(Profile::CoinAmount(), coins + 150);
    EXPECT_TRUE(ui->adsCliked);
    // At 400 a live arrow would read 1.5, so a multiplier still at 3 shows that the press froze
    // it.
    ui->arrowXMoney->transform().SetLocalPosition(Engine::Vec3(400, 0, 0));
    game->Frame();
    EXPECT_FLOAT_EQ(ui->multiply, 3.f);  // frozen where it was pressed
    EXPECT_TRUE(ui->btnNoThanks->gameObject()->activeSelf());
    EXPECT_TRUE(ui->btnWatchAd->gameObject()->activeSelf());
}

TEST_F(ResultScreenTest, AmountsAndCaptionFollowTheArrowEveryFrame) {
    PlayLevel(4, 20, 100, 3);
    WinUI* ui = OpenResult(SceneID::WinUI);
    ASSERT_NE(ui, nullptr);
    // Frame by frame as the screen runs: what is shown is the sector the arrow is over.
    float lastX = ui->ArrowX(), lastTurn = -1, longestSweep = 0;
    // Direction of the last real movement. Frames where the arrow stands still leave it alone, so
    // a pause at an end does not hide the turn.
    int lastDir = 0;
    std::set<float> seen;
    // Six seconds are enough for two turns when a sweep takes under three: the first comes within
    // three seconds and the second within three more.
    for (float t = 0; t < 6.f; t += game->frameSeconds()) {
        game->Frame();
        const float x = ui->ArrowX();
        const float m = WinRewards::MultiplierAt(x);
        seen.insert(m);
        // The base is 20 + 100 = 120 coins. Text and arrow are compared in the same frame, so an
        // amount lagging one frame behind would fail where the arrow crosses into another sector.
        ASSERT_EQ(ui->txtMoneyCollect->text, Utility::Convert(m * 120.0)) << "x = " << x;
        ASSERT_EQ(ui->txtSoulCollect->text, Utility::Convert(m * 3.0)) << "x = " << x;
        ASSERT_EQ(ui->txtWatchAd->text, "CLAIM " + WinRewards::MultiplierLabel(m) + " (video)");
        const int dir = x > lastX ? 1 : x < lastX ? -1 : 0;
        if (dir != 0 && lastDir != 0 && dir != lastDir) {
            // Only time between two turns counts. The first stretch may start partway along, so
            // the first turn just sets the clock.
            if (lastTurn >= 0) longestSweep = std::max(longestSweep, t - lastTurn);
            lastTurn = t;
        }
        if (dir != 0) lastDir = dir;
        lastX = x;
    }
    // Exact comparison of floats works here because 1.5, 2 and 3 have exact binary forms.
    EXPECT_EQ(seen, (std::set<float>{1.5f, 2.f, 3.f}));
    // One end to the other at a pace a player can follow (it was a third of a second).
    EXPECT_GT(longestSweep, 2.f);
    EXPECT_LT(longestSweep, 3.f);
}

TEST_F(ResultScreenTest, TheVideoStopsTheArrowAndAClaimPutsThePlainOfferAway) {
    PlayLevel(4, 20, 100, 3);
    WinUI* ui = OpenResult(SceneID::WinUI);
    // Lets the arrow travel from its starting place, so the test does not depend on one chosen
    // sector.
    game->Seconds(0.4f);
    ui->btnWatchAd->Press();
    // Read with no frame in between, so this is the very position the press caught.
    const float at = ui->ArrowX();
    const std::string shown = ui->txtMoneyCollect->text;
    const std::string caption = ui->txtWatchAd->text;
    // The watch button going away marks the paid claim; after a closed video it stays.
    ASSERT_TRUE(game->RunUntil([&] { return !ui->btnWatchAd->gameObject()->activeSelf(); }, 5));
    for (int i = 0; i < 30; ++i) {
        game->Frame();
        ASSERT_FLOAT_EQ(ui->ArrowX(), at);
    }
    EXPECT_EQ(ui->txtMoneyCollect->text, shown);
    EXPECT_EQ(ui->txtWatchAd->text, caption);
    EXPECT_FLOAT_EQ(ui->multiply, WinRewards::MultiplierAt(at));
    EXPECT_FALSE(ui->btnNoThanks->gameObject()->activeSelf());
    EXPECT_FALSE(ui->plainReward->activeInHierarchy());
    EXPECT_TRUE(ui->txtClaimed->gameObject()->activeInHierarchy());
    EXPECT_EQ(ui->txtClaimed->text, WinRewards::MultiplierLabel(ui->multiply) + " CLAIMED!");
    EXPECT_TRUE(ui->panelWin->activeSelf());  // the flourish, then the next card
}

TEST_F(ResultScreenTest, NoGemsFlyToAGemCounterThatIsNotShown) {
    PlayLevel(4, 20, 100, 3);
    GlobalUI* hud = GlobalUI::Instance();
    // Counts the active children of the HUD's parent with "Gem" in their name, so a gem that has
    // landed and been switched off is not counted.
    auto flying = [&] {
        int n = 0;
        for (Engine::Transform* child : hud->parent->children())
            n += child->gameObject()->activeSelf() &&
                 child->gameObject()->name.find("Gem") != std::string::npos;
        return n;
    };
    // At home the gem counter comes up for the gems to fly to.
    hud->UpdateGem(false);
    EXPECT_TRUE(hud->gemTarget->gameObject()->activeInHierarchy());
    EXPECT_EQ(flying(), 1);
    game->Seconds(1.5f);
    // The count must be back at zero, or the first gem could be mistaken for one sent by the
    // result screen.
    ASSERT_EQ(flying(), 0);

    // In the run the home bar with the gem counter is put away; the result screen's close
    // refreshes the gems and nothing may fly to where the counter is not.
    hud->HideHomeUINoAnim();
    ASSERT_FALSE(hud->gemTarget->gameObject()->activeInHierarchy());
    WinUI* ui = OpenResult(SceneID::WinUI);
    ui->btnNoThanks->Press();
    // The earlier gem was there as soon as UpdateGem returned, so three frames leave room for one
    // to appear and too little time for it to land.
    game->Frames(3);
    EXPECT_EQ(flying(), 0);
}

TEST_F(ResultScreenTest, LossForfeitsOneHundredCoins) {
    // Worked through: 20 earned + 50 reward - 100 forfeited = -30, so 1000 becomes 970 and the
    // label shows the negative net.
    PlayLevel(4, 20, 50, 0, [] { Profile::SetCoinAmount(1000); });
    WinUI* ui = OpenResult(SceneID::LoseUI);
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->IsWin());
    EXPECT_EQ(gameplay->CoinsLost, 100);
    EXPECT_EQ(Profile::CoinAmount(), 970);
    EXPECT_EQ(ui->txtMoneyCollectX1->text, "-30");
    // "No thanks" goes straight back to the loop: no new-card panel on a loss.
    ui->btnNoThanks->Press();
    EXPECT_FALSE(ui->panelNewCard->activeSelf());
    ASSERT_TRUE(
        game->RunUntil([&] { return !game->IsOpen(SceneID::LoseUI) && game->IsOpen(SceneID::Gameplay); }, 5));
}

TEST_F(ResultScreenTest, ThreeKeysHandOverToTheChestPanelAfterTwoSeconds) {
    PlayLevel(4, 0, 100, 0, [] { Profile::SetCountKeyCollected(3); });
    WinUI* ui = OpenResult(SceneID::WinUI);
    // Child 0 of a slot is the mark that is switched on for a collected key.
    for (const auto& slot : ui->listKey)
        EXPECT_TRUE(slot->transform().GetChild(0)->gameObject()->activeSelf());
    // Both buttons are locked during the wait, so the player cannot leave before the chest panel
    // comes.
    EXPECT_FALSE(ui->btnWatchAd->interactable);
    EXPECT_FALSE(ui->btnNoThanks->interactable);
    // 1.8 s and then 2.1 s bracket the two-second handover from both sides.
    game->Seconds(1.8f);
    EXPECT_FALSE(ui->panelOpenChest->activeSelf());
    game->Seconds(0.3f);
    EXPECT_TRUE(ui->panelOpenChest->activeSelf());
    EXPECT_FALSE(ui->panelWin->activeSelf());
    EXPECT_FALSE(ui->btnNoThanks->interactable);
    // Returning to the win panel is also what unlocks the two buttons.
    ui->ShowWinPanel();
    EXPECT_TRUE(ui->panelWin->activeSelf());
    EXPECT_FALSE(ui->panelOpenChest->activeSelf());
    EXPECT_TRUE(ui->btnWatchAd->interactable);
    EXPECT_TRUE(ui->btnNoThanks->interactable);
}

TEST_F(ResultScreenTest, TwoKeysStayOnTheWinPanel) {
    PlayLevel(4, 0, 100, 0, [] { Profile::SetCountKeyCollected(2); });
    WinUI* ui = OpenResult(SceneID::WinUI);
    // Slots count from 0, so two keys light slots 0 and 1 and leave slot 2 dark.
    EXPECT_TRUE(ui->listKey[1]->transform().GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(ui->listKey[2]->transform().GetChild(0)->gameObject()->activeSelf());
    // Waits past the two seconds after which three keys would have opened the chest panel.
    game->Seconds(2.5f);
    EXPECT_FALSE(ui->panelOpenChest->activeSelf());
    EXPECT_TRUE(ui->btnNoThanks->interactable);
}

TEST_F(ResultScreenTest, RatingPopupOnLevelSixWinsOnly) {
    // Each pass boots its own game, so the win's popup and profile cannot carry over into the
    // loss.
    for (SceneID id : {SceneID::WinUI, SceneID::LoseUI}) {
        PlayLevel(6, 0, 100, 0);
        WinUI* ui = OpenResult(id);
        ui->btnNoThanks->Press();  // the plain close runs at once
        EXPECT_EQ(ui->ratePopup->activeSelf(), id == SceneID::WinUI) << ToString(id);
        if (id == SceneID::WinUI) {
            // The argument is an index from 0 while rateStar is a count: index 3 gives 4 stars,
            // with stars[3] lit and stars[4] dark.
            ui->ActiveRateStar(3);
            EXPECT_EQ(ui->rateStar, 4);
            EXPECT_TRUE(ui->stars[3]->gameObject()->activeSelf());
            EXPECT_FALSE(ui->stars[4]->gameObject()->activeSelf());
            // Rating closes the popup and resumes the way to the new-card panel that the popup had
            // held up.
            ui->RatePopupRate();
            EXPECT_FALSE(ui->ratePopup->activeSelf());
            EXPECT_TRUE(ui->panelNewCard->activeSelf());
        }
    }
}

namespace {

// Two entries, at levels 5 and 10. The last value of a card marks it disabled: Golem gets no tile
// and is granted at level 0, while Dragon is an ordinary card.
std::shared_ptr<const DataConfig> UnlockList() {
    auto config = std::make_shared<DataConfig>();
    CardUnlockData first;
    first.levelUnlock = 5;
    first.newCards.push_back({"card:Sword", "", CardType::Sword, false});
    CardUnlockData second;
    second.levelUnlock = 10;
    second.newCards.push_back({"card:Dragon", "", CardType::Dragon, false});
    second.newCards.push_back({"card:Golem", "", CardType::Golem, true});
    config->cardUnlockByLevelConfig = {first, second};
    return config;
}

}  // namespace

TEST_F(ResultScreenTest, NewCardProgressAndItsGrants) {
    // Level 8, between the entries at 5 and 10: 40 %, nothing granted.
    PlayLevel(8, 0, 100, 0);
    // Set after PlayLevel, which starts a new game, and before the result opens and reads it.
    BattleLinks::Get().dataConfig = UnlockList();
    // The card is stored as locked at level 0, so a grant made by mistake would show.
    Profile::CreateDataCard(CardType::Dragon, false, 0);
    Profile::SaveDataCard(CardType::Dragon, false, 0);
    WinUI* ui = OpenResult(SceneID::WinUI);
    EXPECT_EQ(ui->index, 1);
    // The 40 % fits (8 - 1 - 5) / (10 - 5) = 2 / 5.
    EXPECT_FLOAT_EQ(ui->lvProgress, 40.f);
    bool unlocked = true;
    EXPECT_FALSE(Profile::CheckDataCardIsUnlock(CardType::Dragon, unlocked));
    ui->btnNoThanks->Press();
    game->Frames(3);
    ASSERT_TRUE(ui->panelNewCard->activeSelf());
    game->Seconds(0.6f);
    EXPECT_EQ(ui->percentNewChar->text, "40%");
    // One tile per card that is not disabled, filling to 40 %.
    int tiles = 0;
    for (Engine::Transform* child : ui->gridCards->children())
        if (auto* tile = child->gameObject()->GetComponent<NewCardUi>()) {
            ++tiles;
            game->Seconds(0.6f);
            EXPECT_NEAR(tile->cardIcon->fillAmount, 0.4f, 1e-3);
        }
    // The second entry holds two cards, but Golem is disabled, so Dragon's is the only tile.
    EXPECT_EQ(tiles, 1);

    // Level 11: the entry is reached and its cards are granted (a disabled one at level 0); a
    // card the player already has keeps the level it was raised to.
    PlayLevel(11, 0, 100, 0);
    BattleLinks::Get().dataConfig = UnlockList();
    for (CardType t : {CardType::Dragon, CardType::Golem}) Profile::CreateDataCard(t, false, 0);
    // Dragon is already owned at level 7 and Golem is still locked, so one opening shows both the
    // kept level and the new grant.
    Profile::SaveDataCard(CardType::Dragon, true, 7);
    Profile::SaveDataCard(CardType::Golem, false, 0);
    ui = OpenResult(SceneID::WinUI);
    EXPECT_FLOAT_EQ(ui->lvProgress, 100.f);
    bool isUnlocked = false;
    // Golem was at level 0 before too, so this check, not the level below, proves the grant.
    EXPECT_TRUE(Profile::CheckDataCardIsUnlock(CardType::Golem, isUnlocked));
    EXPECT_EQ(Profile::TakeDataCharacter(CardType::Golem), 0);
    EXPECT_EQ(Profile::TakeDataCharacter(CardType::Dragon), 7);

    // At or below the first entry + 1 the first entry's cards are granted at level 1.
    PlayLevel(3, 0, 100, 0);
    BattleLinks::Get().dataConfig = UnlockList();
    Profile::CreateDataCard(CardType::Sword, false, 0);
    Profile::SaveDataCard(CardType::Sword, false, 0);
    ui = OpenResult(SceneID::WinUI);
    // Level 3 has not even reached the first entry's 5, yet that entry counts as complete, so the
    // player does not wait for the first cards.
    EXPECT_EQ(ui->index, 0);
    EXPECT_FLOAT_EQ(ui->lvProgress, 100.f);
    EXPECT_TRUE(Profile::CheckDataCardIsUnlock(CardType::Sword, isUnlocked));
    EXPECT_EQ(Profile::TakeDataCharacter(CardType::Sword), 1);
}

TEST_F(ResultScreenTest, NextCardPercentCountsUpWithTheFillClearOfContinue) {
    PlayLevel(8, 0, 100, 0);
    BattleLinks::Get().dataConfig = UnlockList();
    WinUI* ui = OpenResult(SceneID::WinUI);
    ui->btnNoThanks->Press();
    game->Frame();
    ASSERT_TRUE(ui->panelNewCard->activeInHierarchy());
    // The search skips inactive children, and this list leaves one active tile, Dragon's.
    NewCardUi* tile = nullptr;
    for (Engine::Transform* child : ui->gridCards->children())
        if (auto* t = child->gameObject()->GetComponent<NewCardUi>(); t && child->gameObject()->activeSelf())
            tile = t;
    ASSERT_NE(tile, nullptr);
    // Halfway through the fill the number is halfway too, and both end together.
    game->Seconds(0.15f);
    // stoi stops at the percent sign, so "20%" reads as 20.
    const int midway = std::stoi(ui->percentNewChar->text);
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 40);
    // The label is a whole number and the fill a fraction, so they may differ by up to two points.
    EXPECT_NEAR(midway, tile->cardIcon->fillAmount * 100.f, 2.f);
    // Together with the earlier wait this outlasts the fill, so both must rest on the final 40.
    game->Seconds(0.5f);
    EXPECT_EQ(ui->percentNewChar->text, "40%");
    EXPECT_NEAR(tile->cardIcon->fillAmount, 0.4f, 1e-3);

    const Engine::Rect percent = Engine::RectTransform::Of(*ui->percentNewChar->gameObject())->ScreenRect();
    const Engine::Rect button = Engine::RectTransform::Of(*ui->btnCloseNewCard->gameObject())->ScreenRect();
    const Engine::Rect card = Engine::RectTransform::Of(*tile->gameObject())->ScreenRect();
    // A shared height of zero or less counts as no overlap, so edges that just touch still pass.
    EXPECT_LE(percent.Intersect(button).height, 0.f) << "the percentage sits clear of CONTINUE";
    EXPECT_LE(percent.Intersect(card).height, 0.f) << "and of the card";
}

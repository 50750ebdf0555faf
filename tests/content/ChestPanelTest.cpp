/*
 * Plays the chest screen that follows a won level, up to the best reward or to declining it.
 * OpenChests prepares the profile, waits for the win screen to bring up the chest panel, and
 * scripts the random draws before the panel's first frame, because the panel takes its contents
 * and lucky number when it starts. The tests then press chest, video and exit buttons and read the
 * outcome from the panel and from Profile. Three keys open three chests, so a test that opens all
 * nine has to go through BuyKeys twice.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "content/GamePictures.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "game/meta/BoxKey.h"
#include "game/meta/PanelOpenBox.h"
#include "game/meta/WinUI.h"
#include "game/profile/Profile.h"
#include "game/services/Ads.h"
#include "tests/content/MetaScreensSupport.h"

using namespace Vexlore;
using Vexlore::Testing::MetaScreensTest;

namespace {

class ChestPanelTest : public MetaScreensTest {
protected:
    // Wins a level holding three keys, with the chest draws scripted: nine chest contents (0: 10
    // gems ... 0.9: 40 gems), then the lucky number (0.1: 1, 0.9: 2).
    PanelOpenBox* OpenChests(int rewardIndex, std::deque<float> draws) {
        Boot([rewardIndex] {
            Profile::SetLevel(4);
            Profile::SetCountKeyCollected(3);
            Profile::SetRewardIndex(rewardIndex);
        });
        EXPECT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
        // The card's record starts locked at level 0, so a later unlock can only come from the
        // chests.
        Profile::CreateDataCard(CardType::Spider2099, false, 0);
        Profile::SaveDataCard(CardType::Spider2099, false, 0);
        EXPECT_TRUE(Open({SceneID::WinUI}));
        WinUI* ui = WinUI::Instance();
        // Returns null if the panel has not appeared in time; callers must check the pointer
        // before using it.
        if (!game->RunUntil([&] { return ui->panelOpenChest->activeSelf(); }, 3)) return nullptr;
        Engine::Random::Inject(std::make_shared<Engine::ScriptedRandomSource>(std::move(draws)));
        game->Frame();  // the panel starts
        return ui->panelOpenChest->GetComponent<PanelOpenBox>();
    }
    // Three more keys for a video (once the next video has loaded).
    void BuyKeys(PanelOpenBox& panel) {
        ASSERT_TRUE(game->RunUntil([] { return Ads::RewardedVideoReady(); }, 5));
        const int keys = panel.keyCount;
        panel.getMore->Press();
        // A fatal assertion returns from this helper only, and the calling test carries on.
        ASSERT_TRUE(game->RunUntil([&] { return panel.keyCount == keys + 3; }, 5));
    }
    // This overload hides the base class's Open, which OpenChests calls with a list of scenes; the
    // using declaration below makes both visible.
    void Open(PanelOpenBox& panel, int chest) {
        panel.listBoxKey[chest]->GetComponent<Engine::Button>()->Press();
    }
    bool Shown(const Engine::Ref<Engine::Button>& b) const { return b->gameObject()->activeSelf(); }
    using MetaScreensTest::Open;
};

}  // namespace

TEST_F(ChestPanelTest, ThreeKeysThenVideosUntilTheBestRewardGivesGemsTheThirdTime) {
    PanelOpenBox* panel = OpenChests(2, {0.f, 0.3f, 0.6f, 0.9f, 0.f, 0.3f, 0.6f, 0.9f, 0.f, 0.9f});
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->listBoxKey.size(), 9u);
    // The draws 0, 0.3, 0.6 and 0.9 give 10, 20, 30 and 40 gems; the tenth draw, 0.9, is the lucky
    // number.
    const int expected[] = {10, 20, 30, 40, 10, 20, 30, 40, 10};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(panel->listBoxKey[i]->count, expected[i]) << i;
    EXPECT_EQ(panel->luckyNumber, 2);
    EXPECT_EQ(panel->keyCount, 3);
    EXPECT_EQ(panel->imgBestReward->sprite, Content::GamePictures::kGem);

    const int gems = Profile::GemAmount();
    for (int i = 0; i < 3; ++i) Open(*panel, i);
    // The first three chests pay 10 + 20 + 30.
    EXPECT_EQ(Profile::GemAmount(), gems + 60);
    EXPECT_EQ(panel->keyCount, 0);
    EXPECT_TRUE(Shown(panel->getMore));
    EXPECT_FALSE(Shown(panel->notks));
    Open(*panel, 3);  // no key left
    EXPECT_FALSE(panel->listBoxKey[3]->opened());
    // The button to decline comes up only after a delay, while the video offer shows at once.
    game->Seconds(1.1f);
    EXPECT_TRUE(Shown(panel->notks));

    // Two videos: three keys each.
    for (int round = 0; round < 2; ++round) {
        BuyKeys(*panel);
        EXPECT_FALSE(Shown(panel->getMore));
        EXPECT_FALSE(Shown(panel->notks));
        // Round 0 opens chests 3 to 5, round 1 chests 6 to 8.
        const int first = 3 + 3 * round;
        for (int i = first; i < first + 3; ++i) {
            // Taken anew for each chest, so the difference is that chest's pay alone. Chest 6 was
            // drawn as 30 gems but must pay the best reward instead.
            const int before = Profile::GemAmount();
            Open(*panel, i);
            // The seventh chest opened holds the best reward when the lucky number is 2.
            EXPECT_EQ(Profile::GemAmount() - before, i == 6 ? PanelOpenBox::kBestGems : expected[i]) << i;
            EXPECT_EQ(panel->listBoxKey[i]->alphabet->activeSelf(), i == 6) << i;
        }
    }
    EXPECT_EQ(Profile::RewardIndex(), 3);
    EXPECT_EQ(panel->listBoxKey[6]->moreGemTxt->text, "200");
    // The keys are used up again here (3 + 6 - 9 = 0), yet no video is offered because no chest is
    // left to open.
    EXPECT_TRUE(Shown(panel->goNext));
    EXPECT_FALSE(Shown(panel->getMore));
    EXPECT_FALSE(Shown(panel->notks));
    // One key per chest, but keys from videos never take the stored count below zero.
    EXPECT_EQ(Profile::CountKeyCollected(), 0);

    panel->goNext->Press();
    WinUI* ui = WinUI::Instance();
    EXPECT_TRUE(ui->panelWin->activeSelf());
    EXPECT_FALSE(ui->panelOpenChest->activeSelf());
    EXPECT_TRUE(ui->btnNoThanks->interactable);
}

TEST_F(ChestPanelTest, FirstBestRewardIsSpider2099InTheEighthChest) {
    PanelOpenBox* panel = OpenChests(0, {0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.1f});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->luckyNumber, 1);
    // The Spider 2099 card's own picture.
    EXPECT_EQ(panel->imgBestReward->sprite, Content::GamePictures::CardAvatar(CardType::Spider2099));
    EXPECT_GE(Engine::PictureBook::CellOf(panel->imgBestReward->sprite), 0);
    for (int i = 0; i < 9; ++i) {
        if (panel->keyCount == 0) BuyKeys(*panel);
        Open(*panel, i);
        bool unlocked = false;
        // Lucky number 1 puts the reward in the chest at index 7, so the card must stay locked
        // through index 6 and be unlocked from then on.
        EXPECT_EQ(Profile::CheckDataCardIsUnlock(CardType::Spider2099, unlocked), i >= 7) << i;
    }
    EXPECT_EQ(Profile::TakeDataCharacter(CardType::Spider2099), 1);
    EXPECT_EQ(Profile::RewardIndex(), 1);
}

TEST_F(ChestPanelTest, DecliningReturnsToTheWinPanel) {
    // No draws are scripted, since this test does not look at what the chests hold.
    PanelOpenBox* panel = OpenChests(0, {});
    ASSERT_NE(panel, nullptr);
    for (int i = 0; i < 3; ++i) Open(*panel, i);
    EXPECT_EQ(Profile::CountKeyCollected(), 0);
    game->Seconds(1.1f);
    panel->notks->Press();
    EXPECT_TRUE(WinUI::Instance()->panelWin->activeSelf());
    EXPECT_FALSE(WinUI::Instance()->panelOpenChest->activeSelf());
}

TEST_F(ChestPanelTest, TheBestRewardKeepsTheLevelOfACardAlreadyOwned) {
    PanelOpenBox* panel = OpenChests(0, {0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.1f});
    ASSERT_NE(panel, nullptr);
    // Replaces the locked record that OpenChests saved.
    Profile::SaveDataCard(CardType::Spider2099, true, 7);
    for (int i = 0; i < 9; ++i) {
        if (panel->keyCount == 0) BuyKeys(*panel);
        Open(*panel, i);
    }
    // Shows that the best reward was really paid out; without this, an unchanged level 7 would
    // prove nothing.
    ASSERT_EQ(Profile::RewardIndex(), 1);
    EXPECT_EQ(Profile::TakeDataCharacter(CardType::Spider2099), 7);
}

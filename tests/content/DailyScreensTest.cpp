// The HUD's daily screens as a player uses them: missions, the login calendar, the lucky wheel,
// the settings popup and the Build tab.
#include <gtest/gtest.h>

#include <chrono>

#include "content/GamePictures.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/Text.h"
#include "game/core/navigation/SceneManager.h"
#include "game/core/sound/Preference.h"
#include "game/core/sound/SoundManager.h"
#include "game/meta/DailyMission.h"
#include "game/meta/DailyMissionController.h"
#include "game/meta/DailyReward.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/LuckyWheel.h"
#include "game/meta/SettingUI.h"
#include "game/meta/ToggleButton.h"
#include "game/profile/Profile.h"
#include "tests/content/MetaScreensSupport.h"

using namespace Vexlore;
using namespace std::chrono_literals;
using Vexlore::Testing::MetaScreensTest;

namespace {

// Boots the game at a chosen player level with the home screens open. Screens are worked by
// tapping named widgets, and results are read from Profile, the HUD and the config tables, so most
// expected amounts follow the config instead of being written out here.
class DailyScreensTest : public MetaScreensTest {
protected:
    // The extra setup runs last and can override the level or the tutorial flag. It is tested
    // before the call because calling an empty std::function throws.
    void BootAt(int level, std::function<void()> more = {}) {
        Boot([level, more] {
            Profile::SetLevel(level);
            Profile::SetIsTutorialSelectCard(true);
            if (more) more();
        });
        ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
        game->Seconds(1.2f);  // the battle HUD lets its blocker down
    }
    // Reads the config held by the live HUD, so it works only after BootAt has opened GlobalUI.
    const MetaConfig& Config() { return *GlobalUI::Instance()->metaConfig; }
    // A button that cannot be found counts as not interactable.
    bool Interactable(const std::string& name) {
        auto* button = game->FindComponent<Engine::Button>(name);
        return button && button->interactable;
    }
};

TEST_F(DailyScreensTest, MissionsDrawProgressAndClaim) {
    BootAt(3);
    // The login calendar comes up by itself and has to be out of the way before the HUD's buttons
    // are tapped.
    ClaimTodayIfShown();
    ASSERT_TRUE(game->TapWidget("BtnDailyMission"));
    game->Frame();
    ASSERT_TRUE(Active("PanelDailyMission"));
    // The first time: the overlay, worth a coin and a star.
    ASSERT_TRUE(Active("PanelTutorialDailyMission"));
    const int coins = Profile::CoinAmount();
    ASSERT_TRUE(game->TapWidget("BtnTutorialDailyMission"));
    EXPECT_FALSE(Active("PanelTutorialDailyMission"));
    EXPECT_EQ(Profile::CoinAmount(), coins + 1);
    EXPECT_EQ(Profile::StarAmount(), 1);
    EXPECT_EQ(game->TextOf("StarText"), "1/30");

    // The three missions are read back from the profile, and their texts and rewards are looked up
    // by type, so the test holds whichever ones were drawn.
    const auto missions = Profile::TakeListMissionDoing();
    ASSERT_EQ(missions.size(), 3u);
    auto* controller = DailyMissionController::Instance();
    ASSERT_NE(controller, nullptr);
    for (const auto& slot : controller->listDailyMissionSlot)
        EXPECT_EQ(slot->missionStatus, MissionStatus::Doing);
    const MissionInfo& row = *Config().FindMission(missions[0].typeMission);
    // The title is put together from two parts around the amount asked for.
    EXPECT_EQ(controller->listDailyMissionSlot[0]->txtTitleMission->text,
              row.title1 + " " + std::to_string(row.amountRequest) + " " + row.title2);
    EXPECT_EQ(controller->listDailyMissionSlot[0]->txtProgressCurrentMission->text,
              "0/" + std::to_string(row.amountRequest));
    EXPECT_NE(game->TextOf("Countdown"), "");

    // Levels won bank progress; the next opening shows the mission done and the HUD's red dot.
    ASSERT_TRUE(game->TapWidget("BtnCloseMissions"));
    EXPECT_FALSE(Active("PanelDailyMission"));
    // Only the first mission gets its full amount; the other two are saved with 0. The red dot
    // follows the last mission in the list, so it stays off although one mission is complete.
    Profile::SaveDailyMissionDoing(missions[0].typeMission, row.amountRequest);
    Profile::SaveDailyMissionDoing(missions[1].typeMission, 0);
    Profile::SaveDailyMissionDoing(missions[2].typeMission, 0);
    GlobalUI::Instance()->CheckAnyMissionFinished();
    EXPECT_FALSE(Active("RedDot"));  // the last mission decides
    ASSERT_TRUE(game->TapWidget("BtnDailyMission"));
    game->Frame();
    // The slot's status is worked out again when the panel opens, which is why the panel was
    // closed and reopened.
    EXPECT_EQ(controller->listDailyMissionSlot[0]->missionStatus, MissionStatus::Finished);

    // Claim three times over after a video.
    ASSERT_TRUE(game->TapWidget("BtnSuccess"));
    ASSERT_TRUE(Active("PanelDailyMissionReward"));
    // Reward type 1 pays gems and the others coins; the balance to watch is picked accordingly.
    const bool gems = row.typeReward == 1;
    const int before = gems ? Profile::GemAmount() : Profile::CoinAmount();
    ASSERT_TRUE(game->TapWidget("BtnClaimMissionAd"));
    ASSERT_TRUE(game->RunUntil([&] { return !Active("PanelDailyMissionReward"); }, 5));
    EXPECT_EQ(gems ? Profile::GemAmount() : Profile::CoinAmount(), before + 3 * row.amountReward);
    // The video triples the coins or gems but not the star: 1 from the tutorial + 1 for this
    // mission.
    EXPECT_EQ(Profile::StarAmount(), 2);
    EXPECT_EQ(controller->listDailyMissionSlot[0]->missionStatus, MissionStatus::Empty);
    // Claiming moves the mission from the running list to the finished one and leaves its slot
    // empty.
    EXPECT_EQ(Profile::TakeListMissionFinish(), std::vector<TypeMission>{missions[0].typeMission});

    // The emptied slot draws a new mission for a video.
    game->Seconds(1);  // the video's loading cover fades away
    ASSERT_TRUE(game->TapWidget("BtnAdMission"));
    ASSERT_TRUE(game->RunUntil(
        [&] { return controller->listDailyMissionSlot[0]->missionStatus == MissionStatus::Doing; }, 5));
    EXPECT_EQ(Profile::TakeListMissionDoing().size(), 3u);
}

TEST_F(DailyScreensTest, ThirtyStarsUnlockTheBonusCard) {
    BootAt(3, [] {
        // One star short of the bonus, so a single claim is enough to reach it.
        Profile::SetStarAmount(29);
        // Marks the tutorial as done; its overlay would otherwise come up and add a star of its
        // own.
        Profile::SetIsTutorialDailyMission(true);
        // Puts a mission in slot 0 with far more progress than it asks for, so it can be claimed
        // at once.
        Profile::AddDailyMissionDoing(0, TypeMission::WinBattles, 99);
    });
    ClaimTodayIfShown();
    ASSERT_TRUE(game->TapWidget("BtnDailyMission"));
    game->Frame();
    ASSERT_TRUE(game->TapWidget("BtnSuccess"));
    // The plain claim, without a video, already brings the star: 29 + 1 = 30.
    ASSERT_TRUE(game->TapWidget("BtnClaimMission"));
    EXPECT_EQ(Profile::StarAmount(), 30);
    ASSERT_TRUE(Active("PanelDailyMissionBigReward"));
    ASSERT_TRUE(game->TapWidget("BtnClaimBigReward"));
    bool unlocked = false;
    Profile::CheckDataCardIsUnlock(CardType::SpiderMiles, unlocked);
    EXPECT_TRUE(unlocked);
    EXPECT_FALSE(Active("PanelDailyMissionBigReward"));
}

TEST_F(DailyScreensTest, TheCalendarClaimsOnceADay) {
    // Fixes the time at 10:00 before booting, because the calendar decides what to show while the
    // screens open.
    ProfileTime::SetClock([] { return *ProfileTime::Make(2026, 12, 22, 10, 0, 0); });
    BootAt(3);
    ASSERT_TRUE(Active("PanelDaily"));  // it comes up by itself
    GlobalUI* hud = GlobalUI::Instance();
    ASSERT_EQ(hud->listDailyReward.size(), 7u);
    EXPECT_EQ(game->TextOf("DayText"), "Day 1");
    ASSERT_TRUE(hud->currentDailyReward);
    // Ids count from 0, so the screen's "Day 1" is id 0.
    EXPECT_EQ(hud->currentDailyReward->id, 0);
    EXPECT_TRUE(hud->currentDailyReward->imgBorder->activeSelf());
    // A card day shows that card's picture, not a placeholder.
    for (const auto& day : hud->listDailyReward) {
        // Days that pay something else have no card picture to check.
        if (day->typeReward != TypeReward::Card) continue;
        const std::string& sprite = day->imgRewardCard->GetComponent<Engine::Image>()->sprite;
        EXPECT_EQ(sprite, Content::GamePictures::CardAvatar(day->cardRewardType));
        // A cell of 0 or more means the name has a painted picture in the atlas.
        EXPECT_GE(Engine::PictureBook::CellOf(sprite), 0) << sprite;
        EXPECT_TRUE(day->imgRewardCard->activeSelf());
    }

    // Day 1: coins, doubled by the video.
    const int coins = Profile::CoinAmount();
    const int amount = static_cast<int>(Config().FindDay(0)->amountIncome);
    ASSERT_TRUE(game->TapWidget("BtnClaimDaily"));
    ASSERT_TRUE(Active("PanelBonusDaily"));
    ASSERT_TRUE(game->TapWidget("BtnClaimBonusAd"));
    // Claiming the bonus closes the calendar along with the bonus panel.
    ASSERT_TRUE(game->RunUntil([&] { return !Active("PanelDaily"); }, 5));
    EXPECT_EQ(Profile::CoinAmount(), coins + 2 * amount);
    EXPECT_FALSE(Active("PanelBonusDaily"));

    // Opened again the same day: collected, nothing more to claim.
    game->Seconds(1);  // the video's loading cover fades away
    ASSERT_TRUE(game->TapWidget("BtnDailyReward"));
    game->Frame();
    EXPECT_TRUE(Active("PanelDaily"));
    EXPECT_FALSE(Interactable("BtnClaimDaily"));
    EXPECT_TRUE(hud->listDailyReward[0]->imgCollected->activeSelf());
    // Time left until midnight: 24:00 - 10:00.
    EXPECT_NE(game->TextOf("Countdown").find("14:00:00"), std::string::npos);
    // The result of the tap is ignored on purpose, as the button is disabled; what counts is that
    // the balance stays the same.
    game->TapWidget("BtnClaimDaily");
    EXPECT_EQ(Profile::CoinAmount(), coins + 2 * amount);
    ASSERT_TRUE(game->TapWidget("BtnCloseDaily"));

    // The next day: the calendar is back on day 2, a card day that pays at once.
    ProfileTime::SetClock([] { return *ProfileTime::Make(2026, 12, 23, 9, 0, 0); });
    // Restarts with the clock already on the next day, so the saved claim of day 1 is loaded and
    // compared with the new date.
    game->Restart();
    ASSERT_TRUE(game->BootToGameplay());
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    game->Seconds(1.2f);
    // A night away: the offline reward is on top.
    ASSERT_TRUE(Active("PanelOffline"));
    // The offline reward lies over the calendar and has to be claimed first.
    ASSERT_TRUE(game->TapWidget("BtnClaim"));
    ASSERT_TRUE(Active("PanelDaily"));
    // The restart has built a new HUD, so the pointer taken before it must not be used any more.
    hud = GlobalUI::Instance();
    ASSERT_TRUE(hud->currentDailyReward);
    EXPECT_EQ(hud->currentDailyReward->id, 1);
    const CardType card = Config().FindDay(1)->cardRewardType;
    ASSERT_TRUE(game->TapWidget("BtnClaimDaily"));
    // A card cannot be doubled, so no bonus is offered and the calendar closes straight away.
    EXPECT_FALSE(Active("PanelBonusDaily"));
    EXPECT_FALSE(Active("PanelDaily"));
    bool unlocked = false;
    Profile::CheckDataCardIsUnlock(card, unlocked);
    EXPECT_TRUE(unlocked);
    // Days 0 and 1 are claimed, and the index points at the next one.
    EXPECT_EQ(Profile::IndexDailyReward(), 2);
    // Takes the fixed time away again, since the clock outlasts the game and would carry over into
    // later tests.
    ProfileTime::SetClock({});
}

// What the sector under the wheel's pointer shows: the amount on the sector whose wedge is at the
// top. Each sector's wedge must be centred on its own label.
std::string SectorUnderThePointer(LuckyWheel& wheel) {
    std::string shown = "none";
    // The y of a unit vector lies between -1 and 1, so the first sector found beats this start
    // value.
    float best = -2;
    for (Engine::Transform* arm : wheel.Circle->transform().children()) {
        Engine::Transform* wedgeAt = arm->Find("Wedge");
        Engine::Transform* label = arm->Find("Amount");
        // Children without both a wedge and a label are not sectors.
        if (!wedgeAt || !label) continue;
        const auto* wedge = wedgeAt->gameObject()->GetComponent<Engine::Image>();
        Engine::Vec2 centre(0);
        const auto fan = Engine::FillPolygon(wedge->fillMethod, wedge->fillOrigin, wedge->fillAmount,
                                             wedge->fillClockwise);
        // Points are measured from the image's middle, (0.5, 0.5), and summed, so the total points
        // through the middle of the wedge. Only the direction matters, so the sum is not divided
        // by the number of points. It would be zero for a full circle, which could not be
        // normalized.
        for (Engine::Vec2 p : fan) centre += p - Engine::Vec2(0.5f);
        // Turns the direction by the present rotation of the wheel and the sector, so the result
        // tells where the wedge lies after the spin.
        const Engine::Vec3 world = wedgeAt->TransformDirection(Engine::Vec3(centre, 0));
        // The dot product of two unit vectors is the cosine of the angle between them; 0.99 lets
        // the wedge and its label differ by about 8 degrees.
        const Engine::Vec3 toLabel = label->position() - wheel.Circle->transform().position();
        // The wedge lies round its label: the same way from the hub.
        EXPECT_GT(glm::dot(glm::normalize(Engine::Vec2(world)), glm::normalize(Engine::Vec2(toLabel))), 0.99f)
            << arm->gameObject()->name;
        // 1 means straight up, where the pointer is, so the sector with the largest value is the
        // one it shows.
        const float up = glm::normalize(Engine::Vec2(world)).y;
        if (up > best) {
            best = up;
            shown = label->gameObject()->GetComponent<Engine::Text>()->text;
        }
    }
    return shown;
}

// Writes an amount the way the wheel's labels do: 500 stays "500" and 2000 becomes "2K". The
// division drops any rest, so 1500 would read "1K".
std::string ShortAmount(int amount) {
    return amount >= 1000 ? std::to_string(amount / 1000) + "K" : std::to_string(amount);
}

TEST_F(DailyScreensTest, TheWheelSpinsTwiceFreeThenForAVideo) {
    // Two free spins are left, one for each round of the loop.
    BootAt(4, [] { Profile::SetCheckTimeSpinWheel(2); });
    ClaimTodayIfShown();
    GlobalUI* hud = GlobalUI::Instance();
    // Refreshes the red dot from the number of free spins in the profile.
    hud->CheckFreeSpin();
    EXPECT_TRUE(hud->imgRedDotLucky->activeSelf());
    ASSERT_TRUE(game->TapWidget("BtnLucky"));
    game->Frame();
    ASSERT_TRUE(Active("PanelLucky"));
    auto* wheel = game->FindComponent<LuckyWheel>("Wheel");
    ASSERT_NE(wheel, nullptr);

    // The first prize is claimed plainly, the second with a video for three times the amount.
    for (int spin = 0; spin < 2; ++spin) {
        ASSERT_TRUE(Active("BtnSpin")) << spin;
        ASSERT_TRUE(game->TapWidget("BtnSpin"));
        EXPECT_TRUE(wheel->_isStarted);
        // The button is held while the wheel turns, so a second spin cannot start on top of the
        // first.
        EXPECT_FALSE(Interactable("BtnSpin"));
        game->Seconds(3.9f);
        EXPECT_FALSE(Active("PanelRewardLucky"));  // still turning
        // With the 3.9 seconds above, the prize has to appear between 3.9 and 4.4 seconds after
        // the tap.
        ASSERT_TRUE(game->RunUntil([&] { return Active("PanelRewardLucky"); }, 0.5f));
        // The wheel stopped with the prize's sector under the pointer.
        const float rest = wheel->Circle->transform().localEulerAngles().z;
        // PrizeAt is given angles of zero or below, so a positive rest becomes the same rotation
        // counted the other way: 90 turns into -270, and 0 stays 0. Rounding removes the small
        // float error left by the animation.
        const auto prize =
            LuckyWheelRules::PrizeAt(static_cast<int>(std::lround(rest > 0 ? rest - 360 : rest)));
        // No prize is returned for an angle that belongs to no sector.
        ASSERT_TRUE(prize.has_value()) << rest;
        EXPECT_EQ(hud->amountLuckey, prize->amount);
        // Compares the prize with the wheel as drawn. The lookup above works from the angle alone,
        // so a wheel painted in a different order would pass every check but this one.
        EXPECT_EQ(SectorUnderThePointer(*wheel), ShortAmount(prize->amount)) << "the prize the wheel shows";
        const int before = prize->isMoney ? Profile::CoinAmount() : Profile::GemAmount();
        ASSERT_TRUE(game->TapWidget(spin == 0 ? "BtnClaimLucky" : "BtnClaimLuckyAd"));
        ASSERT_TRUE(game->RunUntil([&] { return !Active("PanelRewardLucky"); }, 5));
        EXPECT_EQ(prize->isMoney ? Profile::CoinAmount() : Profile::GemAmount(),
                  before + (spin == 0 ? 1 : 3) * prize->amount);
    }
    // No free spin left: the video button, the countdown, no red dot.
    EXPECT_EQ(Profile::CheckTimeSpinWheel(), 0);
    EXPECT_FALSE(Active("BtnSpin"));
    EXPECT_TRUE(Active("BtnSpinAd"));
    EXPECT_TRUE(Active("CountdownLucky"));
    EXPECT_FALSE(hud->imgRedDotLucky->activeSelf());
    game->Seconds(1);  // the last video's loading cover fades away
    ASSERT_TRUE(game->TapWidget("BtnSpinAd"));
    // The wheel starts only once the video is over.
    ASSERT_TRUE(game->RunUntil([&] { return wheel->_isStarted; }, 5));
    // A spin paid with a video lowers the counter too, from 0 to -1, so code reading it must
    // expect values below zero.
    EXPECT_EQ(Profile::CheckTimeSpinWheel(), -1);
    ASSERT_TRUE(game->RunUntil([&] { return Active("PanelRewardLucky"); }, 5));
    EXPECT_TRUE(Active("BtnSpinAd"));
}

TEST_F(DailyScreensTest, SettingsMuteSoundAndMusic) {
    BootAt(2);
    ASSERT_TRUE(game->TapWidget("BtnSettings"));
    // Being active is not enough: the scene manager must also have finished opening the popup
    // before its widgets are tapped.
    ASSERT_TRUE(game->RunUntil([&] { return Active("SettingUI") && !SceneManager::Instance()->Busy(); }, 3));
    EXPECT_EQ(game->TextOf("Version"), "v1.0.0");
    auto* music = game->FindComponent<ToggleButton>("Music");
    auto* sound = game->FindComponent<ToggleButton>("Sound");
    ASSERT_TRUE(music && sound);
    EXPECT_TRUE(music->Active());
    EXPECT_EQ(music->image->material, "");

    // Music off stops it; the switch turns grey and says so.
    SoundManager* audio = SoundManager::Instance();
    // Music has to be playing first, so that switching it off has something to stop.
    SoundManager::PlayMusic("OST Origin", true);
    ASSERT_TRUE(game->TapWidget("Switch"));  // the first row: sound
    EXPECT_FALSE(Preference::IsSfxOn());
    EXPECT_EQ(sound->image->material, "Grayscale");
    EXPECT_EQ(sound->stateText->text, "OFF");
    // Both rows call their button "Switch", and a tap by name reaches the sound row, so the music
    // toggle is clicked through its own component.
    music->button->onClick.Invoke();
    EXPECT_FALSE(Preference::IsMusicOn());
    // Without a sound manager or music player, the stored preference is the only thing checked.
    if (audio && audio->musicPlayer()) {
        EXPECT_FALSE(audio->musicPlayer()->isPlaying());
    }
    // Two clicks give the first state back.
    music->button->onClick.Invoke();
    // Music goes from off to on and back to off.
    music->button->onClick.Invoke();
    EXPECT_FALSE(Preference::IsMusicOn());

    ASSERT_TRUE(game->TapWidget("BtnPrivacy"));
    ASSERT_FALSE(Engine::UrlOpener::Opened().empty());
    EXPECT_EQ(Engine::UrlOpener::Opened().back(), SettingUI::PrivacyPolicyAddress());

    // The back key closes it like the close button; the switches stay as set.
    game->Back();
    ASSERT_TRUE(game->RunUntil([&] { return !Active("SettingUI"); }, 3));
    EXPECT_FALSE(Preference::IsSfxOn());
    game->Seconds(0.6f);  // the popup shield fades out
    ASSERT_TRUE(game->TapWidget("BtnSettings"));
    ASSERT_TRUE(game->RunUntil([&] { return Active("SettingUI") && !SceneManager::Instance()->Busy(); }, 3));
    // Looked up again, because the popup has been closed and reopened since the first pointer was
    // taken.
    music = game->FindComponent<ToggleButton>("Music");
    // The reopened switch has to take its state from the stored preference.
    EXPECT_FALSE(music->Active());
    EXPECT_EQ(music->image->material, "Grayscale");
    ASSERT_TRUE(game->TapWidget("BtnCloseSettings"));
    ASSERT_TRUE(game->RunUntil([&] { return !Active("SettingUI"); }, 3));
}

TEST_F(DailyScreensTest, TheBuildTabIsComingSoon) {
    BootAt(12);
    ClaimTodayIfShown();
    ASSERT_TRUE(game->TapWidget("Build"));
    game->Frames(2);
    EXPECT_TRUE(Active("PanelBuild"));
    EXPECT_EQ(game->TextOf("ComingSoon"), "Coming soon");
}

}  // namespace

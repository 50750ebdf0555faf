/*
 * Boots the game in a test harness and checks its way to the Gameplay scene: the loading bar, the
 * services, consent, music across a reload, sound keys and the levels table. The usual pattern is
 * to fill in HarnessOptions, construct the harness from them, boot to Gameplay and then inspect
 * live objects and the log; options changed after construction come too late. The first test
 * instead records one snapshot per frame and searches that record for the turning points.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/Content.h"
#include "content/SceneTable.h"
#include "content/SoundClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/PlatformDialog.h"
#include "engine/ui/RectTransform.h"
#include "game/core/boot/Config.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/LevelManager.h"
#include "game/core/boot/LoadingUi.h"
#include "game/core/navigation/Scene.h"
#include "game/core/navigation/SceneManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "tests/support/GameHarness.h"

using namespace Vexlore;
using Vexlore::Testing::GameHarness;
using Vexlore::Testing::HarnessOptions;

namespace {
HarnessOptions ShellOnly() {
    HarnessOptions o;
    o.shellOnly = true;
    return o;
}

// What one frame of the boot looked like.
struct Snapshot {
    GameManager::State state;
    bool loadingHeld;
    bool barAlive;
    float bar;  // the bar's share of the full width
    bool isLoading;
    bool gameplayOpen;
};

// Each lookup allows for an object that does not exist at this point of the boot: a missing one
// reads as None, false or a bar of 0.
Snapshot Look(const GameHarness& game) {
    Snapshot s{};
    auto* gm = Engine::FindObjectOfType<GameManager>();
    s.state = gm ? gm->state() : GameManager::State::None;
    SceneManager* screens = game.Screens();
    s.loadingHeld = screens && screens->Held(SceneID::Loading);
    auto* ui = Engine::FindObjectOfType<LoadingUi>();
    s.barAlive = ui != nullptr;
    // A bar 150 wide on a background of 300 reads 0.5. Without a LoadingUi it reads 0, so the
    // value means something only while barAlive is true.
    s.bar = ui ? ui->progressBar->rect().width / ui->progressBg->rect().width : 0.f;
    auto* config = Engine::FindObjectOfType<Config>();
    s.isLoading = config && config->isLoading;
    s.gameplayOpen = game.IsOpen(SceneID::Gameplay);
    return s;
}

// Looks after each frame, so index i holds the state once i + 1 frames of this call have run.
std::vector<Snapshot> BootFrameByFrame(GameHarness& game, int frames) {
    std::vector<Snapshot> seen;
    for (int i = 0; i < frames; ++i) {
        game.Frame();
        seen.push_back(Look(game));
    }
    return seen;
}
}  // namespace

TEST(BootFlow, LoadingRunsItsBarThenGameplayOpens) {
    GameHarness game(ShellOnly());
    // Leaves two spare seconds after the bar, at 60 frames a second: a load time of 2 gives 240
    // frames.
    const int frames = static_cast<int>((Content::kFakeLoadTime + 2) * 60);
    std::vector<Snapshot> seen = BootFrameByFrame(game, frames);

    // The value seen.size() stands for "not found", so the ASSERT_LT checks below fail for a step
    // that never happened.
    size_t initialized = seen.size(), loadingStart = seen.size(), loadingEnd = seen.size(),
           gameplay = seen.size();
    for (size_t i = 0; i < seen.size(); ++i) {
        if (initialized == seen.size() && seen[i].state == GameManager::State::Initialized) initialized = i;
        if (loadingStart == seen.size() && seen[i].isLoading) loadingStart = i;
        // The start must have been found on an earlier frame, because isLoading is also false
        // before loading begins and such a frame would pass for the end.
        if (loadingStart < i && loadingEnd == seen.size() && !seen[i].isLoading) loadingEnd = i;
        if (gameplay == seen.size() && seen[i].gameplayOpen) gameplay = i;
    }
    ASSERT_LT(initialized, seen.size()) << "boot reached Initialized";
    ASSERT_LT(loadingStart, seen.size());
    ASSERT_LT(loadingEnd, seen.size());
    ASSERT_LT(gameplay, seen.size());
    EXPECT_LT(initialized, loadingEnd) << "the services were up well before the bar ended";
    EXPECT_LT(loadingEnd, gameplay);
    // Frames over 60 give seconds, so the tolerance of 0.2 allows 12 frames either way.
    EXPECT_NEAR((loadingEnd - loadingStart) / 60.f, Content::kFakeLoadTime, 0.2f);

    for (size_t i = 0; i < seen.size(); ++i) {
        const Snapshot& s = seen[i];
        // isLoading holds exactly while the Loading scene runs its bar.
        EXPECT_EQ(s.isLoading, i >= loadingStart && i < loadingEnd) << "frame " << i;
        if (i >= loadingStart && i < loadingEnd) {
            EXPECT_TRUE(s.loadingHeld && s.barAlive) << "frame " << i;
            EXPECT_FALSE(s.gameplayOpen) << "frame " << i;
            // The first loading frame has no earlier bar to compare with, and seen[i - 1] would
            // not exist if loading began at index 0.
            if (i > loadingStart) {
                EXPECT_GE(s.bar, seen[i - 1].bar) << "the bar only grows, frame " << i;
            }
        }
        if (i >= gameplay) {
            EXPECT_FALSE(s.loadingHeld) << "Loading closed before Gameplay opened, frame " << i;
            EXPECT_TRUE(s.gameplayOpen) << "frame " << i;
        }
    }
    // Sixty frames are one second. For a two-second OutQuad, half the time gives 1 - 0.5 x 0.5 =
    // 0.75, well clear of the limit.
    EXPECT_GT(seen[loadingStart + 60].bar, 0.5f) << "past half after a second (OutQuad)";
    EXPECT_GT(seen[loadingEnd - 1].bar, 0.99f) << "all but full on its last frame";
    EXPECT_FALSE(Engine::FindObjectOfType<LoadingUi>());
    // These options leave internet at its default, and the failed check must not stop the boot.
    EXPECT_TRUE(game.Log().Contains("Internet Not Available"));
    EXPECT_EQ(Ads::Instance()->CurrentState(), Ads::State::Initialized);
    EXPECT_TRUE(Ads::Instance()->IsBannerDisplaying()) << "the banner asked for at the end of Loading";
}

TEST(BootFlow, WithTheInternetTheCheckSucceeds) {
    HarnessOptions o = ShellOnly();
    o.internet = true;
    GameHarness game(o);
    ASSERT_TRUE(game.BootToGameplay());
    EXPECT_TRUE(Config::Instance()->internetConnected);
    EXPECT_TRUE(game.Log().Contains("Success"));
    EXPECT_TRUE(game.Log().Contains("Internet Available!"));
}

TEST(BootFlow, WithoutTheServicesTheGameStillReachesGameplayWithoutAds) {
    HarnessOptions o = ShellOnly();
    o.servicesAvailable = false;
    GameHarness game(o);
    ASSERT_TRUE(game.BootToGameplay());
    game.Seconds(2);
    auto* gm = Engine::FindObjectOfType<GameManager>();
    // The manager is still waiting two seconds after Gameplay opened, so an open Gameplay does not
    // mean that the services are up.
    EXPECT_EQ(gm->state(), GameManager::State::InitializingServices);
    EXPECT_EQ(Config::Instance()->_state, Config::State::None);
    EXPECT_EQ(Ads::Instance()->CurrentState(), Ads::State::NotInitialized);
    EXPECT_FALSE(Ads::Instance()->IsBannerDisplaying());
    EXPECT_TRUE(game.IsOpen(SceneID::Gameplay));
    EXPECT_FALSE(game.Screens()->Held(SceneID::Loading)) << "Loading did not come back";
    std::vector<RewardedVideoState> got;
    Ads::ShowRewardedVideo("UsingCard", [&](RewardedVideoState s) { got.push_back(s); });
    // No frame runs between the request and this check, so the callback must have come at once,
    // and exactly once.
    EXPECT_EQ(got, (std::vector<RewardedVideoState>{RewardedVideoState::NotReady}));
}

// The player declines in the dialog (the press the window makes): the services start all the
// same, ads and analytics not personalised; rewarded videos play, nothing piles up.
TEST(BootFlow, ADeclinedConsentStartsTheServicesWithoutPersonalisedAds) {
    HarnessOptions o = ShellOnly();
    o.consentAnswer = "ask";
    GameHarness game(o);
    // The dialog has to be open before it can be pressed, so the boot is run up to that point
    // first.
    ASSERT_TRUE(game.RunUntil([] { return Engine::PlatformDialog::Current().has_value(); }, 5));
    ASSERT_TRUE(Engine::PlatformDialog::Press(1));  // "Decline"
    ASSERT_TRUE(game.BootToGameplay());
    // Gameplay can open before the ad mediation is ready, so that is waited for separately before
    // the states are read.
    ASSERT_TRUE(game.RunUntil([] { return Engine::AdMediation::IsInitialized(); }, 5));
    EXPECT_EQ(Engine::FindObjectOfType<GameManager>()->state(), GameManager::State::Initialized);
    EXPECT_FALSE(Engine::AdMediation::Consent());
    EXPECT_FALSE(Engine::Analytics::PersonalisedAds());
    EXPECT_TRUE(game.Log().Contains("non-personalised"));
    // Gives events queued before the services started some frames in which to be sent.
    game.Seconds(1);
    EXPECT_TRUE(Analytics::PendingEvents().empty());
    // Unlike the NotReady case, this answer needs frames to arrive, and the list must outlive them
    // because the callback holds it by reference.
    std::vector<RewardedVideoState> got;
    Ads::ShowRewardedVideo("UsingCard", [&](RewardedVideoState s) { got.push_back(s); });
    game.Seconds(2);  // the video answers itself (autoAnswerSeconds)
    EXPECT_EQ(got, (std::vector<RewardedVideoState>{RewardedVideoState::Watched}));
}

TEST(BootFlow, ServicesReadyAfterLoadingDoNotReplayIt) {
    // Slow services: the stack answers only after the bar has run its two seconds.
    HarnessOptions o = ShellOnly();
    o.serviceDelaySeconds = 3;
    GameHarness game(o);
    ASSERT_TRUE(game.BootToGameplay());
    // With a delay of three seconds against a two-second bar, Gameplay wins the race; this
    // confirms that the late case is really being tested.
    EXPECT_FALSE(GameManager::ServicesReady());
    ASSERT_TRUE(game.RunUntil([] { return Config::Initialized(); }, 20));
    // Leaves time for a replayed Loading to show itself; a second run would also log the internet
    // line again and break the count below.
    game.Seconds(3);
    EXPECT_FALSE(game.Screens()->Held(SceneID::Loading)) << "the queued open of Loading found it done";
    EXPECT_TRUE(game.IsOpen(SceneID::Gameplay));
    EXPECT_EQ(game.Log().Count("Internet Not Available"), 1u) << "Loading ran once";
}

TEST(BootFlow, TheMusicCarriesOnFromOneLevelToTheNext) {
    // Every Gameplay start asks for the music, as the level lifecycle does.
    struct LevelMusic : Engine::Behaviour {
        void Start() override { SoundManager::PlayMusic(Content::MusicOrigin, true); }
    };
    HarnessOptions o = ShellOnly();
    // The hook puts the extension into the scene table before Gameplay is first built. The reload
    // builds the scene again, so a new LevelMusic asks for the same clip a second time.
    o.beforeBoot = [] {
        Content::SceneTable::Extend(SceneID::Gameplay, [](Engine::Scene& scene) {
            Engine::Transform* root = &Content::SceneTable::ScreenRoot(scene)->transform();
            Engine::GameObject::Create("LevelMusic", root)->AddComponent<LevelMusic>();
        });
    };
    GameHarness game(o);
    ASSERT_TRUE(game.BootToGameplay());
    SoundManager* sound = SoundManager::Instance();
    ASSERT_TRUE(sound->IsMusicPlaying(Content::MusicOrigin));
    game.Seconds(1);
    const float before = sound->musicPlayer()->time();

    // Turns null when the old level is destroyed. Without it the wait below could end at once, on
    // the scene that was held before the reload.
    Engine::Ref<SceneBase> level(game.Screens()->Held(SceneID::Gameplay));
    Engine::FindObjectOfType<GameManager>()->ReloadGame();
    ASSERT_TRUE(game.RunUntil([&] { return !level && game.Screens()->Held(SceneID::Gameplay); }, 5));
    ASSERT_TRUE(game.BootToGameplay());
    game.Frames(2);
    EXPECT_TRUE(sound->IsMusicPlaying(Content::MusicOrigin));
    // A play position past the earlier mark and a play count of 1 together show that the second
    // request left the running clip alone.
    EXPECT_GT(sound->musicPlayer()->time(), before) << "no restart";
    EXPECT_EQ(Engine::AudioSystem::Current().CountPlayed(Content::MusicOrigin), 1);
}

TEST(BootFlow, EveryQuotedSoundKeyCanBePlayed) {
    GameHarness game(ShellOnly());
    ASSERT_TRUE(game.BootToGameplay());
    SoundManager* sound = SoundManager::Instance();
    for (const auto& key : Content::SoundKeys()) {
        // Must be an ASSERT, because the next line reads the length through the returned pointer.
        ASSERT_TRUE(sound->Find(key)) << key;
        EXPECT_GT(sound->Find(key)->length(), 0.f) << key;
    }
    // Named here one by one, apart from SoundKeys, so a key missing from that list would still be
    // noticed.
    for (const char* key :
         {"evolve", "forge", "losecard", "TNT bomb", "cannon", "hit1", "castle", "win", "lose"})
        EXPECT_TRUE(sound->Find(key)) << key;
}

TEST(BootFlow, TheLevelListComesFromTheLevelsTable) {
    GameHarness game(ShellOnly());
    // The list is read without booting; constructing the harness is enough.
    const auto& levels = LevelManager::Levels();
    ASSERT_FALSE(levels.empty());
    // Count the table's data rows by hand.
    std::ifstream in(Engine::AssetFolder::Path() / "data" / "Levels.csv");
    std::string line;
    size_t rows = 0;
    // Skips the header, which is not a level.
    std::getline(in, line);
    // Blank lines do not count. A lone carriage return is blank too, since getline removes only
    // the newline of a Windows line end.
    while (std::getline(in, line))
        if (!line.empty() && line != "\r") ++rows;
    EXPECT_EQ(levels.size(), rows);
}

TEST(BootFlow, TheWholeGameBootsToItsHomeScreenWithOrWithoutServices) {
    for (bool services : {true, false}) {
        // The options keep shellOnly at its default, unlike in the other tests, so HomeUI and
        // GlobalUI are expected as well.
        HarnessOptions o;
        o.servicesAvailable = services;
        GameHarness game(o);
        ASSERT_TRUE(game.BootToGameplay()) << services;
        game.Seconds(1);
        EXPECT_TRUE(game.IsOpen(SceneID::Gameplay)) << services;
        EXPECT_TRUE(game.IsOpen(SceneID::HomeUI)) << services;
        EXPECT_TRUE(game.IsOpen(SceneID::GlobalUI)) << services;
        // Comparing with services checks both directions: Initialized when they are available, and
        // any other state when they are not.
        EXPECT_EQ(Ads::Instance()->CurrentState() == Ads::State::Initialized, services);
    }
}

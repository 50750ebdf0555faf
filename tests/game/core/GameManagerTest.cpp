/*
 * Drives the game's boot up to its ready state, then the reloading of a level and the wait for the
 * first ad. Callbacks given to GameManager::Call are queued until boot ends and then run together;
 * later ones run at once. Boot moves on only as frames pass, so the tests step the world with the
 * fixture's Frame, Seconds, Until and Settle. Callbacks set in ShellLinks take the place of ads
 * and level units, and their counters are what the tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Consent.h"
#include "game/core/boot/Config.h"
#include "game/core/boot/GameManager.h"
#include "tests/game/core/NavigationFixture.h"

using namespace Vexlore;
using Vexlore::Testing::NavigationTest;

namespace {
class GameManagerTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        RegisterScene("Loading");
        ShellLinks::Get().initAds = [this] { ++adsInits; };
    }
    // Reads the instance afresh each time, because the consent test replaces the world and a kept
    // pointer would be left dangling.
    GameManager* Manager() { return GameManager::Instance(); }
    // Ticks until boot ends and returns false if that does not happen within the limit, so callers
    // wrap it in an ASSERT.
    bool BootDone(int limit = 120) {
        return Until([this] { return Manager()->state() == GameManager::State::Initialized; }, limit);
    }
    int adsInits = 0;
};
}  // namespace

TEST_F(GameManagerTest, CallsBeforeBootRunInOrderInOneFrame) {
    std::vector<std::string> calls;
    std::vector<int> frames;
    GameManager::Call([&] {
        calls.push_back("first");
        frames.push_back(Engine::Time::frameCount());
    });
    // Nothing has ticked yet: Call itself moves the manager out of None, and the frame rate target
    // is set in the same step.
    EXPECT_EQ(Manager()->state(), GameManager::State::InitializingServices)
        << "the first call starts the services";
    EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
    GameManager::Call([&] {
        calls.push_back("second");
        frames.push_back(Engine::Time::frameCount());
    });
    GameManager::Call(nullptr);
    EXPECT_EQ(Manager()->QueuedCount(), 2u) << "a null callback is not queued";
    EXPECT_TRUE(calls.empty());

    ASSERT_TRUE(BootDone());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // Guards the two index reads below.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], frames[1]) << "both ran in the frame boot ended";
    EXPECT_EQ(Manager()->QueuedCount(), 0u);
    EXPECT_TRUE(GameManager::ServicesReady());
    EXPECT_TRUE(Config::Initialized());
    EXPECT_EQ(adsInits, 1);
    EXPECT_FALSE(Manager()->enabled()) << "the boot step is off once done";

    bool now = false;
    GameManager::Call([&] { now = true; });
    EXPECT_TRUE(now) << "after boot a call runs inside Call";
}

// Boot has no fallback in the five seconds tested: the callback stays queued, Config stays
// untouched and ads are not started.
TEST_F(GameManagerTest, WithoutTheServiceStackBootWaitsForever) {
    Engine::Settings::Mutable().servicesAvailable = false;
    bool ran = false;
    GameManager::Call([&] { ran = true; });
    Seconds(5);
    EXPECT_EQ(Manager()->state(), GameManager::State::InitializingServices);
    EXPECT_FALSE(GameManager::ServicesReady());
    EXPECT_FALSE(ran);
    EXPECT_EQ(Manager()->QueuedCount(), 1u);
    EXPECT_EQ(Config::Instance()->_state, Config::State::None) << "Config.Init is never called";
    EXPECT_EQ(adsInits, 0);
}

// A declined consent is an answer too: boot goes on, with the services not personalised.
TEST_F(GameManagerTest, TheConsentStepStartsBootWhenAdsMayBeRequested) {
    struct Case {
        Engine::ConsentAnswer answer;
        // Chooses between two allowed end states: Initialized, or still None. A boot stuck halfway
        // fails in either case.
        bool boots;
        bool paused;  // the game clock stood still while the form was up
        bool personalised;
    };
    // Personalised ads follow from Accept and NotRequired only; a refusal and both kinds of error
    // end without them. UpdateError is the one row in which the clock is not stopped.
    const Case cases[] = {
        {Engine::ConsentAnswer::Accept, true, true, true},
        {Engine::ConsentAnswer::Decline, true, true, false},
        {Engine::ConsentAnswer::FormError, true, true, false},
        {Engine::ConsentAnswer::UpdateError, true, false, false},
        {Engine::ConsentAnswer::NotRequired, true, true, true},
    };
    for (const Case& c : cases) {
        // The order matters: the old world goes before the platform is reset, and the settings are
        // in place before the new world and its manager exist. That way no object of one case sees
        // the settings of another.
        world_.reset();
        Engine::Platform::Reset();
        Engine::Settings::Mutable().serviceDelaySeconds = 0;
        Engine::Settings::Mutable().consentAnswer = c.answer;
        Engine::Consent::ForgetAnswer();  // each case is a first launch
        world_ = std::make_unique<Engine::WorldScope>();
        adsInits = 0;
        builds["Loading"] = 0;
        // GameManager::Call is not used here; the component placed in the scene starts boot on its
        // own after the consent step.
        Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        bool paused = false;
        for (int i = 0; i < 60; ++i) {
            Frame();
            // Sampled every frame, because the pause is over by the end of the loop, when the time
            // scale must be 1 again.
            paused = paused || Engine::Time::timeScale() == 0;
        }
        const int expected = static_cast<int>(c.answer);
        EXPECT_EQ(Manager()->state() == GameManager::State::Initialized, c.boots) << expected;
        EXPECT_EQ(Manager()->state() == GameManager::State::None, !c.boots) << expected;
        EXPECT_EQ(paused, c.paused) << expected;
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.f) << expected;
        EXPECT_EQ(builds["Loading"], 1) << "Loading opens once, whatever the answer: " << expected;
        EXPECT_EQ(Engine::Analytics::PersonalisedAds(), c.personalised) << expected;
    }
}

TEST_F(GameManagerTest, ReloadGameReloadsOnceUntilReadyAgain) {
    int unitsReturned = 0;
    ShellLinks::Get().returnLevelUnits = [&] { ++unitsReturned; };
    SceneManager::OpenScene(SceneID::Gameplay);
    SceneManager::OpenScene(SceneID::HomeUI);
    SceneManager::OpenScene(SceneID::GlobalUI);
    ASSERT_TRUE(Settle());
    GameManager* gm = Manager();

    Engine::Time::SetTimeScale(0);  // the reload waits on real time
    gm->ReloadGame();
    // Ignored, because IsReplay is already set: the level units are returned once, not twice.
    gm->ReloadGame();
    EXPECT_TRUE(gm->IsReplay);
    EXPECT_EQ(unitsReturned, 1);
    // 0.4 s is short of the half second and 0.4 + 0.2 = 0.6 s is past it, so the two checks
    // enclose the delay.
    Seconds(0.4f);
    EXPECT_EQ(builds["Gameplay"], 1) << "half a second first";
    Seconds(0.2f);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(builds["Gameplay"], 2);
    EXPECT_EQ(manager->Held(SceneID::HomeUI), nullptr) << "the level's screens are closed";
    EXPECT_EQ(manager->Held(SceneID::GlobalUI), nullptr);
    EXPECT_TRUE(manager->IsVisible(SceneID::Gameplay));

    // The first reload is over, but IsReplay is not cleared by that; only after SetReadyReload
    // does another call count.
    gm->ReloadGame();
    Seconds(1);
    EXPECT_EQ(builds["Gameplay"], 2) << "still replaying";
    gm->SetReadyReload();
    gm->ReloadGame();
    Seconds(0.6f);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(builds["Gameplay"], 3);
    EXPECT_EQ(unitsReturned, 2);
}

TEST_F(GameManagerTest, LazyShowAoaWaitsForTheAds) {
    bool ready = false;
    std::vector<std::string> shown;
    ShellLinks::Get().adsInitialized = [&] { return ready; };
    // Reports success but never runs the completion callback, so the test covers the request
    // alone.
    ShellLinks::Get().showInterstitial = [&](const std::string& place, std::function<void()>) {
        shown.push_back(place);
        return true;
    };
    Manager()->LazyShowAoa();
    // Ten frames without ads show that the request is held back; three more after they are ready
    // are enough to send it, once.
    Frames(10);
    EXPECT_TRUE(shown.empty());
    ready = true;
    Frames(3);
    EXPECT_EQ(shown, (std::vector<std::string>{"Aoa"}));
}

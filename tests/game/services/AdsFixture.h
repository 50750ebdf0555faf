#pragma once
// The game booted headless with its ads initialised, for the ad and analytics tests.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Toast.h"
#include "game/core/boot/Config.h"
#include "game/services/Ads.h"
#include "tests/support/GameHarness.h"

namespace Vexlore::Testing {

// The shell's screens only: these tests need no level, and a level costs frame time.
inline HarnessOptions ShellOptions() {
    HarnessOptions o;
    o.shellOnly = true;
    return o;
}

class AdsTest : public ::testing::Test {
protected:
    // Options for the game of this test; override to change them.
    virtual HarnessOptions Options() { return ShellOptions(); }

    void SetUp() override {
        game = std::make_unique<GameHarness>(Options());
        ASSERT_TRUE(game->BootToGameplay());
        ASSERT_EQ(Ads::Instance()->CurrentState(), Ads::State::Initialized);
        initTime = Ads::Instance()->ShowLastInterstitialShowTime();
        game->Seconds(1.5f);  // the first interstitial has loaded
    }
    void TearDown() override { game.reset(); }

    Ads* ads() { return Ads::Instance(); }
    Config* config() { return Config::Instance(); }
    // Frames until the real clock reads `t`.
    void RunTo(float t) {
        ASSERT_TRUE(game->RunUntil([&] { return game->Now() >= t; }, t - game->Now() + 1));
    }
    std::optional<Engine::ShownAd> OnScreen() { return Engine::AdOverlay::Current(); }
    // Frames until no ad is on screen and no request waits for its end.
    bool AdGone(float seconds = 5) {
        return game->RunUntil(
            [this] {
                return !Engine::AdOverlay::Current() && !Engine::AdOverlay::Busy() &&
                       !ads()->InterstitialPending() && !ads()->RewardedPending();
            },
            seconds);
    }
    std::vector<std::string> Places(const std::string& event) {
        std::vector<std::string> out;
        for (const auto& r : Engine::EventLog::Find("analytics", event))
            out.push_back(r.params.value("place", std::string("-")));
        return out;
    }
    size_t Count(const std::string& service, const std::string& event) {
        return Engine::EventLog::Find(service, event).size();
    }

    std::unique_ptr<GameHarness> game;
    float initTime = 0;
};

}  // namespace Vexlore::Testing

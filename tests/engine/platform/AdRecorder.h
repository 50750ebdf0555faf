/*
 * Turns the callbacks of the ad mediation service into one ordered list of strings that a test can
 * compare as a whole. Constructing a recorder replaces the handlers in the global callback table;
 * from then on they append to the list, and Take hands it over and starts a new one. The handlers
 * keep a bare pointer to the recorder, so it must stay at its address until their last call.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/platform/AdMediation.h"

namespace Engine::Testing {

// Hooks every mediation callback and writes down what arrived, in order.
struct AdRecorder {
    std::vector<std::string> calls;
    // The full records, kept beside the text list; Take leaves them, so they add up over a test.
    std::vector<ImpressionData> impressions;

    AdRecorder() {
        auto& c = AdMediation::Callbacks();
        // The handler keeps only the pointer to the name, which stays valid because the names
        // passed below are string literals.
        auto note = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        // For callbacks with a text: "rw rewarded" called with "WinBonusGems" is noted as "rw
        // rewarded:WinBonusGems".
        auto noteText = [this](const char* name) {
            return [this, name](const std::string& text) { calls.push_back(std::string(name) + ":" + text); };
        };
        c.onInitializationCompleted = note("init");
        c.onInterstitialReady = note("fs ready");
        c.onInterstitialLoadFailed = noteText("fs load failed");
        c.onInterstitialOpened = note("fs opened");
        c.onInterstitialShowSucceeded = note("fs show succeeded");
        c.onInterstitialShowFailed = noteText("fs show failed");
        c.onInterstitialClicked = note("fs clicked");
        c.onInterstitialClosed = note("fs closed");
        c.onRewardedAvailable = note("rw available");
        c.onRewardedUnavailable = note("rw unavailable");
        c.onRewardedOpened = note("rw opened");
        c.onRewardedEnded = note("rw ended");
        c.onRewardedRewarded = noteText("rw rewarded");
        c.onRewardedShowFailed = noteText("rw show failed");
        c.onRewardedClicked = note("rw clicked");
        c.onRewardedClosed = note("rw closed");
        c.onBannerLoaded = note("bn loaded");
        c.onBannerLoadFailed = noteText("bn load failed");
        c.onBannerClicked = note("bn clicked");
        c.onImpression = [this](const ImpressionData& d) {
            impressions.push_back(d);
            calls.push_back("impression:" + d.adUnit);
        };
    }
    // The calls since the last Take.
    std::vector<std::string> Take() {
        auto out = std::move(calls);
        calls.clear();
        return out;
    }
};

}  // namespace Engine::Testing

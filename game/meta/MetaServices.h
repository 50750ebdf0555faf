#pragma once
// The calls the meta screens make into the ad, analytics, sound and boot services and into the
// runner and the battle, gathered in one place so every screen reaches them the same way. Each
// does nothing when its service or object is not there (a screen tested on its own).
#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "game/core/RewardedVideoState.h"
#include "game/data/CardEnums.h"

namespace Vexlore {

class MetaServices {
public:
    using RewardedCallback = std::function<void(RewardedVideoState)>;

    // ---- ads and analytics ----
    // Reports the rewarded-eligible event, then asks for the video; the callback gets one result.
    static void ShowRewardedVideo(const std::string& place, RewardedCallback callback);
    // Reports the interstitial-eligible event, then asks for an interstitial (pacing decides).
    static void ShowInterstitial(const std::string& place);
    static void LogEvent(const std::string& name);
    static void LoadBanner();
    static bool IsBannerDisplaying();
    // Calls `listener` each time the banner is shown or hidden; the id is for RemoveBannerListener.
    static int AddBannerListener(std::function<void(bool displaying)> listener);
    static void RemoveBannerListener(int id);
    // The remote "rating_popup" switch.
    static bool RatingPopup();
    // Opens the game's page in the app store.
    static void OpenStorePage();

    // ---- shell ----
    static void PlaySfx(const std::string& key);
    static void SetReadyReload();
    static void ReloadGame();

    // ---- the runner (nothing when there is none) ----
    static void SetRunnerCanMove(bool canMove);
    static void RunnerGetRandomCard();
    static void RunnerGetSelectedCard(CardType type);
    static void RunnerEndTutorial();
    static void RunnerUpdateCards();
    static void RunnerPlayHandGetCard();
    // Keys picked up on the track this level.
    static int RunnerKeysCollected();
    // Where the first card of the hand sits (world), for the upgrade effect; false without a runner.
    static bool RunnerFirstCardPosition(Engine::Vec3& out);
    // The runner's touch field image (its input catcher on the track).
    static void SetRunnerTouchFieldImage(bool enabled);
    // The allies of the level in play (the hammer reward counts them); 0 without a battle.
    static int AllyCount();
    // Recalculates the stats of every allied unit (the Battle tab).
    static void RecalculateAllies();
    // The home upgrades' factors on the allies' damage and health for the level in play; the
    // allies' stats take them the next time they are worked out.
    static void SetAllyBoost(float damageFactor, float healthFactor);
};

}  // namespace Vexlore

#pragma once
// What the application shell calls in the layers above it (ads, analytics, the CSV tables, the
// battle's unit pool). The shell sits below those layers, so their owners install these calls at
// start-up (Services::InstallShellLinks, the content boot). A missing link is skipped quietly: the
// shell runs on its own in tests that do not install one.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Vexlore {

struct ShellLinks {
    using HeaderRead = std::function<void(const std::map<std::string, int>& columns)>;
    using RowRead = std::function<void(const std::vector<std::string>& cells)>;

    // Ads.Init, run by Config on its first initialised frame.
    std::function<void()> initAds;
    // Ads.LoadBanner, asked when the Loading scene ends.
    std::function<void()> loadBanner;
    // Whether the Ads instance exists and is initialised (LazyShowAoa).
    std::function<bool()> adsInitialized;
    // Ads.ShowInterstitial(place, onFinished).
    std::function<bool(const std::string& place, std::function<void()> onFinished)> showInterstitial;
    // Analytics.LogEvent(name) without parameters.
    std::function<void(const std::string& name)> logEvent;
    // Reads a comma-separated text resource through the game's CSV reader; false and `error`
    // when it could not be read.
    std::function<bool(const std::string& name, const HeaderRead&, const RowRead&, std::string& error)>
        readCsv;
    // Resets every unit under the level in play and returns it to the unit pool (level reload).
    std::function<void()> returnLevelUnits;

    // Process-wide: installed once, used by every world.
    static ShellLinks& Get();
};

}  // namespace Vexlore

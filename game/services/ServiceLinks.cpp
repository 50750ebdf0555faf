/*
 * Fills the shell's table of callbacks with small forwarding lambdas for ads, analytics and CSV
 * reading. They capture nothing, and those that need the ads object look it up on every call, so
 * the hooks can be installed before it exists.
 */
#include "game/services/ServiceLinks.h"

#include "game/core/boot/ShellLinks.h"
#include "game/data/CsvReader.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"

namespace Vexlore {

void ServiceLinks::Install() {
    ShellLinks& links = ShellLinks::Get();
    links.initAds = [] {
        if (Ads* ads = Ads::Instance()) ads->Init();
    };
    links.loadBanner = [] {
        if (Ads* ads = Ads::Instance()) ads->LoadBanner();
    };
    // Without an ads object this reads as not initialized.
    links.adsInitialized = [] {
        Ads* ads = Ads::Instance();
        return ads && ads->CurrentState() == Ads::State::Initialized;
    };
    links.showInterstitial = [](const std::string& place, std::function<void()> onFinished) {
        return Ads::ShowInterstitial(place, std::move(onFinished));
    };
    links.logEvent = [](const std::string& name) { Analytics::LogEvent(name); };
    links.readCsv = [](const std::string& name, const ShellLinks::HeaderRead& onHeader,
                       const ShellLinks::RowRead& onRow, std::string& error) {
        CsvStatus status = CsvReader::LoadFromResource(name, onHeader, onRow);
        // On success the caller's error text is left as it was.
        if (!status.ok) error = status.error;
        return status.ok;
    };
}

}  // namespace Vexlore

// The bottom banner.
#include <exception>

#include "engine/base/Log.h"
#include "engine/platform/AdMediation.h"
#include "game/core/boot/Config.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"

namespace Vexlore {

namespace {
const char* Flag(bool b) {
    return b ? "True" : "False";
}
}  // namespace

bool Ads::CanShowBanner() const {
    // BannerAllowed is not part of this test. ShowBanner checks it separately, so true here does
    // not mean that a banner would appear.
    return Config::BannerEnabled() && _state == State::Initialized && _isBannerReady;
}

void Ads::LoadBanner() {
    if (!Config::BannerEnabled()) {
        Engine::Log::Info(std::string("Banner Enabled: ") + Flag(Config::BannerEnabled()));
        return;
    }
    // A loaded banner is kept, and ShowBanner can show it again without a new load.
    // OnBannerLoadFailed clears the flag, which lets a later call through.
    if (_isBannerReady) {
        Engine::Log::Info(std::string("Banner Ready: ") + Flag(_isBannerReady));
        return;
    }
    if (!Engine::AdMediation::IsInitialized()) {
        // Asked for before the mediation is up (the Loading scene ends first on a slow start):
        // it is asked for again once ads are initialised, rather than lost.
        Engine::Log::Info("Banner asked for before ads are initialised: it loads once they are");
        // One flag is enough: however often the banner is asked for early, OnMediationInitialized
        // loads it once.
        _bannerWanted = true;
        return;
    }
    Engine::Log::Info("load banner");
    try {
        Engine::AdMediation::LoadBanner();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Banner not loaded: ") + e.what());
    }
}

void Ads::OnMediationInitialized() {
    Engine::Log::Info("Ad mediation initialised");
    if (!_bannerWanted) return;
    // Cleared before the call, because LoadBanner sets it again if the mediation still says it is
    // not initialised; clearing it afterwards would lose that request.
    _bannerWanted = false;
    LoadBanner();
}

void Ads::OnBannerLoaded() {
    Engine::Log::Info("load banner event");
    // Must come before ShowBanner, which refuses while the banner is not ready. If BannerAllowed
    // is false the banner stays loaded but unseen until a later ShowBanner.
    _isBannerReady = true;
    ShowBanner();
}

void Ads::ShowBanner() {
    if (!BannerAllowed) {
        Engine::Log::Info(std::string("Banner allowed: ") + Flag(BannerAllowed));
        return;
    }
    if (!CanShowBanner()) {
        Engine::Log::Info(std::string("Can Show Banner: ") + Flag(CanShowBanner()));
        return;
    }
    Engine::Log::Info(std::string("Banner Ready: ") + Flag(_isBannerReady));
    try {
        Engine::AdMediation::DisplayBanner();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Banner not shown: ") + e.what());
        // Leaves before the flag, the listeners and the analytics are touched, so a failed display
        // does not make the menu move up for nothing.
        return;
    }
    Engine::Log::Info("Show banner");
    _isBannerDisplaying = true;
    NotifyBanner(true);
    Analytics::LogBannerShown();
}

void Ads::HideBanner() {
    try {
        Engine::AdMediation::HideBanner();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Banner not hidden: ") + e.what());
    }
    Engine::Log::Info("Hide banner");
    // _isBannerReady is left as it is, so the banner can come back through ShowBanner alone.
    _isBannerDisplaying = false;
    NotifyBanner(false);
}

void Ads::OnBannerLoadFailed(const std::string& error) {
    Engine::Log::Info("load banner fail");
    if (!error.empty()) Engine::Log::Warning("Banner failed to load: " + error);
    Analytics::LogBannerFailed();
    _isBannerReady = false;
}

void Ads::OnBannerClicked() {
    if (Config* config = Config::Instance()) config->bannerClicked = true;
    Analytics::LogBannerClicked();
}

int Ads::AddBannerListener(std::function<void(bool displaying)> listener) {
    // Ids start at 1 and are not reused: after 1 and 2 are given out and 2 is removed, the next
    // listener gets 3. A stale id therefore cannot remove somebody else's listener.
    const int id = nextBannerListener_++;
    bannerListeners_[id] = std::move(listener);
    return id;
}

void Ads::RemoveBannerListener(int id) {
    // An id that is unknown or already removed is ignored.
    bannerListeners_.erase(id);
}

void Ads::NotifyBanner(bool displaying) {
    // Erasing from the map during the loop could invalidate the iterator in use. As the loop runs
    // over the copy, a listener removed by an earlier one in the same round is still called once
    // more.
    auto listeners = bannerListeners_;  // a listener may remove itself
    for (auto& [id, listener] : listeners)
        if (listener) listener(displaying);
}

}  // namespace Vexlore

/*
 * Loads app-open ads and shows them through AdOverlay. Load hands out a shared_ptr, Show reserves
 * the overlay's slot and opens the ad later, and the results go to callbacks on the ad itself. The
 * caller must keep the ad alive, because the pending steps hold only weak references.
 */
#include "engine/platform/AppOpenAd.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/Settings.h"
#include "engine/platform/detail/ServiceDelay.h"

namespace Engine {
namespace {
int& Counter() {
    static int n = 0;
    return n;
}
}  // namespace

AppOpenAd::AppOpenAd(std::string unitId) : unitId_(std::move(unitId)) {
    info_.responseId = "local-aoa-" + std::to_string(++Counter());
    info_.adNetworkName = "LocalSecondaryAdapter";
    info_.adSourceName = "Local Secondary Network";
    info_.adSourceId = "local-source-1";
}

void AppOpenAd::Load(const std::string& unitId, LoadDone done) {
    Detail::AnswerLater([unitId, done = std::move(done)] {
        if (!Settings::Get().appOpenReady) {
            Detail::Notify(done, std::shared_ptr<AppOpenAd>(), std::string("No fill (appOpenReady is off)"));
            return;
        }
        Detail::Notify(done, std::make_shared<AppOpenAd>(unitId), std::string());
    });
}

void AppOpenAd::Show() {
    // weak_from_this needs the ad to be owned by a shared_ptr, as Load arranges; otherwise the
    // lock fails and nothing opens.
    std::weak_ptr<AppOpenAd> weak = weak_from_this();
    if (!CanShowAd() || !AdOverlay::Reserve()) {
        std::string why = !CanShowAd() ? "the ad was already shown or destroyed" : "another ad is showing";
        Detail::AnswerLater([weak, why] {
            if (auto ad = weak.lock()) Detail::Notify(ad->onFailedToOpen, why);
        });
        return;
    }
    used_ = true;
    Detail::AnswerLater([weak] {
        auto ad = weak.lock();
        if (!ad || ad->destroyed_) {
            // Without this, an ad dropped or destroyed during the delay would leave the slot
            // reserved and block later ads.
            AdOverlay::Release();
            return;
        }
        AdOverlay::Open(AdKind::AppOpen, ad->unitId_, [weak](AdAnswer answer) {
            auto shown = weak.lock();
            if (!shown) return;
            Detail::Notify(answer == AdAnswer::Click ? shown->onClicked : shown->onClosed);
        });
        Detail::Notify(ad->onOpened);
        Detail::Notify(ad->onImpression);
        AdValue value;
        // Micros are millionths of a currency unit: revenue 0.0125 becomes 12500. Rounding avoids
        // losing one when the floating-point product lands just under a whole number.
        value.valueMicros = std::llround(Settings::Get().impressionRevenue * 1e6);
        Detail::Notify(ad->onPaid, value);
    });
}

void AppOpenAd::Destroy() {
    destroyed_ = true;
}

}  // namespace Engine

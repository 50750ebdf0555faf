/*
 * Manages one rectangular banner ad: creating, loading, showing, hiding and placing it over a
 * tagged placeholder in the scene. LoadAd makes the view if needed, attaches its handlers and
 * starts the request; ShowBanner and HideBanner then act on that view as Config's flags allow.
 * SetBannerPosition needs an existing view, because it works from the ad's pixel size. Paid
 * impressions go to both Analytics and AttributionEvents, and a tap sets Config's bannerClicked,
 * which AppOpenAdController reads when the player returns.
 */
#include "game/services/RectangleAdController.h"

#include <cfenv>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/platform/MrecView.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/boot/Config.h"
#include "game/services/Analytics.h"
#include "game/services/AttributionEvents.h"

namespace Vexlore {

RectangleAdController::RectangleAdController()
    : androidUnitId(Engine::Settings::GetString("mrecUnitIdAndroid", "vexlore-local/mrec-android")),
      iosUnitId(Engine::Settings::GetString("mrecUnitIdIos", "vexlore-local/mrec-ios")),
      placeholderTag(Engine::Settings::GetString("mrecPlaceholderTag", "BannerMrec")) {}

// Rounds halves to the even neighbour: 90.5 becomes 90 and 91.5 becomes 92. std::nearbyint follows
// the current rounding mode, so the mode is set first and the caller's mode put back afterwards,
// as it affects other float work on the thread.
int RectangleAdController::RoundHalfEven(float value) {
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float r = std::nearbyint(value);
    std::fesetround(previous);
    return static_cast<int>(r);
}

void RectangleAdController::OnDestroy() {
    DestroyBannerView();
    Singleton<RectangleAdController>::OnDestroy();
}

void RectangleAdController::CreateBannerView() {
    Engine::Log::Info("Creating banner view");
    // An existing view is destroyed first, so the controller never holds two. The new view has no
    // handlers until LoadAd sets them.
    DestroyBannerView();
    _bannerView = Engine::MrecView::Create(UnitId());
}

// Does nothing without a view, so it can be called repeatedly.
void RectangleAdController::DestroyBannerView() {
    if (_bannerView) _bannerView->Destroy();
    _bannerView.reset();
}

void RectangleAdController::LoadAd() {
    if (!_bannerView) CreateBannerView();
    Engine::Log::Info("Loading banner ad.");
    Engine::Ref<RectangleAdController> self(this);
    // The paid handler is stored in the view, so it holds a weak pointer; a shared one would keep
    // the view alive through its own callback.
    std::weak_ptr<Engine::MrecView> weak = _bannerView;
    // Handlers are set before the request at the end, so an immediate answer is not missed.
    // Calling LoadAd again on the same view assigns them anew.
    _bannerView->onLoaded = [self] {
        if (self) self->bannerLoaded = true;
    };
    _bannerView->onLoadFailed = [self](const std::string& error) {
        Engine::Log::Error("Banner view failed to load an ad with error : " + error);
        if (self) self->bannerLoaded = false;
    };
    _bannerView->onClicked = [] {
        // Marks the coming return to the game as caused by this tap, which makes
        // AppOpenAdController skip its return ad once.
        if (Config* config = Config::Instance()) config->bannerClicked = true;
    };
    _bannerView->onImpression = [] { Engine::Log::Info("Banner view recorded an impression."); };
    _bannerView->onPaid = [weak](const Engine::AdValue& value) {
        auto view = weak.lock();
        if (!view) return;
        const Engine::AdResponseInfo& info = view->ResponseInfo();
        // Millionths to whole currency units: 1250000 becomes 1.25. The format is named "MREC" for
        // analytics and "Banner" for attribution.
        const double paid = static_cast<double>(value.valueMicros) / 1000000.0;
        Analytics::LogAdImpression(info.adNetworkName, info.adSourceName, "MREC", info.adSourceId,
                                   value.currencyCode, paid);
        AttributionEvents::Revenue(info.adNetworkName, paid, value.currencyCode, "Banner");
    };
    _bannerView->LoadAd();
}

void RectangleAdController::ShowBanner() {
    Config* config = Config::Instance();
    // Needs a connection, the show_mrec setting and an existing view; it neither creates nor loads
    // one.
    if (!config || !config->internetConnected) return;
    if (config->show_mrec && _bannerView) _bannerView->Show();
}

void RectangleAdController::HideBanner() {
    Config* config = Config::Instance();
    if (!config || !config->internetConnected) return;
    // With show_mrec off, ShowBanner will not show a later view, so hiding the present one is
    // enough and no wait is started.
    if (!config->show_mrec) {
        if (_bannerView) _bannerView->Hide();
        return;
    }
    if (_bannerView) {
        _bannerView->Hide();
        return;
    }
    // Not made yet: hide it as soon as it is.
    Engine::Ref<RectangleAdController> self(this);
    StartRoutine([self]() -> Engine::Routine {
        // Named, not a temporary of the co_await: g++ 12 destroys those twice.
        Engine::Wait made = Engine::Until([self] { return !self || self->_bannerView != nullptr; });
        co_await made;
        if (self && self->_bannerView) self->_bannerView->Hide();
    });
}

void RectangleAdController::SetBannerPosition() {
    Engine::GameObject* placeholder = nullptr;
    Engine::World::Current().ForEachSceneObject(false, [&](Engine::GameObject& go) {
        if (go.CompareTag(placeholderTag)) placeholder = &go;
        // Returning false stops the walk, so the first object with the tag is used.
        return placeholder == nullptr;
    });
    Engine::RectTransform* rect = placeholder ? Engine::RectTransform::Of(*placeholder) : nullptr;
    if (!rect) {
        Engine::Log::Error("No banner placeholder tagged '" + placeholderTag + "'");
        return;
    }
    Engine::Canvas* canvas = placeholder->GetComponentInParent<Engine::Canvas>();
    // The scale is taken from the root canvas, even if the placeholder sits in a nested one.
    if (canvas) canvas = canvas->rootCanvas();
    if (!canvas) {
        Engine::Log::Error("The banner placeholder has no canvas");
        return;
    }
    if (!_bannerView) {
        Engine::Log::Error("No banner view to place");
        return;
    }
    // Turns canvas units into pixels, the unit of the ad's own size.
    const float s = canvas->scaleFactor();
    const float w = rect->rect().width;
    const float h = rect->rect().height;
    const int bw = _bannerView->WidthInPixels();
    const int bh = _bannerView->HeightInPixels();
    // Half the space left over centres the ad. With scale 2, placeholder width 540 and ad width
    // 900, x = (1080 - 900) / 2 = 90. An ad wider than the placeholder gives a negative x.
    const int x = RoundHalfEven((s * w - static_cast<float>(bw)) / 2.f);
    // Centred in the same way, then reduced by 100 canvas units. With scale 2, height 960 and ad
    // height 750, y = 585 - 200 = 385.
    const int y = RoundHalfEven((s * h - static_cast<float>(bh)) / 2.f - 100.f * s);
    _bannerView->SetPosition(x, y);
    Engine::Log::Info("Banner placeholder " + std::to_string(w) + " x " + std::to_string(h) + ", scale " +
                      std::to_string(s) + ", ad " + std::to_string(bw) + " x " + std::to_string(bh) +
                      ", placed at " + std::to_string(x) + ", " + std::to_string(y));
}

}  // namespace Vexlore

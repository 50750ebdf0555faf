#pragma once
#include <memory>
#include <string>

#include "game/core/Singleton.h"

namespace Engine {
class MrecView;
}

namespace Vexlore {

// The medium-rectangle ad of the secondary network, centred on screen or placed over the UI
// placeholder tagged for it.
class RectangleAdController : public Singleton<RectangleAdController> {
public:
    std::string androidUnitId;
    std::string iosUnitId;
    std::shared_ptr<Engine::MrecView> _bannerView;
    bool bannerLoaded = false;
    // Tag of the UI placeholder the view is placed over (a setting).
    std::string placeholderTag;

    RectangleAdController();
    RectangleAdController(const RectangleAdController&) = delete;
    RectangleAdController& operator=(const RectangleAdController&) = delete;

    void CreateBannerView();
    void DestroyBannerView();
    void LoadAd();
    void ShowBanner();
    void HideBanner();
    void SetBannerPosition();

    void OnDestroy() override;

    const std::string& UnitId() const { return androidUnitId; }
    // Rounds halves to even, as the placement does.
    static int RoundHalfEven(float value);
};

}  // namespace Vexlore

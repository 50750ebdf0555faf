#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Singleton.h"

namespace Vexlore {

// Lifts the bottom menu above the banner while one is on screen.
//
// It lives in the GlobalUI scene, which is rebuilt every level, so after the first level its
// singleton slot reads empty and the ad code could not reach it that way. Instead, while enabled,
// it listens to the ads' banner shown and hidden news, and it reads where the banner is each
// time it is enabled.
class BottomMenuAdjuster : public Singleton<BottomMenuAdjuster> {
public:
    Engine::Ref<Engine::RectTransform> bottomMenu;
    float defaultBottomPosition = 0;
    float bannerHeight = 200;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void OnBannerShown();
    void OnBannerHidden();

    // Where the menu sits for a banner shown or not.
    float PositionFor(bool bannerShown) const {
        return bannerShown ? defaultBottomPosition + bannerHeight : defaultBottomPosition;
    }

private:
    void Place(bool bannerShown);
    int bannerListener_ = 0;
};

}  // namespace Vexlore

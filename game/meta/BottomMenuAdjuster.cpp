#include "game/meta/BottomMenuAdjuster.h"

#include "game/meta/MetaServices.h"

namespace Vexlore {

void BottomMenuAdjuster::OnEnable() {
    Place(MetaServices::IsBannerDisplaying());
}

void BottomMenuAdjuster::Start() {
    Place(MetaServices::IsBannerDisplaying());
}

void BottomMenuAdjuster::Update() {
    const bool shown = MetaServices::IsBannerDisplaying();
    if (shown != bannerShown_) Place(shown);
}

void BottomMenuAdjuster::OnBannerShown() {
    Place(true);
}

void BottomMenuAdjuster::OnBannerHidden() {
    Place(false);
}

void BottomMenuAdjuster::Place(bool bannerShown) {
    bannerShown_ = bannerShown;
    if (!bottomMenu) return;
    Engine::Vec2 p = bottomMenu->anchoredPosition();
    p.y = PositionFor(bannerShown);
    bottomMenu->SetAnchoredPosition(p);
}

}  // namespace Vexlore

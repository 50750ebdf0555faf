/*
 * Keeps the bottom menu at one of two heights, depending on whether the ad banner is showing.
 * Enabling registers a single banner listener and places the menu from the current state; later
 * banner news goes through the same Place step, which changes only y.
 */
#include "game/meta/BottomMenuAdjuster.h"

#include "game/meta/MetaServices.h"

namespace Vexlore {

void BottomMenuAdjuster::OnEnable() {
    if (bannerListener_ == 0) {
        // The callback tests this reference first, so banner news does nothing once the object is
        // gone.
        Engine::Ref<BottomMenuAdjuster> self(this);
        bannerListener_ = MetaServices::AddBannerListener([self](bool shown) {
            if (!self) return;
            if (shown)
                self->OnBannerShown();
            else
                self->OnBannerHidden();
        });
    }
    Place(MetaServices::IsBannerDisplaying());
}

void BottomMenuAdjuster::Start() {
    Place(MetaServices::IsBannerDisplaying());
}

void BottomMenuAdjuster::OnDisable() {
    MetaServices::RemoveBannerListener(bannerListener_);
    // Zero means no listener, which lets the next OnEnable register again.
    bannerListener_ = 0;
}

void BottomMenuAdjuster::OnBannerShown() {
    Place(true);
}

void BottomMenuAdjuster::OnBannerHidden() {
    Place(false);
}

void BottomMenuAdjuster::Place(bool bannerShown) {
    if (!bottomMenu) return;
    Engine::Vec2 p = bottomMenu->anchoredPosition();
    p.y = PositionFor(bannerShown);
    bottomMenu->SetAnchoredPosition(p);
}

}  // namespace Vexlore

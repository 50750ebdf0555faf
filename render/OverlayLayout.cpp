#include "render/OverlayLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/AdMediation.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/MrecView.h"

namespace Render {

using Engine::Rect;

float OverlayScale(int width, int height) {
    return std::max(0.25f,
                    std::min(static_cast<float>(width) / 1080.0f, static_cast<float>(height) / 1920.0f));
}

std::optional<AdOverlayLayout> CurrentAdLayout(int width, int height) {
    const auto ad = Engine::AdOverlay::Current();
    if (!ad) return std::nullopt;
    const float s = OverlayScale(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    AdOverlayLayout l;
    const float pw = std::min(w * 0.86f, 900 * s), ph = std::min(h * 0.6f, 1000 * s);
    l.panel = Rect{(w - pw) * 0.5f, (h - ph) * 0.5f, pw, ph};
    const float bw = 330 * s, bh = 130 * s, gap = 40 * s, bottom = l.panel.y + 60 * s;
    const bool rewarded = ad->kind == Engine::AdKind::Rewarded;
    if (rewarded) {
        l.close = Rect{w * 0.5f - gap * 0.5f - bw, bottom, bw, bh};
        l.watch = Rect{w * 0.5f + gap * 0.5f, bottom, bw, bh};
    } else {
        l.close = Rect{(w - bw) * 0.5f, bottom, bw, bh};
    }
    switch (ad->kind) {
        case Engine::AdKind::Rewarded:
            l.title = "Rewarded video";
            break;
        case Engine::AdKind::Interstitial:
            l.title = "Interstitial";
            break;
        case Engine::AdKind::AppOpen:
            l.title = "App open ad";
            break;
    }
    l.subtitle = (ad->placement.empty() ? std::string("Ad") : ad->placement) + "  " +
                 std::to_string(static_cast<int>(std::floor(ad->seconds))) + " s";
    return l;
}

std::optional<Rect> CurrentMrecRect(int width, int height) {
    const auto view = Engine::MrecView::VisibleView();
    if (!view || !view->Visible()) return std::nullopt;
    const float w = static_cast<float>(view->WidthInPixels()), h = static_cast<float>(view->HeightInPixels());
    if (!view->HasPosition())
        return Rect{(static_cast<float>(width) - w) * 0.5f, (static_cast<float>(height) - h) * 0.5f, w, h};
    return Rect{static_cast<float>(view->X()), static_cast<float>(view->Y()) - h, w, h};
}

std::optional<Rect> CurrentBannerRect(int width, int height) {
    if (!Engine::AdMediation::IsBannerVisible()) return std::nullopt;
    const float h = std::min(150 * OverlayScale(width, height), static_cast<float>(height) * 0.2f);
    return Rect{0, 0, static_cast<float>(width), h};
}

OverlayHit HitOverlay(int width, int height, Engine::Vec2 p) {
    if (auto ad = CurrentAdLayout(width, height)) {
        if (ad->close.Contains(p)) return OverlayHit::Close;
        if (ad->watch && ad->watch->Contains(p)) return OverlayHit::Watch;
        // The ad covers the whole screen: a press anywhere else is the ad's, inside its panel a tap.
        return ad->panel.Contains(p) ? OverlayHit::AdBody : OverlayHit::Veil;
    }
    if (auto mrec = CurrentMrecRect(width, height); mrec && mrec->Contains(p)) return OverlayHit::Mrec;
    if (auto banner = CurrentBannerRect(width, height); banner && banner->Contains(p)) return OverlayHit::Banner;
    return OverlayHit::None;
}

void AnswerOverlay(OverlayHit hit) {
    switch (hit) {
        case OverlayHit::Close:
            Engine::AdOverlay::Close();
            break;
        case OverlayHit::Watch:
            Engine::AdOverlay::Watch();
            break;
        case OverlayHit::AdBody:
            Engine::AdOverlay::Click();
            break;
        case OverlayHit::Mrec:
            if (auto view = Engine::MrecView::VisibleView()) view->Click();
            break;
        case OverlayHit::Banner:
            Engine::AdMediation::ClickBanner();
            break;
        case OverlayHit::Veil:
        case OverlayHit::None:
            break;
    }
}

}  // namespace Render

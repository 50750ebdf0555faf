/*
 * Works out where dialogs, ads and banners sit in an area of the given size, and turns a press
 * into an action on them. Layouts are computed afresh from the platform's current state on each
 * call, so hit testing uses the same rectangles as anything drawn from these functions at the same
 * size. TargetOverlay finds what a point touches and AnswerOverlay carries out the result.
 * Rectangles have their origin at the bottom left.
 */
#include "render/OverlayLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/AdMediation.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/MrecView.h"

namespace Render {

using Engine::Rect;

float OverlayScale(int width, int height) {
    // Sizes are designed for 1080 × 1920, and the tighter dimension decides: 540 × 1920 gives 0.5.
    // The floor of 0.25 stops tiny windows from shrinking everything to nothing.
    return std::max(0.25f,
                    std::min(static_cast<float>(width) / 1080.0f, static_cast<float>(height) / 1920.0f));
}

std::optional<AdOverlayLayout> CurrentAdLayout(int width, int height) {
    const auto ad = Engine::AdOverlay::Current();
    if (!ad) return std::nullopt;
    const float s = OverlayScale(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    AdOverlayLayout l;
    // At 1080 × 1920 the panel is 900 × 1000 at (90, 460). A rewarded ad's buttons then start at x
    // = 190 and x = 560, with y = 520.
    const float pw = std::min(w * 0.86f, 900 * s), ph = std::min(h * 0.6f, 1000 * s);
    l.panel = Rect{(w - pw) * 0.5f, (h - ph) * 0.5f, pw, ph};
    const float bw = 330 * s, bh = 130 * s, gap = 40 * s, bottom = l.panel.y + 60 * s;
    const bool rewarded = ad->kind == Engine::AdKind::Rewarded;
    if (rewarded) {
        l.close = Rect{w * 0.5f - gap * 0.5f - bw, bottom, bw, bh};
        l.watch = Rect{w * 0.5f + gap * 0.5f, bottom, bw, bh};
    } else {
        // Here watch stays unset, which TargetOverlay checks before testing it.
        l.close = Rect{(w - bw) * 0.5f, bottom, bw, bh};
    }
    // The placement is the game's own name for where the ad was asked for; the player is told
    // what the ad is for instead.
    std::string line;
    switch (ad->kind) {
        case Engine::AdKind::Rewarded:
            l.title = "Rewarded video";
            line = "Watch to the end to get your reward";
            break;
        case Engine::AdKind::Interstitial:
            l.title = "Interstitial";
            line = "Advertisement";
            break;
        case Engine::AdKind::AppOpen:
            l.title = "App open ad";
            line = "Advertisement";
            break;
    }
    // Rounded down, so 4.9 seconds shows as 4.
    l.subtitle = line + "  " + std::to_string(static_cast<int>(std::floor(ad->seconds))) + " s";
    return l;
}

DialogLayout LayoutDialog(const Engine::DialogSpec& dialog, int width, int height) {
    const float s = OverlayScale(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    DialogLayout l;
    l.title = dialog.title;
    l.lines = dialog.lines;
    l.labels = dialog.buttons;
    l.titleSize = 64 * s;
    l.lineSize = 42 * s;
    l.buttonTextSize = 52 * s;
    const float bh = 130 * s, gap = 36 * s, pad = 70 * s;
    const float n = static_cast<float>(dialog.buttons.size());
    // The check for no buttons avoids a height of minus one gap.
    const float buttonsHeight = n > 0 ? n * bh + (n - 1) * gap : 0;
    const float pw = std::min(w * 0.9f, 920 * s);
    // The panel grows with its buttons up to 90% of the height. Two buttons at 1080 × 1920 take
    // 296, making the panel 996 high with its bottom at 462.
    const float ph = std::min(h * 0.9f, 560 * s + buttonsHeight + 2 * pad);
    l.panel = Rect{(w - pw) * 0.5f, (h - ph) * 0.5f, pw, ph};
    const float inner = pw - 2 * pad;
    for (size_t i = 0; i < dialog.buttons.size(); ++i) {
        // The first button is the highest, as y grows upwards: in that example button 0 sits at
        // 698 and button 1 at 532.
        const float y = l.panel.y + pad + (n - 1 - static_cast<float>(i)) * (bh + gap);
        l.buttons.push_back(Rect{l.panel.x + pad, y, inner, bh});
    }
    const float top = l.panel.y + ph - pad;
    l.titleBox = Rect{l.panel.x + pad, top - 100 * s, inner, 100 * s};
    const float linesBottom = l.panel.y + pad + buttonsHeight + 40 * s;
    // The text gets what is left between buttons and title, 390 in that example. The maximum keeps
    // the height from going negative when many buttons fill a capped panel.
    l.linesBox =
        Rect{l.panel.x + pad, linesBottom, inner, std::max(0.f, l.titleBox.y - 30 * s - linesBottom)};
    return l;
}

std::optional<DialogLayout> CurrentDialogLayout(int width, int height) {
    const auto dialog = Engine::PlatformDialog::Current();
    if (!dialog) return std::nullopt;
    return LayoutDialog(*dialog, width, height);
}

std::optional<Rect> CurrentMrecRect(int width, int height) {
    const auto view = Engine::MrecView::VisibleView();
    if (!view || !view->Visible()) return std::nullopt;
    const float w = static_cast<float>(view->WidthInPixels()), h = static_cast<float>(view->HeightInPixels());
    // The view's size is already in pixels, so OverlayScale is not applied; without a position it
    // is centred.
    if (!view->HasPosition())
        return Rect{(static_cast<float>(width) - w) * 0.5f, (static_cast<float>(height) - h) * 0.5f, w, h};
    // Y is taken as the top edge, hence the subtraction to reach the rectangle's bottom.
    return Rect{static_cast<float>(view->X()), static_cast<float>(view->Y()) - h, w, h};
}

std::optional<Rect> CurrentBannerRect(int width, int height) {
    if (!Engine::AdMediation::IsBannerVisible()) return std::nullopt;
    // The cap takes hold only once the scale is at its floor: 37.5 pixels exceed a fifth of the
    // height in areas under 187.5 high.
    const float h = std::min(150 * OverlayScale(width, height), static_cast<float>(height) * 0.2f);
    return Rect{0, 0, static_cast<float>(width), h};
}

OverlayTarget TargetOverlay(int width, int height, Engine::Vec2 p) {
    // Tests run in order of priority, and a dialog or an ad ends the search even when none of its
    // buttons is hit. The two checks after them claim just their own rectangle, so other presses
    // give the default target.
    if (auto dialog = CurrentDialogLayout(width, height)) {
        for (size_t i = 0; i < dialog->buttons.size(); ++i)
            if (dialog->buttons[i].Contains(p)) return {OverlayHit::DialogButton, static_cast<int>(i)};
        return {OverlayHit::Veil};  // the dialog waits for one of its buttons
    }
    if (auto ad = CurrentAdLayout(width, height)) {
        if (ad->close.Contains(p)) return {OverlayHit::Close};
        if (ad->watch && ad->watch->Contains(p)) return {OverlayHit::Watch};
        // The ad covers the whole screen: a press anywhere else is the ad's, inside its panel a tap.
        return {ad->panel.Contains(p) ? OverlayHit::AdBody : OverlayHit::Veil};
    }
    if (auto mrec = CurrentMrecRect(width, height); mrec && mrec->Contains(p)) return {OverlayHit::Mrec};
    if (auto banner = CurrentBannerRect(width, height); banner && banner->Contains(p))
        return {OverlayHit::Banner};
    return {};
}

OverlayHit HitOverlay(int width, int height, Engine::Vec2 p) {
    return TargetOverlay(width, height, p).hit;
}

bool BackOnOverlay() {
    // An open dialog takes the back press even when an ad is also showing. The medium rectangle
    // and the banner do not react to it.
    if (Engine::PlatformDialog::Current()) return Engine::PlatformDialog::Back();
    if (Engine::AdOverlay::Current()) return Engine::AdOverlay::Close();
    return false;
}

void AnswerOverlay(OverlayHit hit) {
    // No button index is passed along, so a press on a dialog button belongs in the other
    // overload.
    AnswerOverlay(OverlayTarget{hit});
}

void AnswerOverlay(const OverlayTarget& target) {
    switch (target.hit) {
        case OverlayHit::DialogButton:
            Engine::PlatformDialog::Press(target.button);
            break;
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
            // The view is fetched again because it may have gone since the hit test; then the
            // press does nothing.
            if (auto view = Engine::MrecView::VisibleView()) view->Click();
            break;
        case OverlayHit::Banner:
            Engine::AdMediation::ClickBanner();
            break;
        // Veil triggers no action, but as a result distinct from None it tells the caller that an
        // overlay covers the point.
        case OverlayHit::Veil:
        case OverlayHit::None:
            break;
    }
}

}  // namespace Render

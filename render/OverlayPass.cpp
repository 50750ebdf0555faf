/*
 * Paints the platform's overlays over whatever the framebuffer already holds, in one quad batch:
 * banner, medium rectangle, full-screen ad, dialog, toast. Depth testing is off, so the order of
 * the calls alone decides what covers what. The rectangles come from the layout functions, asked
 * for anew on each draw, and an overlay without a layout is skipped. The helpers at the top fill
 * those rectangles with plates and text, with y growing upward.
 */
#include "render/OverlayPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Toast.h"
#include "render/OverlayLayout.h"
#include "render/RichText.h"
#include "render/TextLayout.h"
#include "render/Viewport.h"

namespace Render {

using namespace Engine;

namespace {

const Mat4 kIdentity(1);

// Centred text in a rectangle.
void Label(QuadPainter& p, const Rect& r, const std::string& text, float size, Color c, bool bold = false) {
    LayoutOptions o;
    o.size = size;
    o.wrapWidth = r.width;
    o.align = HAlign::Center;
    const TextBlock b = LayoutText(p.font(), {TextRun{DecodeUtf8(text), c, bold, 1}}, o);
    // The text hangs from the top of its block, so half of the spare height goes above it: a 40
    // high block in a 60 high rectangle at y = 100 starts at 150 and ends at 110.
    p.Text(kIdentity, b, {r.x, r.y + (r.height + b.height) * 0.5f}, {1, 1, 1, 1});
}

void Button(QuadPainter& p, const Rect& r, const std::string& text, Color fill, float s) {
    p.Rect(kIdentity, r.min() + Vec2(0, -6 * s), r.max() + Vec2(0, -6 * s), {0, 0, 0, 0.35f},
           QuadMode::RoundedRect, r.height * 0.3f);
    p.Rect(kIdentity, r.min(), r.max(), fill, QuadMode::RoundedRect, r.height * 0.3f);
    Label(p, r, text, 52 * s, {1, 1, 1, 1}, true);
}

// Lines of text from the top of a box down, each wrapped to its width and centred.
void Paragraphs(QuadPainter& p, const Rect& box, const std::vector<std::string>& lines, float size, Color c) {
    float top = box.y + box.height;
    for (const std::string& line : lines) {
        LayoutOptions o;
        o.size = size;
        o.wrapWidth = box.width;
        o.align = HAlign::Center;
        const TextBlock b = LayoutText(p.font(), {TextRun{DecodeUtf8(line), c, false, 1}}, o);
        p.Text(kIdentity, b, {box.x, top}, {1, 1, 1, 1});
        // The next line starts below all the wrapped rows of this one, plus a gap of 0.6 of the
        // text size. The box's foot does not stop it, so the box must already be high enough.
        top -= b.height + size * 0.6f;
    }
}

void Dialog(QuadPainter& p, const DialogLayout& d, float w, float h, float s) {
    p.Rect(kIdentity, {0, 0}, {w, h}, {0.02f, 0.02f, 0.05f, 0.72f});
    const Rect& pr = d.panel;
    p.Rect(kIdentity, pr.min() + Vec2(0, -10 * s), pr.max() + Vec2(0, -10 * s), {0, 0, 0, 0.35f},
           QuadMode::RoundedRect, 40 * s);
    p.Rect(kIdentity, pr.min(), pr.max(), {0.97f, 0.97f, 0.99f, 1}, QuadMode::RoundedRect, 40 * s);
    Label(p, d.titleBox, d.title, d.titleSize, {0.12f, 0.14f, 0.22f, 1}, true);
    Paragraphs(p, d.linesBox, d.lines, d.lineSize, {0.25f, 0.28f, 0.36f, 1});
    for (size_t i = 0; i < d.buttons.size(); ++i) {
        const Color fill = i == 0 ? Color{0.16f, 0.55f, 0.32f, 1} : Color{0.45f, 0.49f, 0.58f, 1};
        // A button without a matching label is still drawn, with no text, rather than reading past
        // the end of labels.
        Button(p, d.buttons[i], i < d.labels.size() ? d.labels[i] : std::string(), fill, s);
    }
}

}  // namespace

void OverlayPass::Draw(int width, int height, QuadPainter& painter, QuadBatch& batch, GLuint atlas) {
    const float s = OverlayScale(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Viewport::Apply(width, height);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // One unit is one pixel with the origin bottom-left, the same space as the layout rectangles,
    // so they go in unconverted.
    batch.Begin(glm::ortho(0.0f, w, 0.0f, h, -1.0f, 1.0f), atlas);

    if (auto banner = CurrentBannerRect(width, height)) {
        painter.Rect(kIdentity, banner->min(), banner->max(), {0.93f, 0.93f, 0.96f, 1});
        // The frame is 3 pixels wide at any screen size; it does not scale with s.
        const Rect inner{banner->x + 3, banner->y + 3, banner->width - 6, banner->height - 6};
        painter.Rect(kIdentity, inner.min(), inner.max(), {0.42f, 0.48f, 0.62f, 1});
        Label(painter, *banner, "Banner ad", 40 * s, {1, 1, 1, 1}, true);
    }

    if (auto mrec = CurrentMrecRect(width, height)) {
        painter.Rect(kIdentity, mrec->min(), mrec->max(), {0.93f, 0.93f, 0.96f, 1});
        const Rect inner{mrec->x + 3, mrec->y + 3, mrec->width - 6, mrec->height - 6};
        painter.Rect(kIdentity, inner.min(), inner.max(), {0.55f, 0.62f, 0.75f, 1});
        Label(painter, *mrec, "Ad 300 x 250", 30 * s, {1, 1, 1, 1}, true);
    }

    if (auto ad = CurrentAdLayout(width, height)) {
        painter.Rect(kIdentity, {0, 0}, {w, h}, {0.02f, 0.02f, 0.05f, 0.82f});
        const Rect& pr = ad->panel;
        painter.Rect(kIdentity, pr.min(), pr.max(), {0.16f, 0.18f, 0.26f, 1}, QuadMode::RoundedRect, 40 * s);
        // The picture area keeps 250 units free below for the subtitle and buttons, and 330 - 250
        // = 80 above. The subtitle's box runs from 190 to 250, right up to the area's lower edge.
        const Rect screen{pr.x + 50 * s, pr.y + 250 * s, pr.width - 100 * s, pr.height - 330 * s};
        painter.Rect(kIdentity, screen.min(), screen.max(), {0.30f, 0.36f, 0.52f, 1}, QuadMode::RoundedRect,
                     24 * s);
        const float icon = std::min(screen.width, screen.height) * 0.35f;
        // Raised by 60 units to make room for the title, whose box spans 30 to 120 above the
        // area's foot.
        const Vec2 c = screen.center() + Vec2(0, 60 * s);
        painter.Icon(kIdentity, U'\u25B6', false, c - Vec2(icon * 0.5f), c + Vec2(icon * 0.5f),
                     {1, 1, 1, 0.9f});
        Label(painter, Rect{screen.x, screen.y + 30 * s, screen.width, 90 * s}, ad->title, 60 * s,
              {1, 1, 1, 1}, true);
        Label(painter, Rect{pr.x, pr.y + 190 * s, pr.width, 60 * s}, ad->subtitle, 38 * s,
              {0.8f, 0.85f, 0.95f, 1});
        Button(painter, ad->close, "Close", {0.75f, 0.25f, 0.25f, 1}, s);
        if (ad->watch) Button(painter, *ad->watch, "Watch", {0.2f, 0.65f, 0.3f, 1}, s);
    }

    if (auto dialog = CurrentDialogLayout(width, height)) Dialog(painter, *dialog, w, h, s);

    if (const std::string toast = Toast::Visible(); !toast.empty()) {
        LayoutOptions o;
        o.size = 44 * s;
        o.wrapWidth = w * 0.8f;
        o.align = HAlign::Center;
        const TextBlock b =
            LayoutText(painter.font(), {TextRun{DecodeUtf8(toast), {1, 1, 1, 1}, false, 1}}, o);
        // The plate fits the longest wrapped line, not the wrap width. The text is placed by the
        // block's own width, and both share one centre.
        float lineMax = 0;
        for (float lw : b.lineWidths) lineMax = std::max(lineMax, lw);
        const Vec2 pad(40 * s, 26 * s);
        const Vec2 centre(w * 0.5f, h * 0.16f);
        const Vec2 half(lineMax * 0.5f + pad.x, b.height * 0.5f + pad.y);
        // A corner radius of half the height makes the ends round: at s = 1 a 400 wide line in a
        // 50 high block gives a 480 × 102 plate with radius 51.
        painter.Rect(kIdentity, centre - half, centre + half, {0.1f, 0.1f, 0.12f, 0.88f},
                     QuadMode::RoundedRect, half.y);
        painter.Text(kIdentity, b, {centre.x - b.width * 0.5f, centre.y + b.height * 0.5f}, {1, 1, 1, 1});
    }
    batch.End();
}

}  // namespace Render

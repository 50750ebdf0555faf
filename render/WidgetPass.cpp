/*
 * Draws the UI draw list through a shared quad batch, in list order. Draw sets the GL state and
 * projection, follows the clip rectangle and hands each item to the image or text routine. Both
 * build a matrix from the item's screen corners, then give the painter coordinates in the widget's
 * local rectangle. Images branch on the sprite's look into icon, picture, filled polygon, skinned
 * face or plain rectangle; text is decoded, laid out to the widget's width and placed by its
 * alignment.
 */
#include "render/WidgetPass.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/visual/SpriteLooks.h"
#include "render/RichText.h"
#include "render/SkinPainter.h"
#include "render/TextLayout.h"
#include "render/Viewport.h"

namespace Render {

using namespace Engine;

namespace {

Color Scaled(Color c, Color t) {
    return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

// Widget materials the renderer knows: "Grayscale" (any name with "gray" or "grey") draws the
// widget without colour, for locked cards and spent offers.
bool IsGray(const std::string& material) {
    std::string m = material;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& ch : m) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return m.find("gray") != std::string::npos || m.find("grey") != std::string::npos;
}
// Weighted brightness with alpha kept: pure red becomes 0.299 in all three channels.
Color Gray(Color c) {
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {y, y, y, c.a};
}

QuadMode ModeOf(SpriteShape::Kind k) {
    switch (k) {
        case SpriteShape::Kind::Rect:
            return QuadMode::Solid;
        case SpriteShape::Kind::RoundedRect:
            return QuadMode::RoundedRect;
        // Both use the ellipse mode; DrawImage tells them apart by passing radius 0 for a circle
        // and the look's own radius for a ring.
        case SpriteShape::Kind::Circle:
        case SpriteShape::Kind::Ring:
            return QuadMode::Ellipse;
        case SpriteShape::Kind::Glyph:
            return QuadMode::Glyph;
        case SpriteShape::Kind::Picture:
            return QuadMode::Picture;
    }
    return QuadMode::Solid;
}

// Maps the widget's local rectangle onto its screen corners (rotation and scale included).
Mat4 ScreenMatrix(const UiDrawItem& item, const Rect& local) {
    // Corner 0 is the local origin corner, corner 3 lies along local x and corner 1 along local y.
    // Dividing by the local size gives the screen step per local unit: 200 pixels across a width
    // of 100 make ax 2 long. A zero size gives a zero axis instead of a division by zero.
    const Vec2 o = item.corners[0];
    const Vec2 ax = local.width > 0 ? (item.corners[3] - o) / local.width : Vec2(0);
    const Vec2 ay = local.height > 0 ? (item.corners[1] - o) / local.height : Vec2(0);
    Mat4 m(1);
    m[0] = Vec4(ax, 0, 0);
    m[1] = Vec4(ay, 0, 0);
    // The local rectangle need not start at (0, 0), so its own x and y are taken back out to land
    // that point on corner 0.
    m[3] = Vec4(o - ax * local.x - ay * local.y, 0, 1);
    return m;
}

void SetScissor(bool on, const Rect& r) {
    if (!on) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Rounds outward so that partly covered edge pixels stay visible: x 10.4 with width 5.2
    // becomes 10 to 16, a width of 6. Sizes are held at 0 or more because glScissor rejects
    // negative ones.
    const int x = static_cast<int>(std::floor(r.x)), y = static_cast<int>(std::floor(r.y));
    glScissor(Viewport::X() + x, Viewport::Y() + y,
              std::max(0, static_cast<int>(std::ceil(r.x + r.width)) - x),
              std::max(0, static_cast<int>(std::ceil(r.y + r.height)) - y));
}

}  // namespace

void WidgetPass::Draw(World& world, int width, int height, QuadPainter& painter, QuadBatch& batch,
                      GLuint atlas) {
    const std::vector<UiDrawItem> items = BuildUiDrawList(world);
    Viewport::Apply(width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    batch.Begin(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f),
                atlas);
    bool clipped = false;
    Rect clip;
    for (const UiDrawItem& item : items) {
        // The scissor applies when quads are drawn, not when they are queued, so the batch must be
        // flushed under the old clip before it changes. Equal clips on neighbouring items cause no
        // flush here.
        if (item.clipped != clipped || (clipped && !(item.clipRect == clip))) {
            batch.Flush();
            clipped = item.clipped;
            clip = item.clipRect;
            SetScissor(clipped, clip);
        }
        if (item.image)
            DrawImage(item, painter);
        else if (item.text)
            DrawText(item, painter);
    }
    // The last quads still need the current scissor, so the batch ends before the test is switched
    // off.
    batch.End();
    glDisable(GL_SCISSOR_TEST);
}

void WidgetPass::DrawImage(const UiDrawItem& item, QuadPainter& painter) {
    const Image& image = *item.image;
    const RectTransform* rt = image.rectTransform();
    if (!rt) return;
    const SpriteLook look = SpriteLooks::Find(image.sprite);
    Color c = Scaled(item.color, look.color);
    if (c.a <= 0) return;
    // Runs after the tint, so the look's own colour loses its hue too.
    if (IsGray(image.material)) c = Gray(c);
    const Rect local = rt->rect();
    // Built from the full rectangle, before the aspect fit shrinks r, because the corners belong
    // to the whole widget.
    const Mat4 m = ScreenMatrix(item, local);
    Rect r = local;
    if (image.preserveAspect && look.shape.kind != SpriteShape::Kind::Glyph) {
        if (const SpriteInfo* info = Sprites::Find(image.sprite);
            info && info->size.x > 0 && info->size.y > 0) {
            // The smaller ratio fits the whole sprite: 100 x 50 in a 60 x 60 widget scales by 0.6
            // to 60 x 30, then is centred.
            const float s = std::min(r.width / info->size.x, r.height / info->size.y);
            const Vec2 sz = info->size * s, centre = r.center();
            r = Rect{centre.x - sz.x * 0.5f, centre.y - sz.y * 0.5f, sz.x, sz.y};
        }
    }
    if (look.shape.kind == SpriteShape::Kind::Glyph) {
        painter.Icon(m, look.shape.glyph, look.shape.bold, r.min(), r.max(), c);
        return;
    }
    if (look.shape.kind == SpriteShape::Kind::Picture) {
        // Square cells: keep the picture square inside the widget.
        const float side = std::min(r.width, r.height);
        const Vec2 centre = r.center(), half(side * 0.5f);
        const bool straightFill =
            image.type == Image::Type::Filled &&
            (image.fillMethod == FillMethod::Vertical || image.fillMethod == FillMethod::Horizontal);
        if (!straightFill) {
            painter.Picture(m, look.shape.picture, centre - half, centre + half, c);
            return;
        }
        // Filling up: the whole picture in shadow, the filled share of it in colour.
        const float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
        const bool vertical = image.fillMethod == FillMethod::Vertical;
        const bool reversed = image.fillOrigin == 1;  // from the top, or from the right
        Vec2 from(0), to(1);
        // The references pick the axis, so one assignment serves both. A vertical fill of 0.3
        // covers y from 0 to 0.3, or from 0.7 to 1 when reversed.
        float& lo = vertical ? from.y : from.x;
        float& hi = vertical ? to.y : to.x;
        if (reversed)
            lo = 1 - f;
        else
            hi = f;
        // The shadow goes first because later quads blend over earlier ones.
        painter.Picture(m, look.shape.picture, centre - half, centre + half,
                        Color{0.18f, 0.2f, 0.26f, c.a * 0.8f});
        painter.PicturePart(m, look.shape.picture, centre - half, centre + half, c, from, to);
        return;
    }
    const QuadMode mode = ModeOf(look.shape.kind);
    const float shorter = std::min(r.width, r.height);
    // The corner radius is a share of the shorter side: 0.25 on an 80 x 40 widget gives 10.
    const float radius = look.shape.kind == SpriteShape::Kind::Circle ? 0 : look.shape.cornerRadius * shorter;
    // Tested before the skin, so a filled image takes the polygon path even when its look has a
    // skin.
    if (image.type == Image::Type::Filled) {
        painter.Polygon(m, r.min(), r.max(), image.VisiblePolygon(), c, mode, radius);
    } else if (look.skin.on && (mode == QuadMode::RoundedRect || mode == QuadMode::Ellipse)) {
        SkinnedFace face;
        face.min = r.min();
        face.max = r.max();
        face.radius = radius;
        face.mode = mode;
        face.color = c;
        face.state = image.controlState();
        face.sink = image.sink();
        PaintSkin(painter, m, face, look.skin);
    } else {
        painter.Rect(m, r.min(), r.max(), c, mode, radius);
    }
}

void WidgetPass::DrawText(const UiDrawItem& item, QuadPainter& painter) {
    const Text& text = *item.text;
    const RectTransform* rt = text.rectTransform();
    if (!rt || item.runs.empty()) return;
    const bool bold =
        text.font.find("Bold") != std::string::npos || text.font.find("bold") != std::string::npos;
    std::vector<TextRun> runs;
    const bool gray = IsGray(text.material);
    // The unqualified TextRun is the renderer's own type, so the engine's runs are converted here,
    // all with the one boldness read from the font name.
    for (const Engine::TextRun& run : item.runs)
        runs.push_back({DecodeUtf8(run.text), gray ? Gray(run.color) : run.color, bold, 1});
    const Rect r = rt->rect();
    LayoutOptions o;
    o.size = static_cast<float>(text.fontSize);
    o.lineSpacing = text.lineSpacing;
    // At least 1, because a wrapWidth of 0 would turn wrapping off.
    o.wrapWidth = std::max(r.width, 1.0f);
    const float fx = AnchorFractionX(text.alignment);
    o.align = fx < 0.25f ? HAlign::Left : fx < 0.75f ? HAlign::Center : HAlign::Right;
    TextBlock block = LayoutText(painter.font(), runs, o);
    // A word wider than its box (a long number) shrinks to fit rather than break apart.
    LayoutOptions flat = o;
    // This second layout breaks only at newlines, so extra lines in the first one must come from
    // wrapping.
    flat.wrapWidth = 0;
    const TextBlock oneLine = LayoutText(painter.font(), runs, flat);
    if (block.lineWidths.size() > oneLine.lineWidths.size() && oneLine.width > r.width && r.width > 0) {
        bool singleWords = true;
        // A space in any run means the text can wrap between words, so it keeps its size.
        for (const TextRun& run : runs)
            if (run.text.find(U' ') != std::u32string::npos) singleWords = false;
        if (singleWords) {
            o.size *= r.width / oneLine.width;
            block = LayoutText(painter.font(), runs, o);
        }
    }
    const float fromTop = AnchorFractionFromTop(text.alignment);
    // The block's top-left corner. With a box height of 100, a block height of 40 and fromTop 0.5,
    // the top lies 70 above the box's bottom; 0 puts it at the box's top edge.
    const Vec2 origin(r.x, r.y + r.height - (r.height - block.height) * fromTop);
    Color rim = text.outline;
    if (rim.a > 0) {
        // Only light letters get the dark rim (a dark caption on a yellow button stays clean).
        float lightest = 0;
        for (const TextRun& run : runs)
            lightest = std::max(lightest, 0.299f * run.color.r + 0.587f * run.color.g + 0.114f * run.color.b);
        if (lightest < 0.55f) rim.a = 0;
    }
    painter.Text(ScreenMatrix(item, r), block, origin, {1, 1, 1, 1}, rim);
}

}  // namespace Render

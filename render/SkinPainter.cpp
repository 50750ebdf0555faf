#include "render/SkinPainter.h"

#include <algorithm>

namespace Render {

using Engine::Color;
using Engine::Vec2;

namespace {

Color Lighter(Color c, float by) {
    return {c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by, c.a};
}
Color Times(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
Color Gray(Color c) {
    // Lifted a little toward the panels' grey, so a disabled button reads as spent, not as dark.
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    const float v = 0.35f + 0.4f * y;
    return {v, v, v + 0.04f, c.a};
}

}  // namespace

void PaintSkin(QuadPainter& painter, const Engine::Mat4& m, const SkinnedFace& face,
               const Engine::SpriteSkin& skin) {
    using State = Engine::Graphic::ControlState;
    Color c = face.color;
    if (c.a <= 0) return;
    if (face.state == State::Disabled) c = Gray(c);
    if (skin.frameOnly) {
        painter.Shaded(m, face.min, face.max, c, Lighter(c, skin.gloss), face.mode, face.radius, skin.border);
        return;
    }
    // A see-through face would show its lip through it: those stand flat.
    const float lip = c.a < 0.85f ? 0 : skin.lip;
    const float sink = std::clamp(face.sink, 0.0f, lip);
    // The lip and the shadow stay where the control stands: undo the sink for them.
    const Vec2 base(0, sink);
    const Vec2 lipMin = face.min + base - Vec2(0, lip), lipMax = face.max + base - Vec2(0, lip);
    if (skin.shadow > 0) {
        const Vec2 drop(0, skin.shadow);
        const float a = c.a * (face.state == State::Pressed ? 0.6f : 1.0f);
        // Two layers make the edge soft without a blur.
        const Vec2 spread(skin.shadow * 0.5f);
        const float round = face.mode == QuadMode::Ellipse ? 0 : face.radius + spread.x;
        painter.Rect(m, lipMin - drop - spread, lipMax - drop + spread, Color{0, 0, 0, 0.10f * a}, face.mode,
                     round);
        painter.Rect(m, lipMin - drop * 0.5f, lipMax - drop * 0.5f, Color{0, 0, 0, 0.18f * a}, face.mode,
                     face.radius);
    }
    if (lip > 0) painter.Rect(m, lipMin, lipMax, Times(c, skin.lipShade), face.mode, face.radius);
    const Color top = Lighter(c, face.state == State::Pressed ? skin.gloss * 0.4f : skin.gloss);
    painter.Shaded(m, face.min, face.max, c, top, face.mode, face.radius);
    if (skin.border > 0) {
        Color rim = skin.borderColor;
        rim.a *= c.a;
        if (face.state == State::Disabled) rim.a *= 0.5f;
        painter.Shaded(m, face.min, face.max, rim, rim, face.mode, face.radius, skin.border);
    }
}

}  // namespace Render

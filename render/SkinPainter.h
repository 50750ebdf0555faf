#pragma once
// Draws a skinned panel or button face (SpriteSkin) as a few quads of the widget batch: a soft
// shadow, the darker lip a button stands on, the face with a lighter top, and a thin border. The
// state changes the drawing: pressed, the face has sunk (the caller's matrix already moves it and
// what is on it) while the lip and shadow stay; disabled, it is grey.
#include "engine/base/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/visual/SpriteLooks.h"
#include "render/QuadPainter.h"

namespace Render {

struct SkinnedFace {
    Engine::Vec2 min, max;  // the face, in the matrix's units
    float radius = 0;       // corner radius (RoundedRect) or 0 for an ellipse
    QuadMode mode = QuadMode::RoundedRect;
    Engine::Color color;  // the widget's colour with its tint
    Engine::Graphic::ControlState state = Engine::Graphic::ControlState::None;
    float sink = 0;  // how far the matrix has moved the face down
};

void PaintSkin(QuadPainter& painter, const Engine::Mat4& m, const SkinnedFace& face,
               const Engine::SpriteSkin& skin);

}  // namespace Render

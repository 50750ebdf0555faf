#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "render/FontAtlas.h"
#include "render/RichText.h"

namespace Render {

struct LaidGlyph {
    Engine::Vec2 min, max;      // quad corners, y up
    Engine::Vec2 uvMin, uvMax;  // atlas coordinates (v down: uvMin is the top-left)
    Engine::Color color;
    float scale = 1;  // size ÷ atlas base size, for the edge softness
};

// A block of text placed with its top-left corner at the origin, y up (lines go down into
// negative y). Each line is aligned inside the block's width.
struct TextBlock {
    std::vector<LaidGlyph> glyphs;
    std::vector<float> lineWidths;
    float width = 0, height = 0;
};

enum class HAlign { Left, Center, Right };

struct LayoutOptions {
    float size = 1;         // em height in output units
    float lineSpacing = 1;  // × the font's line height
    float wrapWidth = 0;    // 0: lines break only at '\n'
    HAlign align = HAlign::Left;
};

TextBlock LayoutText(FontAtlas& font, const std::vector<TextRun>& runs, const LayoutOptions& options);

}  // namespace Render

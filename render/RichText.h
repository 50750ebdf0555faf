#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Render {

// One stretch of text with one look.
struct TextRun {
    std::u32string text;
    Engine::Color color;
    bool bold = false;
    float sizeScale = 1;  // from <size=…>, relative to the text's own size
};

// The engine's rich-text parser (Engine::ParseRichText) with every tag on, decoded for drawing:
// <color=...>, <b>, <i> (drawn upright), <size=N> or <size=N%>. A tag that is not closed, a stray
// end tag and anything that is not a known tag stay as text. Invalid UTF-8 bytes become U+FFFD.
std::vector<TextRun> ParseRichText(std::string_view text, Engine::Color baseColor, bool baseBold = false,
                                   float baseSize = 0);

// UTF-8 to code points (U+FFFD for bytes that do not decode).
std::u32string DecodeUtf8(std::string_view text);

}  // namespace Render

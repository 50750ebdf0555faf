#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/ColorValue.h"

namespace Engine {

// A stretch of text with one look.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    float sizeScale = 1;  // from <size=…>, relative to the text's own size
    bool operator==(const TextRun&) const = default;
};

// What a text's tags start from, and which tags it reads.
struct RichTextStyle {
    Color color;
    bool bold = false;
    float size = 0;          // the text's own size, for <size=N>; 0 when unknown
    bool styleTags = false;  // also <b>, <i> and <size=…> (world texts); widget texts read colours only
};

// The one rich-text parser: splits text at its tags into runs. <color=...> takes any value
// ParseColorValue reads; with styleTags, <b>, <i> (drawn upright: the font has no italic) and
// <size=N> or <size=N%> too. Each is closed by its end tag, and tags nest. A tag that is not closed,
// an end tag without an opening one, a bad value and any other tag are shown as they are, so a
// designer's typo shows on screen and a '<' in a sentence is safe. Tagged colours take the base
// alpha times their own.
std::vector<TextRun> ParseRichText(std::string_view text, const RichTextStyle& style);
// Colour tags only, as widget texts read them.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);
// The text with its matched colour tags removed.
std::string StripRichText(std::string_view text);

}  // namespace Engine

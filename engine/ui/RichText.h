#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/ColorValue.h"

namespace Engine {

// A stretch of text in one colour.
struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// Splits text at <color=...>...</color> tags into runs. Values are as ParseColorValue reads them. Tags nest.
// A tag that is not closed, a closing tag without an opening one, a bad colour value and any other tag are
// shown as they are. Tagged runs take the base alpha times their own.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);
// The text with its matched colour tags removed.
std::string StripRichText(std::string_view text);

}  // namespace Engine

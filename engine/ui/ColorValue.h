#pragma once
#include <string_view>

#include "engine/base/Math.h"

namespace Engine {

// The one colour reader of rich text: #RGB, #RGBA, #RRGGBB, #RRGGBBAA or a colour name in any case
// (aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, gray, lightblue, lime, magenta,
// maroon, navy, olive, orange, purple, red, silver, teal, white, yellow, gold, clear), optionally in
// quotes. False, and `out` untouched, when it is none of these.
bool ParseColorValue(std::string_view value, Color& out);

}  // namespace Engine

/*
 * Reads a colour from text in three steps: strip one pair of matching quotes, try hex digits if a
 * # follows, otherwise search a table of names. Text starting with # never reaches the names.
 */
#include "engine/ui/ColorValue.h"

#include <cctype>
#include <string>
#include <utility>

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast matters because std::tolower is undefined for negative char values.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

Color Rgb(int r, int g, int b) {
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

}  // namespace

bool ParseColorValue(std::string_view v, Color& out) {
    // The length check keeps a lone quote character from counting as its own closing quote.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        const std::string_view hex = v.substr(1);
        // #RGB and #RGBA: one digit a channel, standing for itself twice (f = ff).
        const bool shortForm = hex.size() == 3 || hex.size() == 4;
        if (!shortForm && hex.size() != 6 && hex.size() != 8) return false;
        const size_t width = shortForm ? 1 : 2;
        // Alpha starts at 255, so forms without alpha digits come out opaque.
        int bytes[4] = {0, 0, 0, 255};
        for (size_t k = 0; k < hex.size(); k += width) {
            // For #f80 the digits double up to 255, 136 and 0. In the long form k + 1 stays in
            // range because the length is 6 or 8.
            const int hi = HexDigit(hex[k]), lo = shortForm ? hi : HexDigit(hex[k + 1]);
            // Leaves before `out` is written, so a bad digit late in the text changes nothing.
            if (hi < 0 || lo < 0) return false;
            bytes[k / width] = hi * 16 + lo;
        }
        out = Color{bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
        return true;
    }
    // Names must be lowercase here, since the input is lowered before comparing. "clear" skips
    // Rgb, which would make it opaque.
    static const std::pair<std::string_view, Color> names[] = {
        {"aqua", Rgb(0, 255, 255)},    {"black", Rgb(0, 0, 0)},           {"blue", Rgb(0, 0, 255)},
        {"brown", Rgb(165, 42, 42)},   {"cyan", Rgb(0, 255, 255)},        {"darkblue", Rgb(0, 0, 160)},
        {"fuchsia", Rgb(255, 0, 255)}, {"green", Rgb(0, 128, 0)},         {"grey", Rgb(128, 128, 128)},
        {"gray", Rgb(128, 128, 128)},  {"lightblue", Rgb(173, 216, 230)}, {"lime", Rgb(0, 255, 0)},
        {"magenta", Rgb(255, 0, 255)}, {"maroon", Rgb(128, 0, 0)},        {"navy", Rgb(0, 0, 128)},
        {"olive", Rgb(128, 128, 0)},   {"orange", Rgb(255, 165, 0)},      {"purple", Rgb(128, 0, 128)},
        {"red", Rgb(255, 0, 0)},       {"silver", Rgb(192, 192, 192)},    {"teal", Rgb(0, 128, 128)},
        {"white", Rgb(255, 255, 255)}, {"yellow", Rgb(255, 255, 0)},      {"gold", Rgb(255, 215, 0)},
        {"clear", Color{0, 0, 0, 0}},
    };
    std::string lower(v);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, c] : names)
        if (lower == name) {
            out = c;
            return true;
        }
    return false;
}

}  // namespace Engine

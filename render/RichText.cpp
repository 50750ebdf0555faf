#include "render/RichText.h"

#include <cstdlib>

#include "engine/ui/ColorValue.h"

namespace Render {

using Engine::Color;

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        if (i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, bool baseBold, float baseSize) {
    std::vector<TextRun> runs;
    std::vector<Color> colors{baseColor};
    std::vector<float> sizes{1.0f};
    int bold = baseBold ? 1 : 0;
    std::string pending;

    auto flush = [&] {
        if (pending.empty()) return;
        TextRun r{DecodeUtf8(pending), colors.back(), bold > 0, sizes.back()};
        pending.clear();
        if (!runs.empty() && runs.back().color == r.color && runs.back().bold == r.bold &&
            runs.back().sizeScale == r.sizeScale)
            runs.back().text += r.text;
        else
            runs.push_back(std::move(r));
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending.push_back(text[i++]);
            continue;
        }
        const size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            pending.append(text.substr(i));
            break;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        if (tag.rfind("color=", 0) == 0) {
            Color c;
            if (Engine::ParseColorValue(tag.substr(6), c)) {
                flush();
                colors.push_back(c);
            } else {
                known = false;
            }
        } else if (tag == "/color") {
            flush();
            if (colors.size() > 1) colors.pop_back();
        } else if (tag == "b") {
            flush();
            ++bold;
        } else if (tag == "/b") {
            flush();
            if (bold > (baseBold ? 1 : 0)) --bold;
        } else if (tag == "i" || tag == "/i") {
            // Drawn upright: the font has no italic here.
        } else if (tag.rfind("size=", 0) == 0) {
            std::string v(tag.substr(5));
            char* end = nullptr;
            const float n = std::strtof(v.c_str(), &end);
            if (end != v.c_str() && n > 0) {
                flush();
                const bool percent = *end == '%';
                // Absolute sizes are relative to the text's own size when that is known.
                sizes.push_back(percent ? n / 100.0f : (baseSize > 0 ? n / baseSize : 1.0f));
            } else {
                known = false;
            }
        } else if (tag == "/size") {
            flush();
            if (sizes.size() > 1) sizes.pop_back();
        } else {
            known = false;
        }
        if (known) {
            i = close + 1;
        } else {
            pending.push_back('<');
            ++i;
        }
    }
    flush();
    return runs;
}

}  // namespace Render

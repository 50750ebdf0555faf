/*
 * Adapts the engine's rich-text runs for drawing: the engine parser splits the tagged bytes into
 * styled runs, and each run's text is then decoded to code points. Run order and styles are kept.
 */
#include "render/RichText.h"

#include "engine/ui/RichText.h"

namespace Render {

using Engine::Color;

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    // Each code point uses at least one byte, so the byte count is always enough.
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
        // The sequence is cut off by the end of the text. Only its first byte is skipped, so the
        // remaining bytes are examined on their own.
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
            // Each following byte adds six bits: C3 A9 starts with 3 and becomes 3 * 64 + 0x29 =
            // 0xE9.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // The bytes C0 80 would give 0, below the 0x80 that two bytes must reach, so each of them
        // becomes U+FFFD.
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
    const Engine::RichTextStyle style{baseColor, baseBold, baseSize, true};
    for (const Engine::TextRun& r : Engine::ParseRichText(text, style))
        runs.push_back({DecodeUtf8(r.text), r.color, r.bold, r.sizeScale});
    return runs;
}

}  // namespace Render

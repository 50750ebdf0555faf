#include "render/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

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

namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

struct Named {
    const char* name;
    Color color;
};
const Named kNames[] = {
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.65f, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"brown", {0.65f, 0.16f, 0.16f, 1}},
    {"silver", {0.75f, 0.75f, 0.75f, 1}},
    {"gold", {1, 0.84f, 0, 1}},
    {"clear", {0, 0, 0, 0}},
};

}  // namespace

bool ParseColor(std::string_view t, Color& out) {
    auto strip = [](std::string_view v) {
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        return v;
    };
    t = strip(t);
    if (!t.empty() && t[0] == '#') {
        std::string_view h = t.substr(1);
        std::vector<int> d;
        for (char c : h) {
            const int v = Hex(c);
            if (v < 0) return false;
            d.push_back(v);
        }
        if (h.size() == 3 || h.size() == 4) {
            float ch[4] = {1, 1, 1, 1};
            for (size_t i = 0; i < h.size(); ++i) ch[i] = static_cast<float>(d[i] * 17) / 255.0f;
            out = {ch[0], ch[1], ch[2], ch[3]};
            return true;
        }
        if (h.size() == 6 || h.size() == 8) {
            float ch[4] = {1, 1, 1, 1};
            for (size_t i = 0; i < h.size() / 2; ++i)
                ch[i] = static_cast<float>(d[2 * i] * 16 + d[2 * i + 1]) / 255.0f;
            out = {ch[0], ch[1], ch[2], ch[3]};
            return true;
        }
        return false;
    }
    std::string lower(t);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const Named& n : kNames)
        if (lower == n.name) {
            out = n.color;
            return true;
        }
    return false;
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
            if (ParseColor(tag.substr(6), c)) {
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

#include "engine/ui/RichText.h"

#include <cctype>
#include <utility>

namespace Engine {
namespace {

struct Token {
    enum Kind { Text, Open, Close } kind;
    std::string_view text;
    Color color{};
    bool matched = false;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

Color Rgb(int r, int g, int b) {
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

std::vector<Token> Tokenise(std::string_view s) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    std::vector<Token> out;
    size_t textStart = 0, i = 0;
    auto flush = [&](size_t end) {
        if (end > textStart) out.push_back({Token::Text, s.substr(textStart, end - textStart)});
    };
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        if (s.compare(i, kClose.size(), kClose) == 0) {
            flush(i);
            out.push_back({Token::Close, s.substr(i, kClose.size())});
            i += kClose.size();
            textStart = i;
            continue;
        }
        if (s.compare(i, kOpen.size(), kOpen) == 0) {
            const size_t end = s.find('>', i);
            Color c;
            if (end != std::string_view::npos &&
                ParseColorValue(s.substr(i + kOpen.size(), end - i - kOpen.size()), c)) {
                flush(i);
                out.push_back({Token::Open, s.substr(i, end - i + 1), c});
                i = end + 1;
                textStart = i;
                continue;
            }
        }
        ++i;
    }
    flush(s.size());
    return out;
}

void Match(std::vector<Token>& tokens) {
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Open) open.push_back(i);
        if (tokens[i].kind == Token::Close && !open.empty()) {
            tokens[open.back()].matched = tokens[i].matched = true;
            open.pop_back();
        }
    }
}

}  // namespace

bool ParseColorValue(std::string_view v, Color& out) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        if (v.size() != 7 && v.size() != 9) return false;
        int bytes[4] = {0, 0, 0, 255};
        for (size_t k = 0; k + 1 < v.size(); k += 2) {
            const int hi = HexDigit(v[k + 1]), lo = k + 2 < v.size() ? HexDigit(v[k + 2]) : -1;
            if (hi < 0 || lo < 0) return false;
            bytes[k / 2] = hi * 16 + lo;
        }
        out = Color{bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
        return true;
    }
    static const std::pair<std::string_view, Color> names[] = {
        {"aqua", Rgb(0, 255, 255)},    {"black", Rgb(0, 0, 0)},           {"blue", Rgb(0, 0, 255)},
        {"brown", Rgb(165, 42, 42)},   {"cyan", Rgb(0, 255, 255)},        {"darkblue", Rgb(0, 0, 160)},
        {"fuchsia", Rgb(255, 0, 255)}, {"green", Rgb(0, 128, 0)},         {"grey", Rgb(128, 128, 128)},
        {"gray", Rgb(128, 128, 128)},  {"lightblue", Rgb(173, 216, 230)}, {"lime", Rgb(0, 255, 0)},
        {"magenta", Rgb(255, 0, 255)}, {"maroon", Rgb(128, 0, 0)},        {"navy", Rgb(0, 0, 128)},
        {"olive", Rgb(128, 128, 0)},   {"orange", Rgb(255, 165, 0)},      {"purple", Rgb(128, 0, 128)},
        {"red", Rgb(255, 0, 0)},       {"silver", Rgb(192, 192, 192)},    {"teal", Rgb(0, 128, 128)},
        {"white", Rgb(255, 255, 255)}, {"yellow", Rgb(255, 255, 0)},
    };
    for (const auto& [name, c] : names)
        if (v == name) {
            out = c;
            return true;
        }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
    std::vector<Token> tokens = Tokenise(text);
    Match(tokens);
    std::vector<TextRun> runs;
    std::vector<Color> stack;
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        Color c = base;
        if (!stack.empty()) {
            c = stack.back();
            c.a *= base.a;
        }
        if (!runs.empty() && runs.back().color == c)
            runs.back().text.append(piece);
        else
            runs.push_back({std::string(piece), c});
    };
    for (const Token& t : tokens) {
        if (t.kind == Token::Open && t.matched)
            stack.push_back(t.color);
        else if (t.kind == Token::Close && t.matched)
            stack.pop_back();
        else
            append(t.text);
    }
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& r : ParseRichText(text, Color{})) out += r.text;
    return out;
}

}  // namespace Engine

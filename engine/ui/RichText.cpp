#include "engine/ui/RichText.h"

#include <utility>

namespace Engine {
namespace {

struct Token {
    enum Kind { Text, Open, Close } kind;
    std::string_view text;
    Color color{};
    bool matched = false;
};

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

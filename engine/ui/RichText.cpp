/*
 * Turns tagged text into runs in three steps: Tokenise cuts it into plain pieces and tags, Match
 * pairs opening tags with end tags, and ParseRichText walks the tokens while tracking the current
 * look. A tag keeps its source text, so one left without a partner can be put back as ordinary
 * text. Tokens are views into the caller's string, while the finished runs own their text.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace Engine {
namespace {

enum class Tag { Color, Bold, Italic, Size, Count };

struct Token {
    enum Kind { Text, Open, Close } kind = Text;
    std::string_view text;
    Tag tag = Tag::Color;
    Color color{};
    float size = 1;
    bool matched = false;
};

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Reads `<body>` into `t`; false when it is no tag this text reads.
bool ReadTag(std::string_view body, const RichTextStyle& style, Token& t) {
    auto mark = [&t](Token::Kind kind, Tag tag) {
        t.kind = kind;
        t.tag = tag;
        return true;
    };
    // A colour that does not parse makes the whole tag unreadable, so it stays in the surrounding
    // text.
    if (StartsWith(body, "color="))
        return ParseColorValue(body.substr(6), t.color) && mark(Token::Open, Tag::Color);
    if (body == "/color") return mark(Token::Close, Tag::Color);
    if (!style.styleTags) return false;
    if (body == "b") return mark(Token::Open, Tag::Bold);
    if (body == "/b") return mark(Token::Close, Tag::Bold);
    if (body == "i") return mark(Token::Open, Tag::Italic);
    if (body == "/i") return mark(Token::Close, Tag::Italic);
    if (body == "/size") return mark(Token::Close, Tag::Size);
    if (!StartsWith(body, "size=")) return false;
    // strtof needs a terminated string, which a view into the middle of the text is not.
    const std::string value(body.substr(5));
    char* end = nullptr;
    const float n = std::strtof(value.c_str(), &end);
    // Written as !(n > 0) so that NaN is refused along with zero and negative sizes. Of what
    // follows the number only a '%' matters: 150% gives 1.5, and 30 in a text of size 20 gives 1.5
    // too.
    if (end == value.c_str() || !(n > 0)) return false;
    // Sizes in units are relative to the text's own size when that is known.
    t.size = *end == '%' ? n / 100.0f : (style.size > 0 ? n / style.size : 1.0f);
    return mark(Token::Open, Tag::Size);
}

std::vector<Token> Tokenise(std::string_view s, const RichTextStyle& style) {
    std::vector<Token> out;
    // textStart marks the beginning of text not yet emitted. With style tags on, "a<b>c" flushes
    // "a" at the '<', stores "<b>", and the final flush emits "c".
    size_t textStart = 0, i = 0;
    auto flush = [&](size_t end) {
        if (end > textStart) out.push_back({Token::Text, s.substr(textStart, end - textStart)});
    };
    while (i < s.size()) {
        const size_t close = s[i] == '<' ? s.find('>', i + 1) : std::string_view::npos;
        Token t;
        if (close == std::string_view::npos || !ReadTag(s.substr(i + 1, close - i - 1), style, t)) {
            // Steps over one character only, so a real tag after a stray '<' is still found: in "a
            // < <b>" the second '<' starts a tag.
            ++i;
            continue;
        }
        flush(i);
        t.text = s.substr(i, close - i + 1);
        out.push_back(t);
        i = close + 1;
        textStart = i;
    }
    flush(s.size());
    return out;
}

// An end tag closes the nearest open tag of its kind that is still open.
void Match(std::vector<Token>& tokens) {
    // One stack per kind, so tags of different kinds may overlap, as in <b><i></b></i>, and still
    // pair up. Text tokens carry a default tag but are neither Open nor Close, so they touch no
    // stack.
    std::array<std::vector<size_t>, static_cast<size_t>(Tag::Count)> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        auto& stack = open[static_cast<size_t>(tokens[i].tag)];
        if (tokens[i].kind == Token::Open) stack.push_back(i);
        if (tokens[i].kind == Token::Close && !stack.empty()) {
            tokens[stack.back()].matched = tokens[i].matched = true;
            stack.pop_back();
        }
    }
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const RichTextStyle& style) {
    std::vector<Token> tokens = Tokenise(text, style);
    Match(tokens);
    std::vector<TextRun> runs;
    std::vector<Color> colors;
    std::vector<float> sizes;
    // A count rather than a flag, so nested bold tags work and text that starts bold stays bold
    // after an end tag.
    int bold = style.bold ? 1 : 0;
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        // The innermost size applies alone; nested sizes are not multiplied.
        TextRun run{std::string(piece), style.color, bold > 0, sizes.empty() ? 1.0f : sizes.back()};
        if (!colors.empty()) {
            run.color = colors.back();
            run.color.a *= style.color.a;
        }
        TextRun* last = runs.empty() ? nullptr : &runs.back();
        // Pieces with the same look are joined. An italic pair changes nothing in a run, so
        // "a<i>b</i>" becomes the single run "ab".
        if (last && last->color == run.color && last->bold == run.bold && last->sizeScale == run.sizeScale)
            last->text.append(piece);
        else
            runs.push_back(std::move(run));
    };
    for (const Token& t : tokens) {
        if (t.kind == Token::Text || !t.matched) {
            append(t.text);
            continue;
        }
        const bool opens = t.kind == Token::Open;
        // Only matched tags get here, and Match pairs an end tag with an earlier opening one, so
        // the pops below never meet an empty stack.
        switch (t.tag) {
            case Tag::Color:
                if (opens)
                    colors.push_back(t.color);
                else
                    colors.pop_back();
                break;
            case Tag::Bold:
                bold += opens ? 1 : -1;
                break;
            case Tag::Size:
                if (opens)
                    sizes.push_back(t.size);
                else
                    sizes.pop_back();
                break;
            case Tag::Italic:
            case Tag::Count:
                break;
        }
    }
    return runs;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
    return ParseRichText(text, RichTextStyle{base});
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // Uses the same parser, so exactly the tags a widget text would act on disappear. The colour
    // passed has no effect on the text.
    for (const TextRun& r : ParseRichText(text, Color{})) out += r.text;
    return out;
}

}  // namespace Engine

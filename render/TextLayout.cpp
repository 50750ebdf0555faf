/*
 * Turns styled text runs into positioned glyph quads in three steps: characters are poured into
 * lines and wrapped, each line is measured, then visible glyphs are emitted line by line, downward
 * from y = 0. Items point into the caller's runs, which must stay alive and unmoved during the
 * call. A glyph's scale is the requested size over the atlas base size, times its run's own scale.
 */
#include "render/TextLayout.h"

#include <algorithm>

namespace Render {

namespace {

struct Item {
    char32_t cp;
    const TextRun* run;
    float x = 0;  // pen position within the line
    float advance = 0;
};

struct Line {
    std::vector<Item> items;
    // Counts trailing spaces while the line is being filled, since it doubles as the next pen
    // position; the measuring pass later cuts it to the visible end.
    float width = 0;
    // Starts at 1, so an empty line or one with only smaller runs keeps the full line height.
    float sizeScale = 1;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

}  // namespace

TextBlock LayoutText(FontAtlas& font, const std::vector<TextRun>& runs, const LayoutOptions& o) {
    TextBlock block;
    if (!font.loaded()) return block;
    const float scale = o.size / FontAtlas::kBasePixels;

    std::vector<Line> lines(1);
    auto advanceOf = [&](char32_t cp, const TextRun& r, char32_t prev) {
        const float s = scale * r.sizeScale;
        // A tab is as wide as four spaces: with a space advance of 5 it moves the pen by 20.
        float a = font.Get(cp == U'\t' ? U' ' : cp, r.bold).advance * s * (cp == U'\t' ? 4.0f : 1.0f);
        if (prev) a += font.Kerning(prev, cp, r.bold) * s;
        return a;
    };
    // Recomputes pen positions from zero after a split, because the first moved character was
    // kerned against a space that is now on another line.
    auto relayout = [&](Line& l) {
        float x = 0;
        char32_t prev = 0;
        for (Item& it : l.items) {
            it.advance = advanceOf(it.cp, *it.run, prev);
            it.x = x;
            x += it.advance;
            prev = it.cp;
        }
        l.width = x;
    };

    for (const TextRun& run : runs) {
        for (char32_t cp : run.text) {
            if (cp == U'\r') continue;
            if (cp == U'\n') {
                lines.emplace_back();
                continue;
            }
            Line& line = lines.back();
            const char32_t prev = line.items.empty() ? 0 : line.items.back().cp;
            Item it{cp, &run, line.width, advanceOf(cp, run, prev)};
            // A space never starts a wrap, so it may hang past the edge. The first character of a
            // line is accepted at any width, so a very narrow box gets one character per line
            // instead of empty lines.
            if (o.wrapWidth > 0 && !IsSpace(cp) && line.width + it.advance > o.wrapWidth &&
                !line.items.empty()) {
                // Move the word being written to a new line; a word wider than the line breaks
                // where it overflows.
                size_t cut = line.items.size();
                while (cut > 0 && !IsSpace(line.items[cut - 1].cp)) --cut;
                Line next;
                if (cut > 0) {
                    next.items.assign(line.items.begin() + static_cast<long>(cut), line.items.end());
                    line.items.resize(cut);
                    while (!line.items.empty() && IsSpace(line.items.back().cp)) line.items.pop_back();
                }
                relayout(line);
                relayout(next);
                // This may reallocate the vector and invalidate line, so the pending item is
                // placed through a fresh reference.
                lines.push_back(std::move(next));
                Line& nl = lines.back();
                it.x = nl.width;
                it.advance = advanceOf(cp, run, nl.items.empty() ? 0 : nl.items.back().cp);
                nl.items.push_back(it);
                nl.width += it.advance;
                continue;
            }
            line.items.push_back(it);
            line.width += it.advance;
        }
    }

    // Trailing spaces do not count toward alignment.
    for (Line& l : lines) {
        float w = l.width;
        for (size_t i = l.items.size(); i > 0 && IsSpace(l.items[i - 1].cp); --i) w = l.items[i - 1].x;
        l.width = w;
        for (const Item& it : l.items) l.sizeScale = std::max(l.sizeScale, it.run->sizeScale);
        block.width = std::max(block.width, w);
    }
    // One glyph wider than wrapWidth makes the box grow, so the alignment shifts below never turn
    // negative.
    const float boxWidth = o.wrapWidth > 0 ? std::max(o.wrapWidth, block.width) : block.width;

    float top = 0;
    for (const Line& l : lines) {
        const float lineH = font.lineHeight() * scale * l.sizeScale * o.lineSpacing;
        const float baseline = top - font.ascent() * scale * l.sizeScale;
        float shift = 0;
        if (o.align == HAlign::Center) shift = (boxWidth - l.width) * 0.5f;
        if (o.align == HAlign::Right) shift = boxWidth - l.width;
        for (const Item& it : l.items) {
            if (IsSpace(it.cp)) continue;
            const Glyph& g = font.Get(it.cp, it.run->bold);
            if (g.u1 <= g.u0) continue;
            const float s = scale * it.run->sizeScale;
            LaidGlyph lg;
            lg.min = {shift + it.x + g.x0 * s, baseline + g.y0 * s};
            lg.max = {shift + it.x + g.x1 * s, baseline + g.y1 * s};
            lg.uvMin = {g.u0, g.v0};
            lg.uvMax = {g.u1, g.v1};
            lg.color = it.run->color;
            lg.scale = s;
            block.glyphs.push_back(lg);
        }
        block.lineWidths.push_back(l.width);
        top -= lineH;
    }
    block.width = boxWidth;
    block.height = -top;
    if (!lines.empty()) {
        // The last line needs only its own height, not the spacing below it.
        const Line& last = lines.back();
        // With a line height of 10 and spacing 1.5, two lines come to 30, less 5, so 25.
        block.height -= font.lineHeight() * scale * last.sizeScale * (o.lineSpacing - 1);
    }
    return block;
}

}  // namespace Render

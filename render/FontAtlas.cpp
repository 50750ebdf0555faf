/*
 * Renders glyphs from TrueType faces into one square distance-field bitmap as they are asked for,
 * and remembers where each one landed. Load opens the faces and starts an empty atlas; Get answers
 * from the cache or runs Rasterise, which has Place find room, copies the bitmap in and marks the
 * atlas dirty for upload. Nothing is evicted, so once the space runs out a new glyph has only its
 * advance. Load has to succeed before Get, since a glyph asked for without a face is cached blank.
 */
#include "render/FontAtlas.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "vex/SourceDir.h"

namespace Render {

// The stbtt_fontinfo points into data instead of copying it, so the bytes must stay in place and
// unchanged while info is in use.
struct FontAtlas::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 1;
};

namespace {
bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !out.empty();
}
// The low bit holds the weight and the code point sits above it: 'A' (65) is 130 regular and 131
// bold.
uint64_t Key(char32_t cp, bool bold) {
    return (static_cast<uint64_t>(cp) << 1) | (bold ? 1u : 0u);
}
}  // namespace

FontAtlas::FontAtlas() : pixels_(static_cast<size_t>(kSize) * kSize, 0) {}
// Defined here because destroying the faces needs the complete Face type.
FontAtlas::~FontAtlas() = default;

bool FontAtlas::Load(const std::string& regularPath, const std::string& boldPath) {
    for (int i = 0; i < 2; ++i) {
        const std::string& path = i == 0 ? regularPath : boldPath;
        // The old face goes before the new file is read, so a failed regular file leaves loaded()
        // false even after an earlier success.
        faces_[i].reset();
        if (path.empty()) continue;
        auto face = std::make_unique<Face>();
        if (!ReadFile(path, face->data) ||
            !stbtt_InitFont(&face->info, face->data.data(),
                            stbtt_GetFontOffsetForIndex(face->data.data(), 0))) {
            if (i == 0) Engine::Log::Error("Font: cannot read " + path);
            continue;
        }
        face->scale = stbtt_ScaleForMappingEmToPixels(&face->info, kBasePixels);
        faces_[i] = std::move(face);
    }
    if (!faces_[0]) return false;
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&faces_[0]->info, &asc, &desc, &gap);
    const float s = faces_[0]->scale;
    ascent_ = static_cast<float>(asc) * s;
    // The font gives its descent as a negative number below the baseline, hence the sign change
    // here and the subtraction in the line height.
    descent_ = static_cast<float>(-desc) * s;
    lineHeight_ = static_cast<float>(asc - desc + gap) * s;
    // Cached glyphs hold coordinates into the old bitmap, so the cache, the pixels and the shelf
    // position are reset together.
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = 1;
    shelfH_ = 0;
    dirty_ = true;
    return true;
}

bool FontAtlas::LoadDefault() {
    namespace fs = std::filesystem;
    const std::string own = std::string(VEX_SOURCE_DIR) + "/assets/fonts/";
    if (fs::exists(own + "Game.ttf")) return Load(own + "Game.ttf", own + "Game-Bold.ttf");
    const std::string sys = "/usr/share/fonts/truetype/dejavu/";
    return Load(sys + "DejaVuSans.ttf", sys + "DejaVuSans-Bold.ttf");
}

// Asks one face only. Rasterise also tries the regular face for a bold glyph, so this can be false
// where Get still finds the character.
bool FontAtlas::Has(char32_t cp, bool bold) const {
    const Face* f = faces_[bold && faces_[1] ? 1 : 0].get();
    return f && stbtt_FindGlyphIndex(&f->info, static_cast<int>(cp)) != 0;
}

float FontAtlas::Kerning(char32_t a, char32_t b, bool bold) const {
    const Face* f = faces_[bold && faces_[1] ? 1 : 0].get();
    if (!f) return 0;
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&f->info, static_cast<int>(a), static_cast<int>(b))) *
           f->scale;
}

const Glyph& FontAtlas::Get(char32_t cp, bool bold) {
    // Without a bold face both weights share one cache entry, so a glyph does not take up space
    // twice.
    if (bold && !faces_[1]) bold = false;
    const uint64_t key = Key(cp, bold);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    // Blank and unplaced glyphs are cached too, so they are not rendered again. The reference
    // outlives later insertions, which do not move map elements, but not a successful Load.
    return glyphs_.emplace(key, Rasterise(cp, bold)).first->second;
}

// Fills rows from left to right with a one-pixel gap, each new row starting below the tallest
// glyph of the last. At shelfX_ 1000 a width of 30 would need 1031 of 1024 pixels, so it wraps.
// When no height is left, x and y stay untouched.
bool FontAtlas::Place(int w, int h, int& x, int& y) {
    if (shelfX_ + w + 1 > kSize) {
        shelfX_ = 1;
        shelfY_ += shelfH_ + 1;
        shelfH_ = 0;
    }
    if (shelfY_ + h + 1 > kSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

Glyph FontAtlas::Rasterise(char32_t cp, bool bold) {
    Glyph g;
    Face* f = faces_[bold ? 1 : 0].get();
    if (!f) return g;
    int index = stbtt_FindGlyphIndex(&f->info, static_cast<int>(cp));
    g.found = index != 0;
    // A code point the face lacks falls back to the regular face, then to its missing-glyph box.
    if (!g.found && bold && faces_[0]) {
        const int other = stbtt_FindGlyphIndex(&faces_[0]->info, static_cast<int>(cp));
        if (other != 0) {
            f = faces_[0].get();
            index = other;
            g.found = true;
        }
    }
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&f->info, index, &adv, &lsb);
    // Set before any early return below, so spaces and glyphs that found no room still move the
    // pen.
    g.advance = static_cast<float>(adv) * f->scale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The outline has the value 128 and each pixel outwards lowers it by 128 / 6, about 21.3, so
    // the field reaches 0 just at the edge of the padding.
    unsigned char* sdf = stbtt_GetGlyphSDF(&f->info, f->scale, index, kPadding, 128,
                                           128.0f / static_cast<float>(kPadding), &w, &h, &xoff, &yoff);
    if (!sdf) return g;  // blank glyph (space)
    int x = 0, y = 0;
    if (!Place(w, h, x, y)) {
        if (!fullWarned_) Engine::Log::Warning("Font atlas is full; some characters are not drawn");
        fullWarned_ = true;
        stbtt_FreeSDF(sdf, nullptr);
        return g;
    }
    // Copied row by row because an atlas row is kSize wide and the bitmap only w.
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels_[static_cast<size_t>(y + row) * kSize + static_cast<size_t>(x)], sdf + row * w,
                    static_cast<size_t>(w));
    stbtt_FreeSDF(sdf, nullptr);
    const float inv = 1.0f / static_cast<float>(kSize);
    g.u0 = static_cast<float>(x) * inv;
    g.v0 = static_cast<float>(y) * inv;
    g.u1 = static_cast<float>(x + w) * inv;
    g.v1 = static_cast<float>(y + h) * inv;
    g.x0 = static_cast<float>(xoff);
    g.x1 = static_cast<float>(xoff + w);
    // The bitmap's offsets run downwards from the baseline and the quad's upwards, so top and
    // bottom swap: yoff -30 with h 36 gives y0 = -6 and y1 = 30.
    g.y0 = static_cast<float>(-(yoff + h));
    g.y1 = static_cast<float>(-yoff);
    dirty_ = true;
    return g;
}

}  // namespace Render

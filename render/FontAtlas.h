#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Render {

// One rasterised glyph: where it sits in the atlas and how to place it, in pixels of the atlas's
// base size (the em height the glyphs were rendered at).
struct Glyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas texture coordinates, v down
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad relative to the pen on the baseline, y up
    float advance = 0;
    bool found = false;  // the face has this code point (else a fallback box was used)
};

// Signed-distance glyphs of the regular and bold faces in one single-channel atlas, rasterised
// on first use so any code point the game writes (icons included) can be drawn. The distance
// field keeps edges sharp from small labels up to big titles. CPU only: the GL side uploads
// `pixels()` whenever `dirty()`.
class FontAtlas {
public:
    static constexpr int kSize = 1024;
    static constexpr float kBasePixels = 42;  // glyph em height in atlas pixels
    static constexpr int kPadding = 6;        // distance field reach, pixels

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Loads the faces from TrueType files; false (with a log line) when the regular one is
    // missing. The bold file may be empty or missing: bold text then uses the regular face.
    bool Load(const std::string& regularPath, const std::string& boldPath);
    // The game's font: assets/fonts/ when the folder has it, else the system's DejaVu Sans.
    bool LoadDefault();
    bool loaded() const { return faces_[0] != nullptr; }

    const Glyph& Get(char32_t codePoint, bool bold);
    bool Has(char32_t codePoint, bool bold = false) const;
    float Kerning(char32_t a, char32_t b, bool bold) const;
    // Line metrics at the base size: ascent above the baseline, descent below (positive), and the
    // distance between baselines.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return lineHeight_; }

    const std::vector<uint8_t>& pixels() const { return pixels_; }
    bool dirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }
    size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Face;
    Glyph Rasterise(char32_t codePoint, bool bold);
    bool Place(int w, int h, int& x, int& y);

    std::unique_ptr<Face> faces_[2];
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::vector<uint8_t> pixels_;
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
    bool dirty_ = true;
    bool fullWarned_ = false;
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
};

}  // namespace Render

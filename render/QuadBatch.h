#pragma once
#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "render/Gl.h"
#include "render/Shader.h"

namespace Render {

// Shape modes of the quad shader.
enum class QuadMode { Solid = 0, Glyph = 1, RoundedRect = 2, Ellipse = 3, SoftDot = 4, Picture = 5 };

// One corner of a flat quad.
struct QuadVertex {
    Engine::Vec3 pos;
    Engine::Vec2 uv;
    Engine::Color color;
    Engine::Vec2 local;  // position in the shape's own units, relative to its centre
    Engine::Vec4 shape;  // half width, half height, radius or ring thickness, mode
    Engine::Vec4 extra;  // x: glyph edge (0.5 for the letter, less for a rim)
};

// Collects flat quads and draws them in as few calls as it can, in the order given (the caller
// sorts). One shader covers rounded panels, circles, rings, glyphs, dots and strips.
class QuadBatch {
public:
    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    bool Init();
    // Starts drawing with a view-projection and the glyph atlas texture.
    void Begin(const Engine::Mat4& viewProj, GLuint atlas);
    // The picture atlas (RGBA) sampled by Picture quads; 0 draws them as plain colour.
    void SetPictures(GLuint pictures) { pictures_ = pictures; }
    GLuint pictures() const { return pictures_; }
    // Corners in order bottom-left, bottom-right, top-right, top-left.
    void Add(const QuadVertex (&corners)[4]);
    void Flush();
    void End() { Flush(); }
    int drawCalls() const { return drawCalls_; }
    // Quads added since the last draw call (four corners each).
    const std::vector<QuadVertex>& pending() const { return vertices_; }
    // Drops them without drawing (tests of what would be drawn).
    void Discard() { vertices_.clear(); }
    // Runs before each draw call (the renderer uploads glyphs rasterised while painting).
    std::function<void()> beforeFlush;
    void ResetStats() { drawCalls_ = 0; }

private:
    static constexpr int kMaxQuads = 8192;
    Shader shader_;
    GLuint vbo_ = 0, ibo_ = 0;
    std::vector<QuadVertex> vertices_;
    Engine::Mat4 viewProj_{1};
    GLuint atlas_ = 0;
    GLuint pictures_ = 0;
    int drawCalls_ = 0;
};

}  // namespace Render

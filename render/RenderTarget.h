#pragma once
#include "render/FrameImage.h"
#include "render/Gl.h"

namespace Render {

// An off-screen colour and depth buffer to draw into and read back (screenshots, tests).
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)creates it at this size; false when the driver refuses.
    bool Create(int width, int height);
    void Bind() const;
    static void BindDefault();
    // The pixels of the currently bound target, rows top first.
    static FrameImage Read(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace Render

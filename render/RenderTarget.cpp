/*
 * Keeps a framebuffer with a byte colour texture and a 16-bit depth buffer, for drawing off screen
 * and reading the result. Create leaves the new framebuffer bound on success, and Bind and
 * BindDefault switch between it and framebuffer 0. Read is static and takes its pixels from
 * whatever framebuffer is bound, so the target has to be bound and drawn first.
 */
#include "render/RenderTarget.h"

#include <cstring>

#include "engine/base/Log.h"

namespace Render {

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second call do nothing, which matters because Create starts with this
    // and the destructor runs it again.
    fbo_ = color_ = depth_ = 0;
}

bool RenderTarget::Create(int width, int height) {
    Release();
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // RGBA4/RGB565 are the only colour formats GLES2 promises for renderbuffers, too coarse for
    // a picture; a texture of bytes is always allowed.
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Engine::Log::Error("Off-screen target is incomplete (" + std::to_string(status) + ")");
        // Otherwise later drawing would go to a framebuffer that can't accept it.
        BindDefault();
        return false;
    }
    return CheckGl("RenderTarget::Create");
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void RenderTarget::BindDefault() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

FrameImage RenderTarget::Read(int width, int height) {
    FrameImage img;
    img.width = width;
    img.height = height;
    img.rgba.resize(static_cast<size_t>(width) * height * 4);
    // Rows in the vector are packed tightly. With an alignment of 8, a row of 3 pixels would take
    // 16 bytes instead of 12 and the read would run past the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    // GL reads bottom row first; pictures are stored top first.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, and the middle
    // row stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = &img.rgba[static_cast<size_t>(y) * row];
        uint8_t* b = &img.rgba[static_cast<size_t>(height - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    // The picture is opaque whatever the blending left in alpha.
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    return img;
}

}  // namespace Render

/*
 * Owns the font, batch, painter and passes, and runs them for each frame: scene first, then
 * widgets, then overlays, so that later ones cover earlier ones. The passes share one batch and
 * one glyph texture. Glyphs rasterised while painting reach that texture through the batch's hook
 * just before the draw that needs them. Render relies on a successful Init, which creates the
 * widget and overlay passes.
 */
#include "render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "render/GameColumn.h"
#include "render/OverlayPass.h"
#include "render/Viewport.h"
#include "render/WidgetPass.h"

namespace Render {

// The painter keeps references to both members, so they have to stay declared before it in the
// class.
Renderer::Renderer() : painter_(batch_, font_) {}

Renderer::~Renderer() {
    if (atlasTexture_) glDeleteTextures(1, &atlasTexture_);
}

bool Renderer::Init() {
    if (!font_.LoadDefault()) Engine::Log::Warning("No font found: texts are not drawn");
    // Only these two are fatal; a missing font or picture atlas just costs texts or pictures.
    if (!batch_.Init() || !scene_.Init()) return false;
    if (!pictures_.Init())
        Engine::Log::Warning("The picture atlas cannot be made: pictures show as plain panels");
    batch_.SetPictures(pictures_.texture());
    widgets_ = std::make_unique<WidgetPass>();
    overlay_ = std::make_unique<OverlayPass>();
    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Each texel is a single byte, so rows need not end on GL's default 4-byte boundary.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, FontAtlas::kSize, FontAtlas::kSize, 0, GL_ALPHA,
                 GL_UNSIGNED_BYTE, font_.pixels().data());
    font_.ClearDirty();
    batch_.beforeFlush = [this] { UploadAtlas(); };
    return CheckGl("Renderer::Init");
}

void Renderer::UploadAtlas() {
    if (!font_.dirty()) return;
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, FontAtlas::kSize, FontAtlas::kSize, GL_ALPHA, GL_UNSIGNED_BYTE,
                    font_.pixels().data());
    font_.ClearDirty();
}

void Renderer::Render(Engine::World& world, int width, int height) {
    // Runs before the counter is reset, so batch draws made here don't count toward the frame.
    pictures_.Update(scene_.models(), batch_, painter_, atlasTexture_);
    batch_.ResetStats();
    // The game draws in its portrait column; the rest of a wider window is bars.
    const GameColumn column = GameColumn::Fit(width, height);
    if (!column.FillsWindow(width, height)) {
        // glClear ignores the viewport but obeys the scissor, so the scissor has to be off for the
        // bars to be cleared.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, width, height);
        glClearColor(0.05f, 0.06f, 0.09f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The scene's own clear stays inside the column.
        glEnable(GL_SCISSOR_TEST);
        glScissor(column.x, column.y, column.width, column.height);
    }
    Viewport::SetOrigin(column.x, column.y);
    scene_.Draw(world, column.width, column.height, painter_, batch_, atlasTexture_);
    widgets_->Draw(world, column.width, column.height, painter_, batch_, atlasTexture_);
    overlay_->Draw(column.width, column.height, painter_, batch_, atlasTexture_);
    glDisable(GL_SCISSOR_TEST);
    // Restores the full-window origin for whatever draws after this frame.
    Viewport::SetOrigin(0, 0);
    drawCalls_ = batch_.drawCalls() + scene_.drawCalls();
    CheckGl("Renderer::Render");
}

}  // namespace Render

/*
 * Paints the PictureBook's recipes into one texture through a framebuffer of its own, which Init
 * must have made first. Update compares the book's version with the last one painted and, when it
 * differs, runs PaintCell over the whole grid, where badge, figure and symbol go down in that
 * order. Quads and models use separate batches, so each layer is flushed before the GL state
 * changes for the next. The framebuffer bound before is put back afterwards, but Init and Update
 * leave the viewport changed.
 */
#include "render/PictureAtlas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/visual/ModelLibrary.h"
#include "engine/visual/PictureBook.h"
#include "render/RenderTarget.h"
#include "render/RichText.h"
#include "render/TextLayout.h"

namespace Render {

using Engine::PictureBook;

namespace {
constexpr int kSize = PictureBook::kGrid * PictureBook::kCellPixels;
constexpr float kCell = static_cast<float>(PictureBook::kCellPixels);
}  // namespace

PictureAtlas::~PictureAtlas() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (texture_) glDeleteTextures(1, &texture_);
}

bool PictureAtlas::Init() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Linear filtering without mipmaps: the default minifying filter expects a mipmap chain, and
    // with only level 0 the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // This reserves storage with undefined contents, so the clear below is what makes unpainted
    // cells transparent.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, kSize, kSize);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glViewport(0, 0, kSize, kSize);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return CheckGl("PictureAtlas::Init") && complete;
}

FrameImage PictureAtlas::Read() const {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    FrameImage image = RenderTarget::Read(kSize, kSize);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return image;
}

void PictureAtlas::Update(ModelBatch& models, QuadBatch& batch, QuadPainter& painter, GLuint fontAtlas) {
    const int version = PictureBook::version();
    if (version == paintedVersion_ || !fbo_) return;
    // Only the version is compared, so one changed recipe repaints every cell that has a recipe.
    paintedVersion_ = version;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // glClear ignores the viewport but obeys the scissor, so without this test clearing one cell
    // would wipe the whole atlas.
    glEnable(GL_SCISSOR_TEST);
    // The cells are painted into the atlas's own texture: sampling it at the same time is a
    // feedback loop, which WebGL refuses outright (and desktop GL leaves undefined).
    const GLuint pictures = batch.pictures();
    batch.SetPictures(0);
    for (int cell = 0; cell < PictureBook::kGrid * PictureBook::kGrid; ++cell)
        PaintCell(cell, models, batch, painter, fontAtlas);
    batch.Flush();
    batch.SetPictures(pictures);
    glDisable(GL_SCISSOR_TEST);
    // PaintCell sets a separate blend for alpha; this puts the plain one back for what draws next.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    CheckGl("PictureAtlas::Update");
}

void PictureAtlas::PaintCell(int cell, ModelBatch& models, QuadBatch& batch, QuadPainter& painter,
                             GLuint fontAtlas) {
    const Engine::PictureRecipe* recipe = PictureBook::RecipeOfCell(cell);
    // A cell without a recipe is skipped, not cleared, so it keeps the pixels it had.
    if (!recipe) return;
    const Engine::PictureRecipe r = *recipe;
    const int x = (cell % PictureBook::kGrid) * PictureBook::kCellPixels;
    const int y = (cell / PictureBook::kGrid) * PictureBook::kCellPixels;
    // A large picture is painted over its whole block, in the same units as a cell.
    const int pixels = PictureBook::kCellPixels * std::max(r.span, 1);
    glViewport(x, y, pixels, pixels);
    glScissor(x, y, pixels, pixels);
    glClearColor(0, 0, 0, 0);
    // A depth clear writes nothing while the depth mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const Engine::Mat4 flat = glm::ortho(0.0f, kCell, 0.0f, kCell, -1.0f, 1.0f);
    const Engine::Mat4 identity(1);

    // The badge: a rounded plate with a lighter middle and a thin light rim.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha adds up as coverage: a half-transparent quad over an empty cell leaves alpha 0.5,
    // where the plain blend would leave 0.5 × 0.5 = 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (r.badge) {
        batch.Begin(flat, fontAtlas);
        // The insets of 2 and 8 leave a rim 6 units wide, and the radii 23 and 17 differ by the
        // same 6, so the corners stay concentric.
        painter.Rect(identity, {2, 2}, {kCell - 2, kCell - 2}, r.rim, QuadMode::RoundedRect, 23);
        painter.Rect(identity, {8, 8}, {kCell - 8, kCell - 8}, r.back, QuadMode::RoundedRect, 17);
        painter.Rect(identity, {14, 18}, {kCell - 14, kCell - 10}, r.glow, QuadMode::Ellipse, 0);
        batch.Flush();
    }

    // The figure, framed by its bounding sphere, seen slightly from above.
    if (const Engine::ModelDesc* desc = r.model.empty() ? nullptr : Engine::ModelLibrary::Find(r.model)) {
        Engine::MeshRenderer figure;
        figure.model = r.model;
        figure.modelTier = r.tier;
        figure.modelAccent = r.accent;
        if (const ModelMesh* mesh = models.MeshOf(figure); mesh && mesh->radius > 0) {
            // Framed by its bounding box: the larger of its height and width fills the cell.
            const float fov = 30.0f * Engine::kDeg2Rad;
            const Engine::Vec3 half = (mesh->hi - mesh->lo) * 0.5f;
            const float fit = std::max(half.y, std::max(half.x, half.z)) * 1.08f / std::max(r.zoom, 0.1f);
            // Far enough for fit to fill half of the 30 degree view, plus the half depth so that
            // the near side fits too. Half extents of 0.5, 1 and 0.5 at zoom 1 give fit = 1.08 and
            // distance = 1.08 / 0.268 + 0.5, about 4.53.
            const float distance = fit / std::tan(fov * 0.5f) + std::max(half.x, half.z);
            const Engine::Mat4 proj = glm::perspectiveLH_NO(fov, 1.0f, 0.05f, distance * 4);
            // The camera at the origin looking along +z, a little from above; the figure in
            // front of it, turned to face the camera.
            const float pitch = 10.0f * Engine::kDeg2Rad;
            const Engine::Mat4 view = glm::rotate(Engine::Mat4(1), -pitch, {1, 0, 0});
            // The view turns by the pitch and this point drops by the same angle, so it lands on
            // the view axis at exactly distance, seen from 10 degrees above.
            const Engine::Vec3 ahead(0, -std::sin(pitch) * distance, std::cos(pitch) * distance);
            Engine::Mat4 world =
                glm::translate(Engine::Mat4(1), ahead + Engine::Vec3(r.shift.x, r.shift.y, 0) * fit * 2.0f);
            // These steps act on the mesh in reverse order: its centre moves to the origin, then
            // comes yaw, with 180 degrees to face the camera, then roll, which therefore tilts the
            // turned figure, and last the placing in front of the camera.
            world = glm::rotate(world, r.roll * Engine::kDeg2Rad, {0, 0, 1});
            world = glm::rotate(world, (180.0f + r.yaw) * Engine::kDeg2Rad, {0, 1, 0});
            world = glm::translate(world, -mesh->centre);
            Shader& s = models.shader();
            s.Use();
            const Engine::Mat4 viewProj = proj * view;
            glUniformMatrix4fv(s.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
            const Engine::Vec3 toLight = glm::normalize(Engine::Vec3(0.4f, 0.8f, -0.6f));
            glUniform3f(s.Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
            glUniform3f(s.Uniform("uLightColor"), 0.75f, 0.75f, 0.72f);
            glUniform3f(s.Uniform("uAmbient"), 0.5f, 0.5f, 0.55f);
            // The view matrix only rotates, so the camera stays at the origin.
            glUniform3f(s.Uniform("uCameraPos"), 0, 0, 0);
            glUniform4f(s.Uniform("uFog"), 0, 0, 0, 0);
            glUniform2f(s.Uniform("uFogRange"), 1, 2);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDisable(GL_BLEND);
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            models.Add(figure, world);
            models.Flush();
            glDisable(GL_CULL_FACE);
            glDisable(GL_DEPTH_TEST);
            glEnable(GL_BLEND);
        }
        (void)desc;
    }

    // The symbol, outlined so it reads over the figure.
    if (!r.symbol.empty()) {
        batch.Begin(flat, fontAtlas);
        LayoutOptions o;
        o.size = r.symbolSize * kCell;
        o.align = HAlign::Center;
        const auto runs = ParseRichText(r.symbol, r.symbolColor, true);
        TextBlock block = LayoutText(painter.font(), runs, o);
        // A wide sign ("+10", "×2") is set smaller so it stays inside the badge.
        const float room = kCell * 0.8f;
        if (block.width > room) {
            // Width follows size, so a block 1.2 cells wide against 0.8 of room is set at two
            // thirds of its size and then measured again.
            o.size *= room / block.width;
            block = LayoutText(painter.font(), runs, o);
        }
        const Engine::Mat4 at = glm::translate(identity, {r.symbolAt.x * kCell, r.symbolAt.y * kCell, 0});
        // symbolAt is a fraction of the cell; starting half a block to the left of it and above it
        // puts the block's centre there.
        painter.Text(at, block, {-block.width * 0.5f, block.height * 0.5f}, {1, 1, 1, 1},
                     {0.05f, 0.07f, 0.12f, 1});
        batch.Flush();
    }
}

}  // namespace Render

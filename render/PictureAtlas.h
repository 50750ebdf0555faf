#pragma once
// The picture atlas: one RGBA texture holding every picture of the PictureBook, each painted in
// its cell from its recipe — a badge, a figure from the model library lit from the front, and a
// symbol — the first time it is needed and again whenever the book changes.
#include "render/FrameImage.h"
#include "render/Gl.h"
#include "render/ModelBatch.h"
#include "render/QuadBatch.h"
#include "render/QuadPainter.h"

namespace Render {

class PictureAtlas {
public:
    PictureAtlas() = default;
    ~PictureAtlas();
    PictureAtlas(const PictureAtlas&) = delete;
    PictureAtlas& operator=(const PictureAtlas&) = delete;

    bool Init();
    GLuint texture() const { return texture_; }
    // The whole atlas as painted, rows top first (for looking at every picture at once).
    FrameImage Read() const;
    // Paints what the book added or changed since the last call. Leaves the framebuffer that
    // was bound bound again; the caller sets its own viewport afterwards.
    void Update(ModelBatch& models, QuadBatch& batch, QuadPainter& painter, GLuint fontAtlas);

private:
    void PaintCell(int cell, ModelBatch& models, QuadBatch& batch, QuadPainter& painter, GLuint fontAtlas);

    GLuint texture_ = 0, fbo_ = 0, depth_ = 0;
    int paintedVersion_ = -1;
};

}  // namespace Render

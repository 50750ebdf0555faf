#pragma once
#include "render/QuadBatch.h"
#include "render/QuadPainter.h"

namespace Render {

// The platform's own pictures over everything: the full-screen ad placeholder with its buttons,
// the medium-rectangle ad and the toast.
class OverlayPass {
public:
    void Draw(int width, int height, QuadPainter& painter, QuadBatch& batch, GLuint atlas);
};

}  // namespace Render

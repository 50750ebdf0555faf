#pragma once
#include <memory>

#include "render/FontAtlas.h"
#include "render/Gl.h"
#include "render/PictureAtlas.h"
#include "render/QuadBatch.h"
#include "render/QuadPainter.h"
#include "render/ScenePass.h"

namespace Engine {
class World;
}

namespace Render {

class WidgetPass;
class OverlayPass;

// Draws one frame of a world into the current GL target: the cameras' view, the widget canvases
// on top, then the platform's overlays (ad placeholder, medium-rectangle ad, toast). Reads the
// world; never changes it. Needs a current GLES2 context from Init on.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool Init();
    void Render(Engine::World& world, int width, int height);

    FontAtlas& font() { return font_; }
    const PictureAtlas& pictures() const { return pictures_; }
    int lastDrawCalls() const { return drawCalls_; }

private:
    void UploadAtlas();

    FontAtlas font_;
    QuadBatch batch_;
    QuadPainter painter_;
    ScenePass scene_;
    PictureAtlas pictures_;
    std::unique_ptr<WidgetPass> widgets_;
    std::unique_ptr<OverlayPass> overlay_;
    GLuint atlasTexture_ = 0;
    int drawCalls_ = 0;
};

}  // namespace Render

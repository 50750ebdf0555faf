#pragma once
#include "engine/base/Math.h"
#include "render/MeshCache.h"
#include "render/ModelBatch.h"
#include "render/QuadBatch.h"
#include "render/QuadPainter.h"
#include "render/Shader.h"

namespace Engine {
class Camera;
class World;
}  // namespace Engine

namespace Render {

// Draws what the world's cameras see: the sky, lit opaque primitives, then everything
// see-through (transparent primitives, sprites, world texts, particles, lines, trails) from far
// to near within each sorting order.
class ScenePass {
public:
    bool Init();
    // Draws every camera of the world into the current target of width × height pixels. False
    // when there was no camera (the target is then only cleared to the sky).
    bool Draw(Engine::World& world, int width, int height, QuadPainter& painter, QuadBatch& batch,
              GLuint atlas);
    // GL draw calls of the last Draw outside the quad batch (sky, lit shapes).
    int drawCalls() const { return drawCalls_ + models_.drawCalls(); }
    ModelBatch& models() { return models_; }

private:
    void DrawSky(const Engine::Camera& cam, Engine::World& world);
    void DrawCamera(const Engine::Camera& cam, Engine::World& world, QuadPainter& painter, QuadBatch& batch,
                    GLuint atlas, int height);

    Shader lit_;
    Shader sky_;
    MeshCache meshes_;
    ModelBatch models_;
    GLuint skyVbo_ = 0;
    int drawCalls_ = 0;
};

}  // namespace Render

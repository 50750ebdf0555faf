#pragma once
#include "engine/base/Math.h"
#include "render/MeshCache.h"
#include "render/QuadPainter.h"
#include "render/Shader.h"

namespace Engine {
class Camera;
class MeshRenderer;
class Visual;
}  // namespace Engine

namespace Render {

// The camera's axes in the world, for things that face it.
struct ViewAxes {
    Engine::Vec3 right, up, forward, eye;
    Engine::Quat rotation;
};
ViewAxes AxesOf(const Engine::Camera& cam);

// Object matrix × the renderer's own offset and scale of its shape.
Engine::Mat4 MeshMatrix(const Engine::MeshRenderer& mr);
// One lit primitive with the lit shader already in use and its frame uniforms set.
void DrawMesh(Shader& lit, const MeshCache& meshes, const Engine::MeshRenderer& mr,
              const Engine::Mat4& model);
// Quads of a sprite, world text, particle burst, line or trail.
void PaintSeeThrough(QuadPainter& painter, Engine::Visual& visual, const ViewAxes& axes);

}  // namespace Render

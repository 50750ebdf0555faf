#pragma once
#include <array>

#include "engine/visual/MeshRenderer.h"
#include "render/Gl.h"

namespace Render {

// GPU buffers of the primitives, built once per context. Vertex layout: position then normal,
// three floats each, in attribute slots 0 and 1.
class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    void Build();
    // Binds the shape's buffers and attributes; returns its index count.
    GLsizei Bind(Engine::PrimitiveType type) const;

private:
    struct Gpu {
        GLuint vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    std::array<Gpu, 6> meshes_{};
};

}  // namespace Render

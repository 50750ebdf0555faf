/*
 * Uploads the six primitive shapes into GPU buffers and binds them for drawing. Build must run
 * with a current GL context before Bind, whose returned count is what the caller passes to its
 * indexed draw. The buffers are deleted with the cache, so the context must still be current then.
 */
#include "render/MeshCache.h"

#include <vector>

#include "render/PrimitiveMesh.h"

namespace Render {

MeshCache::~MeshCache() {
    for (Gpu& g : meshes_) {
        // Names stay 0 until Build, so a cache that was never built makes no GL calls here.
        if (g.vbo) glDeleteBuffers(1, &g.vbo);
        if (g.ibo) glDeleteBuffers(1, &g.ibo);
    }
}

void MeshCache::Build() {
    for (int t = 0; t < 6; ++t) {
        const MeshData m = BuildPrimitive(static_cast<Engine::PrimitiveType>(t));
        std::vector<float> interleaved;
        interleaved.reserve(m.positions.size() * 6);
        for (size_t i = 0; i < m.positions.size(); ++i) {
            for (int k = 0; k < 3; ++k) interleaved.push_back(m.positions[i][k]);
            for (int k = 0; k < 3; ++k) interleaved.push_back(m.normals[i][k]);
        }
        Gpu& g = meshes_[static_cast<size_t>(t)];
        glGenBuffers(1, &g.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                     interleaved.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &g.ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint16_t)),
                     m.indices.data(), GL_STATIC_DRAW);
        g.count = static_cast<GLsizei>(m.indices.size());
    }
    CheckGl("MeshCache::Build");
}

GLsizei MeshCache::Bind(Engine::PrimitiveType type) const {
    const Gpu& g = meshes_[static_cast<size_t>(type)];
    // The buffer must be bound before the pointers are set, because glVertexAttribPointer records
    // the array buffer bound at that moment. Stride is 24 bytes, with the normal 12 bytes in.
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    return g.count;
}

}  // namespace Render

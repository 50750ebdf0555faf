/*
 * Gathers quad corners in one vector and sends them to GL as a single indexed draw. Init builds
 * the shader and a fixed index buffer, Begin sets the matrix and glyph atlas, Add appends corners,
 * and Flush uploads and draws them. Matrix and textures are read at flush time, so Begin flushes
 * before it changes them, while a picture texture set in between also applies to quads already
 * waiting.
 */
#include "render/QuadBatch.h"

#include <cstddef>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>

#include "render/ShaderSources.h"

namespace Render {

QuadBatch::~QuadBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

bool QuadBatch::Init() {
    if (!shader_.Build("quad", ShaderSources::kQuadVertex, ShaderSources::kQuadFragment,
                       {"aPos", "aUv", "aColor", "aLocal", "aShape", "aExtra"}))
        return false;
    std::vector<uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (int q = 0; q < kMaxQuads; ++q) {
        // Quad 1 starts at corner 4 and gets the indices 4, 5, 6, 4, 6, 7. The highest index is
        // 8192 * 4 - 1 = 32767; a limit above 16384 quads would no longer fit 16 bits.
        const auto b = static_cast<uint16_t>(q * 4);
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(b + i));
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vbo_);
    vertices_.reserve(1024);
    return CheckGl("QuadBatch::Init");
}

void QuadBatch::Begin(const Engine::Mat4& viewProj, GLuint atlas) {
    Flush();
    viewProj_ = viewProj;
    atlas_ = atlas;
}

void QuadBatch::Add(const QuadVertex (&corners)[4]) {
    if (vertices_.size() + 4 > static_cast<size_t>(kMaxQuads) * 4) Flush();
    vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    // Has to run before the texture binds below, because the hook may bind a texture of its own to
    // upload new glyphs.
    if (beforeFlush) beforeFlush();
    shader_.Use();
    glUniformMatrix4fv(shader_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glUniform1i(shader_.Uniform("uAtlas"), 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, pictures_);
    glUniform1i(shader_.Uniform("uPictures"), 1);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(QuadVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const GLsizei stride = sizeof(QuadVertex);
    struct Attr {
        GLint size;
        size_t offset;
    };
    const Attr attrs[] = {{3, offsetof(QuadVertex, pos)},   {2, offsetof(QuadVertex, uv)},
                          {4, offsetof(QuadVertex, color)}, {2, offsetof(QuadVertex, local)},
                          {4, offsetof(QuadVertex, shape)}, {4, offsetof(QuadVertex, extra)}};
    // Slots 0 to 5 follow the order of the attribute names given to the shader in Init, so the two
    // lists change together.
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attrs[i].size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(attrs[i].offset));
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    // Keeps a later draw that uses fewer attributes from fetching out of this buffer; slots 0 and
    // 1 stay enabled.
    for (GLuint i = 2; i < 6; ++i) glDisableVertexAttribArray(i);
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace Render

/*
 * Collects posed figures in one CPU vertex stream and draws them together. Add finds or builds the
 * figure's cached mesh, appends its posed vertices and calls Flush when 16-bit indices would run
 * out. Since Add may draw, the shader's uniforms must be set before the first Add, and a last
 * Flush is needed to draw what is still queued.
 */
#include "render/ModelBatch.h"

#include <cstddef>
#include <cstdio>

#include "render/ShaderSources.h"

namespace Render {

namespace {
// Accents that agree to three decimals share one cached mesh. The tint is not part of the key
// because it is applied at posing time.
std::string KeyOf(const Engine::MeshRenderer& mr, int detail) {
    char accent[64];
    std::snprintf(accent, sizeof accent, "|%d|%d|%.3f,%.3f,%.3f", mr.modelTier, detail, mr.modelAccent.r,
                  mr.modelAccent.g, mr.modelAccent.b);
    return mr.model + accent;
}
}  // namespace

ModelBatch::~ModelBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

bool ModelBatch::Init() {
    // The names follow the order of the attribute slots 0 to 3 that Flush fills.
    if (!shader_.Build("model", ShaderSources::kModelVertex, ShaderSources::kModelFragment,
                       {"aPos", "aNormal", "aColor", "aExtra"}))
        return false;
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    vertices_.reserve(65536);
    indices_.reserve(65536 * 2);
    return CheckGl("ModelBatch::Init");
}

int ModelBatch::DetailFor(float pixels) {
    return pixels >= 70 ? 0 : pixels >= 28 ? 1 : 2;
}

// The pointer stays good while other meshes are added, as unordered_map does not move its
// elements. An unknown model is not cached, so it is looked up again on the next call.
const ModelMesh* ModelBatch::MeshOf(const Engine::MeshRenderer& mr, int detail) {
    const std::string key = KeyOf(mr, detail);
    auto it = meshes_.find(key);
    if (it == meshes_.end()) {
        const Engine::ModelDesc* desc = Engine::ModelLibrary::Find(mr.model);
        if (!desc) return nullptr;
        it = meshes_.emplace(key, BuildModelMesh(*desc, mr.modelTier, mr.modelAccent, detail)).first;
    }
    return &it->second;
}

void ModelBatch::Add(const Engine::MeshRenderer& mr, const Engine::Mat4& world, int detail) {
    const ModelMesh* mesh = MeshOf(mr, detail);
    if (!mesh || mesh->positions.empty()) return;
    // BuildModelMesh stops at 60000 vertices, so a single figure fits into an emptied stream.
    if (vertices_.size() + mesh->positions.size() > 65535) Flush();
    ModelLook look;
    look.tint = mr.material.color;
    look.emission = mr.material.emission;
    look.shininess = mr.material.shininess;
    AppendPosed(*mesh, mr.pose, world, look, vertices_, indices_);
}

void ModelBatch::Flush() {
    if (indices_.empty()) return;
    shader_.Use();
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(ModelVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint16_t)),
                 indices_.data(), GL_STREAM_DRAW);
    const GLsizei stride = sizeof(ModelVertex);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ModelVertex, pos)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ModelVertex, normal)));
    // GL_TRUE maps the bytes 0–255 to 0–1 in the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(ModelVertex, color)));
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(ModelVertex, extra)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    // MeshCache::Bind sets up slots 0 and 1 alone; if 2 and 3 stayed enabled, later draws would
    // still fetch from this buffer.
    glDisableVertexAttribArray(2);
    glDisableVertexAttribArray(3);
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace Render

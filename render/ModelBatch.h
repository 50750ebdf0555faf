#pragma once
// Draws figures (mesh renderers with a model) in as few calls as the 16-bit index limit allows:
// every figure of every kind is posed on the CPU into one stream of coloured vertices, so the
// call count grows with the vertices drawn, not with the number of units or kinds. Works on
// plain GLES2 / WebGL 1 without the instancing extension.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/visual/MeshRenderer.h"
#include "render/Gl.h"
#include "render/ModelMesh.h"
#include "render/Shader.h"

namespace Render {

class ModelBatch {
public:
    ModelBatch() = default;
    ~ModelBatch();
    ModelBatch(const ModelBatch&) = delete;
    ModelBatch& operator=(const ModelBatch&) = delete;

    bool Init();
    // The shader, for the frame's light and camera uniforms (set by the scene pass).
    Shader& shader() { return shader_; }
    // The merged mesh of a renderer's model, tier and accent (built on first use); null for a
    // model that is not registered.
    const ModelMesh* MeshOf(const Engine::MeshRenderer& mr, int detail = 0);
    // Queues one figure under its world matrix at a level of detail; draws when the stream is full.
    void Add(const Engine::MeshRenderer& mr, const Engine::Mat4& world, int detail = 0);
    // The level of detail for a figure `pixels` tall on screen.
    static int DetailFor(float pixels);
    void Flush();
    int drawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

private:
    Shader shader_;
    GLuint vbo_ = 0, ibo_ = 0;
    std::vector<ModelVertex> vertices_;
    std::vector<uint16_t> indices_;
    std::unordered_map<std::string, ModelMesh> meshes_;
    int drawCalls_ = 0;
};

}  // namespace Render

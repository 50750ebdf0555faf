/*
 * Renders a world frame camera by camera on top of one shared sky. Init must succeed before Draw,
 * which clears the target, paints the sky for the first camera and hands each camera to
 * DrawCamera. There the opaque primitives go out at once, opaque figures are gathered and flushed
 * together, and everything see-through lands in one list that is sorted and then blended over the
 * result. The steps lean on GL state left by earlier ones (program in use, depth writes, face
 * culling), so moving a step means checking that state.
 */
#include "render/ScenePass.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/visual/LineRenderer.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleBurst.h"
#include "engine/visual/RenderSettings.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextMesh.h"
#include "engine/visual/TrailRenderer.h"
#include "engine/visual/VisualRegistry.h"
#include "render/SceneDrawing.h"
#include "render/ShaderSources.h"
#include "render/Viewport.h"

namespace Render {

using namespace Engine;

// Stops at the first program that fails, leaving the later resources unbuilt. The final CheckGl
// drains the whole GL error state, so an error raised before Init and not yet read also makes it
// return false.
bool ScenePass::Init() {
    if (!lit_.Build("lit", ShaderSources::kLitVertex, ShaderSources::kLitFragment, {"aPos", "aNormal"}))
        return false;
    // The list order fixes the slots: aPos is 0 and aDir is 1, the numbers DrawSky passes to
    // glVertexAttribPointer.
    if (!sky_.Build("sky", ShaderSources::kSkyVertex, ShaderSources::kSkyFragment, {"aPos", "aDir"}))
        return false;
    if (!models_.Init()) return false;
    meshes_.Build();
    glGenBuffers(1, &skyVbo_);
    return CheckGl("ScenePass::Init");
}

bool ScenePass::Draw(World& world, int width, int height, QuadPainter& painter, QuadBatch& batch,
                     GLuint atlas) {
    // Both counters restart here because drawCalls() adds them: this one counts the sky and
    // primitives, the one in models_ its own flushes.
    drawCalls_ = 0;
    models_.ResetStats();
    Viewport::Apply(width, height);
    const RenderSettings& rs = RenderSettings::Of(world);
    const Color h = rs.sky.horizon;
    glClearColor(h.r, h.g, h.b, 1);
    // glClear obeys the depth mask, so depth writes must be on or the old depth values would
    // survive.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const std::vector<Camera*> cams = Camera::allCameras();
    bool first = true;
    for (Camera* cam : cams) {
        // Later cameras keep the colours already drawn but start with fresh depth, so their shapes
        // land over the earlier picture instead of being hidden by it.
        if (!first) glClear(GL_DEPTH_BUFFER_BIT);
        // Only the first camera paints a sky; a second one would cover the first camera's picture.
        if (first) DrawSky(*cam, world);
        first = false;
        DrawCamera(*cam, world, painter, batch, atlas, height);
    }
    return !cams.empty();
}

void ScenePass::DrawSky(const Camera& cam, World& world) {
    const Sky& s = RenderSettings::Of(world).sky;
    // World directions through the four screen corners, so the horizon follows the camera's pitch.
    const Mat4 inv = glm::inverse(cam.viewProjectionMatrix());
    const Vec2 ndc[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    float data[4 * 5];
    for (int i = 0; i < 4; ++i) {
        // Each corner is taken back to the world on the near and the far plane. The divide by w
        // undoes the perspective; the difference is the ray through that corner, and it also works
        // for an orthographic camera, where the four rays are parallel.
        Vec4 nearP = inv * Vec4(ndc[i], -1, 1), farP = inv * Vec4(ndc[i], 1, 1);
        // Left at its full length on purpose: unnormalised rays blend linearly across the screen,
        // and the fragment shader normalises them per pixel.
        const Vec3 dir = Vec3(farP) / farP.w - Vec3(nearP) / nearP.w;
        data[i * 5 + 0] = ndc[i].x;
        data[i * 5 + 1] = ndc[i].y;
        data[i * 5 + 2] = dir.x;
        data[i * 5 + 3] = dir.y;
        data[i * 5 + 4] = dir.z;
    }
    // With the depth test off GL writes no depth either, so the sky can't hide anything drawn
    // after it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    glUniform3f(sky_.Uniform("uTop"), s.top.r, s.top.g, s.top.b);
    glUniform3f(sky_.Uniform("uHorizon"), s.horizon.r, s.horizon.g, s.horizon.b);
    glUniform3f(sky_.Uniform("uBottom"), s.bottom.r, s.bottom.g, s.bottom.b);
    glBindBuffer(GL_ARRAY_BUFFER, skyVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof data, data, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // Five floats per corner make a stride of 20 bytes: position at byte 0, direction at byte 8.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    ++drawCalls_;
}

namespace {

// Layer 5 tests bit 5 of the mask (value 32). The & 31 keeps the shift within the 32 bits, so
// layer 33 would share bit 1.
bool Culled(const Camera& cam, const Visual& v) {
    return (cam.cullingMask & (1u << (static_cast<unsigned>(v.gameObject()->layer) & 31u))) == 0;
}

// Distance along the view axis, for far-to-near ordering.
float ViewDepth(const Mat4& view, Vec3 p) {
    return (view * Vec4(p, 1)).z;
}

// The view's six planes (inward normals), for skipping shapes wholly outside it.
struct Frustum {
    Vec4 planes[6];
    explicit Frustum(const Mat4& vp) {
        // glm stores columns; after the transpose t[i] is row i of the matrix. A point is inside
        // when -w <= x <= w, and likewise for y and z, which gives the sum and the difference of
        // row 3 and row i as a pair of planes.
        const glm::mat4 t = glm::transpose(vp);
        for (int i = 0; i < 3; ++i) {
            planes[i * 2] = t[3] + t[i];
            planes[i * 2 + 1] = t[3] - t[i];
        }
        // Dividing by the normal's length turns the plane equation into a distance in world units,
        // which Outside needs to compare it with a radius.
        for (Vec4& p : planes) p /= glm::length(Vec3(p));
    }
    // True only when a single plane has the whole sphere behind it. A sphere just off a corner of
    // the view may pass as inside, which costs a draw but drops nothing visible.
    bool Outside(Vec3 centre, float radius) const {
        for (const Vec4& p : planes)
            if (glm::dot(Vec3(p), centre) + p.w < -radius) return true;
        return false;
    }
};

// A sphere around the shape as the matrix places it (primitives fit in a 2-unit box, planes in 10).
bool OutsideView(const Frustum& f, const MeshRenderer& mr, const Mat4& model) {
    // A plane 10 units across has a half diagonal of about 7.07, hence 7.1.
    const float extent = mr.mesh == PrimitiveType::Plane ? 7.1f : 1.2f;
    // The column lengths are the scales along the three axes; the largest keeps the sphere big
    // enough. Scales 1, 3 and 2 give a radius of 1.2 * 3 = 3.6 for shapes other than planes.
    const float scale =
        std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    return f.Outside(Vec3(model[3]), extent * scale);
}

// Unlike OutsideView, the sphere sits at the mesh's own centre, moved by the matrix. The margin of
// 0.5 is added after scaling, so it stays half a world unit for small figures: radius 1 at scale 2
// tests 2.5.
bool OutsideFigure(const Frustum& f, const ModelMesh& mesh, const Mat4& model) {
    const float scale =
        std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    return f.Outside(Vec3(model * Vec4(mesh.centre, 1)), mesh.radius * scale + 0.5f);
}

struct SeeThrough {
    int order;
    float depth;
    Visual* visual;
};

}  // namespace

void ScenePass::DrawCamera(const Camera& cam, World& world, QuadPainter& painter, QuadBatch& batch,
                           GLuint atlas, int height) {
    VisualRegistry* reg = world.FindExtension<VisualRegistry>();
    if (!reg) return;
    const RenderSettings& rs = RenderSettings::Of(world);
    const Mat4 view = cam.worldToCameraMatrix();
    const Mat4 viewProj = cam.viewProjectionMatrix();
    const Vec3 eye = cam.transform().position();

    // The tiny downward push keeps normalize away from a zero vector: a light direction of zero
    // becomes straight down, so toLight is (0, 1, 0).
    const Vec3 toLight = -glm::normalize(rs.lightDirection + Vec3(0, -1e-6f, 0));
    const float li = rs.lightIntensity;
    // lit_ comes last so that it is the program in use when the opaque loop calls DrawMesh.
    for (Shader* shader : {&models_.shader(), &lit_}) {
        shader->Use();
        glUniformMatrix4fv(shader->Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3f(shader->Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
        glUniform3f(shader->Uniform("uLightColor"), rs.lightColor.r * li, rs.lightColor.g * li,
                    rs.lightColor.b * li);
        glUniform3f(shader->Uniform("uAmbient"), rs.ambient.r, rs.ambient.g, rs.ambient.b);
        glUniform3f(shader->Uniform("uCameraPos"), eye.x, eye.y, eye.z);
        glUniform4f(shader->Uniform("uFog"), rs.fogColor.r, rs.fogColor.g, rs.fogColor.b,
                    rs.fog ? 1.0f : 0.0f);
        glUniform2f(shader->Uniform("uFogRange"), rs.fogStart, rs.fogEnd);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    std::vector<SeeThrough> later;
    struct Figure {
        MeshRenderer* renderer;
        Mat4 model;
        int detail;
    };
    std::vector<Figure> figures;
    // Screen pixels per world unit at unit distance (perspective) or anywhere (orthographic).
    const float focal = cam.orthographic
                            ? static_cast<float>(height) / (2 * std::max(cam.orthographicSize, 1e-4f))
                            : static_cast<float>(height) / (2 * std::tan(cam.fieldOfView * 0.5f * kDeg2Rad));
    const Frustum frustum(viewProj);
    // Figures take their pose now, those about to be drawn only; held gear follows before it is
    // placed below.
    for (FigurePoser* poser : reg->posers()) {
        MeshRenderer* mr = poser->posedFigure();
        if (!mr || mr->model.empty() || !mr->IsDrawn() || Culled(cam, *mr)) continue;
        const ModelMesh* mesh = models_.MeshOf(*mr);
        // The test uses the matrix as it stands before posing; figures outside the view skip the
        // cost of a pose.
        if (mesh && !OutsideFigure(frustum, *mesh, MeshMatrix(*mr))) poser->PoseForDraw();
    }
    for (Visual* v : reg->Items(VisualKind::Mesh)) {
        auto* mr = static_cast<MeshRenderer*>(v);
        if (!mr->IsDrawn() || Culled(cam, *mr)) continue;
        const Mat4 model = MeshMatrix(*mr);
        if (!mr->model.empty()) {
            const ModelMesh* mesh = models_.MeshOf(*mr);
            if (!mesh || OutsideFigure(frustum, *mesh, model)) continue;
            const float depth = ViewDepth(view, Vec3(model[3]));
            // Transparent figures leave the shared stream, since they must be blended in sorted
            // order with the quads.
            if (mr->IsTransparent()) {
                later.push_back({mr->sortingOrder, depth, mr});
                continue;
            }
            const float tall = (mesh->hi.y - mesh->lo.y) * glm::length(Vec3(model[1])) * focal;
            // At height 1080 and a 60 degree field of view focal is about 935, so a figure 2 units
            // tall at depth 10 covers about 187 pixels. The floor of 0.1 guards the divide when
            // the figure's origin is at or behind the eye while part of it is still in view.
            const float pixels = cam.orthographic ? tall : tall / std::max(depth, 0.1f);
            figures.push_back({mr, model, ModelBatch::DetailFor(pixels)});
            continue;
        }
        if (OutsideView(frustum, *mr, model)) continue;
        if (mr->IsTransparent()) {
            later.push_back({mr->sortingOrder, ViewDepth(view, Vec3(model[3])), mr});
            continue;
        }
        DrawMesh(lit_, meshes_, *mr, model);
        ++drawCalls_;
    }
    // Every opaque figure in one stream, after the primitives so their state is not disturbed.
    for (const Figure& f : figures) models_.Add(*f.renderer, f.model, f.detail);
    models_.Flush();

    for (VisualKind k :
         {VisualKind::Sprite, VisualKind::Text, VisualKind::Particles, VisualKind::Line, VisualKind::Trail})
        for (Visual* v : reg->Items(k)) {
            // These kinds get no frustum test, and their depth is that of the transform, so a long
            // line sorts by its object's position and not by its points.
            if (!v->IsDrawn() || Culled(cam, *v)) continue;
            later.push_back({v->sortingOrder, ViewDepth(view, v->transform().position()), v});
        }
    // Sorting order wins over depth: (order 0, depth 5), (0, 9), (1, 20) are drawn as 9, 5, 20.
    // Being stable, the sort keeps ties in the order collected, meshes first, so equal depths
    // don't flicker between frames with the same list.
    std::stable_sort(later.begin(), later.end(), [](const SeeThrough& a, const SeeThrough& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so opaque shapes still hide what is behind them, but see-through
    // things no longer block one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    batch.Begin(viewProj, atlas);
    const ViewAxes axes = AxesOf(cam);
    for (const SeeThrough& s : later) {
        if (s.visual->kind() == VisualKind::Mesh) {
            // Quads painted so far must reach GL before this mesh, or they would be blended after
            // it and break the sorted order.
            batch.Flush();
            glEnable(GL_CULL_FACE);
            auto* mr = static_cast<MeshRenderer*>(s.visual);
            if (!mr->model.empty()) {
                // Flushed alone, at its place in the order, instead of sharing a stream with other
                // figures.
                models_.Add(*mr, MeshMatrix(*mr));
                models_.Flush();
                glDisable(GL_CULL_FACE);
                continue;
            }
            // The quads and figures use other programs, so lit_ must be bound again; its frame
            // uniforms are still those set above, as GL keeps them per program.
            lit_.Use();
            DrawMesh(lit_, meshes_, *mr, MeshMatrix(*mr));
            ++drawCalls_;
            glDisable(GL_CULL_FACE);
            continue;
        }
        PaintSeeThrough(painter, *s.visual, axes);
    }
    batch.End();
    // The next camera's depth clear needs depth writes on.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace Render

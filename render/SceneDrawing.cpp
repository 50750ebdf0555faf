/*
 * Draws the visuals of a scene in two ways. Meshes are drawn at once with the lit shader, using
 * MeshMatrix and DrawMesh, while the other kinds go through PaintSeeThrough, which picks a painter
 * by kind and turns the visual into quads. Those quads only collect in the batch, so they appear
 * in call order and the caller has to sort them. ViewAxes carries the camera's axes and position
 * to whatever must face the viewer.
 */
#include "render/SceneDrawing.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/visual/LineRenderer.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleBurst.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextMesh.h"
#include "engine/visual/TrailRenderer.h"
#include "render/RichText.h"
#include "render/TextLayout.h"

namespace Render {

using namespace Engine;

ViewAxes AxesOf(const Camera& cam) {
    const Transform& t = cam.transform();
    return {t.right(), t.up(), t.forward(), t.position(), t.rotation()};
}

// A mesh point is scaled first, then offset, then placed by the object's transform, so meshScale
// doesn't stretch the offset. With scale 2 and offset (0, 1, 0), the point (0, 0.5, 0) becomes (0,
// 2, 0) in the object's space.
Mat4 MeshMatrix(const MeshRenderer& mr) {
    Mat4 m = mr.transform().localToWorldMatrix();
    m = glm::translate(m, mr.meshOffset);
    return glm::scale(m, mr.meshScale);
}

// Uniforms go to the program in use, so the caller has to make `lit` current first.
void DrawMesh(Shader& lit, const MeshCache& meshes, const MeshRenderer& mr, const Mat4& model) {
    // The inverse transpose keeps normals perpendicular under uneven scaling. With scale (2, 1,
    // 1), the normal (1, 1, 0) becomes (0.5, 1, 0), still at a right angle to the stretched edge
    // (2, -1, 0).
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    // A negative scale on one axis reverses the winding of every triangle, so the front-face rule
    // is reversed with it and outer faces still count as front. The default is restored after the
    // draw for whatever follows.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
    glFrontFace(mirrored ? GL_CW : GL_CCW);
    glUniformMatrix4fv(lit.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(lit.Uniform("uNormalMat"), 1, GL_FALSE, glm::value_ptr(normal));
    const Material& mat = mr.material;
    glUniform4f(lit.Uniform("uColor"), mat.color.r, mat.color.g, mat.color.b, mat.color.a);
    glUniform3f(lit.Uniform("uSpecular"), mat.specular.r, mat.specular.g, mat.specular.b);
    glUniform1f(lit.Uniform("uShininess"), mat.shininess);
    glUniform3f(lit.Uniform("uEmission"), mat.emission.r, mat.emission.g, mat.emission.b);
    glUniform1f(lit.Uniform("uUnlit"), mat.unlit ? 1.0f : 0.0f);
    const GLsizei count = meshes.Bind(mr.mesh);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
    glFrontFace(GL_CCW);
}

namespace {

// The plane a flat visual lies in: its own transform, or turned to face the camera.
Mat4 PlaneOf(const Transform& t, bool faceCamera, const ViewAxes& axes) {
    if (!faceCamera) return t.localToWorldMatrix();
    // Takes the camera's rotation in place of the object's own, so such visuals lie parallel to
    // the view plane; position and scale still come from the object.
    Mat4 m = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(axes.rotation);
    return glm::scale(m, t.lossyScale());
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void PaintSprite(QuadPainter& p, const SpriteRenderer& s, const ViewAxes& axes) {
    Mat4 m = PlaneOf(s.transform(), s.faceCamera, axes);
    // Local x = 0 is the pivot, so the sprite mirrors about its pivot rather than its middle.
    if (s.flipX) m = glm::scale(m, Vec3(-1, 1, 1));
    // A pivot of (0.5, 0) with size (2, 4) gives a rectangle from (-1, 0) to (1, 4), standing on
    // the object's position.
    const Vec2 lo = -s.pivot * s.size, hi = (Vec2(1) - s.pivot) * s.size;
    const float shorter = std::min(s.size.x, s.size.y);
    switch (s.shape.kind) {
        case SpriteShape::Kind::Rect:
            p.Rect(m, lo, hi, s.color);
            break;
        case SpriteShape::Kind::RoundedRect:
            p.Rect(m, lo, hi, s.color, QuadMode::RoundedRect, s.shape.cornerRadius * shorter);
            break;
        case SpriteShape::Kind::Circle:
            p.Rect(m, lo, hi, s.color, QuadMode::Ellipse, 0);
            break;
        case SpriteShape::Kind::Ring:
            // For a ring, cornerRadius holds the thickness, again as a share of the shorter side:
            // 0.25 on a 2 by 4 sprite is 0.5.
            p.Rect(m, lo, hi, s.color, QuadMode::Ellipse, s.shape.cornerRadius * shorter);
            break;
        case SpriteShape::Kind::Glyph:
            p.Icon(m, s.shape.glyph, s.shape.bold, lo, hi, s.color);
            break;
        case SpriteShape::Kind::Picture:
            p.Picture(m, s.shape.picture, lo, hi, s.color);
            break;
    }
}

void PaintText(QuadPainter& p, const TextMesh& t, const ViewAxes& axes) {
    if (t.text.empty() && t.backgroundColor.a <= 0) return;
    // Anchors count row by row from the upper left, so 5 is column 2, row 1: the middle of the
    // right edge.
    const int col = static_cast<int>(t.anchor) % 3, row = static_cast<int>(t.anchor) / 3;
    LayoutOptions o;
    o.size = t.characterSize;
    o.lineSpacing = t.lineSpacing;
    o.align = col == 0 ? HAlign::Left : col == 1 ? HAlign::Center : HAlign::Right;
    // Runs with their own colour replace the text's colour; its alpha fades them all.
    const Color base{t.color.r, t.color.g, t.color.b, 1};
    const TextBlock block = LayoutText(p.font(), ParseRichText(t.text, base, t.bold), o);
    // The block hangs down from its origin. Centred, a block of 4 by 2 starts at (-2, 1) and ends
    // at (2, -1).
    const Vec2 origin(-block.width * 0.5f * static_cast<float>(col),
                      block.height * 0.5f * static_cast<float>(row));
    const Mat4 m = PlaneOf(t.transform(), t.faceCamera, axes);
    if (t.backgroundColor.a > 0) {
        const Vec2 centre(origin.x + block.width * 0.5f, origin.y - block.height * 0.5f);
        // An explicit size counts only when both sides are positive. Otherwise the padding goes on
        // all four sides: a 4 by 2 block with padding 0.5 gets a 5 by 3 panel.
        const Vec2 size = t.backgroundSize.x > 0 && t.backgroundSize.y > 0
                              ? t.backgroundSize
                              : Vec2(block.width, block.height) + Vec2(2 * t.backgroundPadding);
        p.Rect(m, centre - size * 0.5f, centre + size * 0.5f, t.backgroundColor, QuadMode::RoundedRect,
               t.backgroundCornerRadius * std::min(size.x, size.y));
    }
    p.Text(m, block, origin, Color{1, 1, 1, t.color.a}, t.outlineColor);
}

void PaintParticles(QuadPainter& p, const ParticleBurst& b, const ViewAxes& axes) {
    for (const auto& part : b.particles())
        p.Dot(part.position, axes.right, axes.up, b.SizeOf(part), b.ColorOf(part));
}

void PaintLine(QuadPainter& p, const LineRenderer& l, const ViewAxes& axes) {
    const std::vector<Vec3> pts = l.WorldPoints();
    p.Strip(pts, std::vector<float>(pts.size(), l.width), std::vector<Color>(pts.size(), l.color), axes.eye);
}

void PaintTrail(QuadPainter& p, const TrailRenderer& t, const ViewAxes& axes) {
    std::vector<Vec3> pts;
    std::vector<float> widths;
    std::vector<Color> colors;
    for (const auto& pt : t.points()) {
        // Runs from 0 at a new point to 1 at the end of its life; a trail without a lifetime stays
        // at its starting look. With time 2, an age of 0.5 gives 0.25, so a width going from 0.4
        // to 0 is 0.3 there.
        const float k = t.time > 0 ? std::clamp(pt.age / t.time, 0.0f, 1.0f) : 0.0f;
        pts.push_back(pt.position);
        widths.push_back(t.width + (t.endWidth - t.width) * k);
        colors.push_back(Lerp(t.color, t.endColor, k));
    }
    p.Strip(pts, widths, colors, axes.eye);
}

}  // namespace

void PaintSeeThrough(QuadPainter& painter, Visual& v, const ViewAxes& axes) {
    // The casts are unchecked, so kind() has to match the object's real class. Meshes are left out
    // because they add no quads.
    switch (v.kind()) {
        case VisualKind::Sprite:
            PaintSprite(painter, static_cast<SpriteRenderer&>(v), axes);
            break;
        case VisualKind::Text:
            PaintText(painter, static_cast<TextMesh&>(v), axes);
            break;
        case VisualKind::Particles:
            PaintParticles(painter, static_cast<ParticleBurst&>(v), axes);
            break;
        case VisualKind::Line:
            PaintLine(painter, static_cast<LineRenderer&>(v), axes);
            break;
        case VisualKind::Trail:
            PaintTrail(painter, static_cast<TrailRenderer&>(v), axes);
            break;
        case VisualKind::Mesh:
            break;
    }
}

}  // namespace Render

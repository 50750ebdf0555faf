/*
 * Keeps a per-world list of enabled cameras and converts points between world, camera, viewport
 * and screen space. OnEnable and OnDisable maintain the list; main and allCameras read it, leave
 * out inactive cameras and order the rest. A world point goes through the view transform, then
 * CameraToViewport, then a scale by the screen size, and the reverse path undoes these steps in
 * opposite order. Depth along the forward axis is carried through in z unscaled, which is what
 * lets a screen point be turned back into a world point.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/HierarchyOrder.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

// Enabled cameras of one world, in the order they were enabled.
struct CameraRegistry {
    std::vector<Ref<Camera>> cameras;

    // Drops references to cameras that are gone before reading the list, so the loop can
    // dereference what remains. The result holds raw pointers, good for immediate use only.
    std::vector<Camera*> Live() {
        std::erase_if(cameras, [](const Ref<Camera>& c) { return !c; });
        std::vector<Camera*> out;
        for (auto& c : cameras)
            if (c->isActiveAndEnabled()) out.push_back(c.get());
        return out;
    }
};

CameraRegistry& Registry() {
    return World::Current().Extension<CameraRegistry>();
}

// Builds each key once up front, since a key costs a walk up the parents and a sort compares
// repeatedly. Fewer than two cameras need no key at all.
void SortByHierarchy(std::vector<Camera*>& cams) {
    if (cams.size() < 2) return;
    std::vector<std::pair<std::vector<int>, Camera*>> keyed;
    for (Camera* c : cams) keyed.emplace_back(HierarchyOrder(*c->gameObject()), c);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < cams.size(); ++i) cams[i] = keyed[i].second;
}

// Half the view height at distance 1: 60 degrees gives tan(30) = 0.577.
float TanHalfFov(float fovDegrees) {
    return std::tan(fovDegrees * 0.5f * kDeg2Rad);
}

// Keeps the perspective divide finite for points on the camera plane.
float SafeDepth(float z) {
    constexpr float kMin = 1e-6f;
    if (std::fabs(z) >= kMin) return z;
    // Keeps the sign so a point just behind the camera stays behind; exactly zero counts as in
    // front.
    return z < 0 ? -kMin : kMin;
}

}  // namespace

Camera* Camera::main() {
    std::vector<Camera*> cams = Registry().Live();
    std::erase_if(cams, [](Camera* c) { return !c->gameObject()->CompareTag("MainCamera"); });
    SortByHierarchy(cams);
    return cams.empty() ? nullptr : cams.front();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cams = Registry().Live();
    SortByHierarchy(cams);
    // The sort must be stable to keep hierarchy order among equal depths: A, B, C with depths 1,
    // 0, 1 become B, A, C.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cams;
}

void Camera::OnEnable() {
    auto& list = gameObject()->world().Extension<CameraRegistry>().cameras;
    // Adds the camera only if it is not listed yet, as a second entry would make allCameras return
    // it twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

void Camera::OnDisable() {
    // Find, not make: this also runs while the world is torn down.
    if (auto* reg = gameObject()->world().FindExtension<CameraRegistry>())
        std::erase_if(reg->cameras, [this](const Ref<Camera>& c) { return c == this || !c; });
}

float Camera::aspect() const {
    // The casts avoid integer division: 1080 x 1920 gives 0.5625, not 0.
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}
int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

Mat4 Camera::cameraToWorldMatrix() const {
    const Transform& t = transform();
    return glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Inverse of cameraToWorldMatrix: the translation is undone first, then the rotation, so the
    // factors stand in reverse order.
    return glm::mat4_cast(glm::inverse(t.rotation())) * glm::translate(Mat4(1.0f), -t.position());
}

Mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic) {
        const float h = orthographicSize;
        return glm::orthoLH_NO(-h * a, h * a, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, a, nearClipPlane, farClipPlane);
}

Vec3 Camera::CameraToViewport(Vec3 c) const {
    float nx, ny;
    if (orthographic) {
        nx = c.x / (orthographicSize * aspect());
        ny = c.y / orthographicSize;
    } else {
        // Only the divisor is clamped; the returned z stays the true depth. With a 90 degree view,
        // y = 5 at z = 10 gives ny = 0.5 and viewport y = 0.75.
        const float z = SafeDepth(c.z);
        const float th = TanHalfFov(fieldOfView);
        nx = c.x / (z * th * aspect());
        ny = c.y / (z * th);
    }
    return Vec3((nx + 1) * 0.5f, (ny + 1) * 0.5f, c.z);
}

Vec3 Camera::ViewportToCamera(Vec3 v) const {
    const float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
    if (orthographic) return Vec3(nx * orthographicSize * aspect(), ny * orthographicSize, v.z);
    // Here z multiplies instead of dividing, so no clamp is needed, but at z = 0 every perspective
    // point collapses onto the eye.
    const float th = TanHalfFov(fieldOfView);
    return Vec3(nx * v.z * th * aspect(), ny * v.z * th, v.z);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    return CameraToViewport(Vec3(worldToCameraMatrix() * Vec4(world, 1)));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return Vec3(cameraToWorldMatrix() * Vec4(ViewportToCamera(viewport), 1));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    return Vec3(v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(Vec3(screen.x / static_cast<float>(pixelWidth()),
                                     screen.y / static_cast<float>(pixelHeight()), screen.z));
}

CameraRay Camera::ViewportPointToRay(Vec2 viewport) const {
    const Mat4 toWorld = cameraToWorldMatrix();
    // In perspective this point also supplies the direction, so nearClipPlane must be positive: at
    // zero the vector has no length to normalize.
    const Vec3 nearLocal = ViewportToCamera(Vec3(viewport, nearClipPlane));
    CameraRay ray;
    ray.origin = Vec3(toWorld * Vec4(nearLocal, 1));
    // Perspective rays fan out from the eye; orthographic ones all run along forward.
    const Vec3 dirLocal = orthographic ? Vec3(0, 0, 1) : glm::normalize(nearLocal);
    // The fourth component 0 keeps the camera's position out of the direction; the origin above
    // uses 1 to include it.
    ray.direction = glm::normalize(Vec3(toWorld * Vec4(dirLocal, 0)));
    return ray;
}

CameraRay Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(
        Vec2(screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight())));
}

}  // namespace Engine

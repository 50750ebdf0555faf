#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/camera/CameraRay.h"
#include "engine/core/Behaviour.h"

namespace Engine {

// A view into the world. Looks along its transform's forward axis (+z) with +y up and +x to the
// right (left-handed); the transform's scale is ignored. It fills the whole screen, so its aspect
// is the screen's. Screen points are pixels with the origin bottom-left; their z is the distance
// in front of the camera along its forward axis (negative behind it).
class Camera : public Behaviour {
public:
    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees (perspective)
    float orthographicSize = 5;  // half the view height in world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // For the renderer: cameras draw in increasing depth; layers drawn; clear colour.
    float depth = 0;
    uint32_t cullingMask = 0xffffffffu;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    // The first enabled camera tagged "MainCamera" on an active object, in hierarchy order; null
    // when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in increasing depth (ties in hierarchy order).
    static std::vector<Camera*> allCameras();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // World to camera space (camera at the origin looking along +z).
    Mat4 worldToCameraMatrix() const;
    // Camera space to clip space, depth -1 (near) to 1 (far), w = camera-space z for perspective.
    Mat4 projectionMatrix() const;
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    // x, y in pixels, z the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    CameraRay ScreenPointToRay(Vec2 screen) const;
    // Viewport points are screen points divided by the screen size (0..1 across the view).
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    CameraRay ViewportPointToRay(Vec2 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 CameraToViewport(Vec3 cameraSpace) const;
    Vec3 ViewportToCamera(Vec3 viewport) const;
    Mat4 cameraToWorldMatrix() const;
};

}  // namespace Engine

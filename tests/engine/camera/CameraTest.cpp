/*
 * Checks the camera's mapping between world and screen, the choice of the main camera, and tweens
 * that write to a camera. The projection tests compare known points with pixels worked out by
 * hand, then check that rays, ScreenToWorldPoint and the view-projection matrix agree with
 * WorldToScreenPoint. The pixel numbers assume a screen of 1080 x 1920 with its origin at the
 * bottom left. The z of a screen point is the depth along the camera's forward axis.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraTweens.h"
#include "engine/camera/Screen.h"
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

class CameraTest : public ::testing::Test {
protected:
    WorldScope scope;
    // Tags the camera as the main one and leaves the field of view and size at their defaults;
    // tests that depend on those set them themselves.
    Camera* MakeCamera(Vec3 pos, Vec3 euler, bool ortho) {
        GameObject* go = GameObject::Create("cam");
        go->tag = "MainCamera";
        go->transform().SetPosition(pos);
        go->transform().SetEulerAngles(euler);
        Camera* c = go->AddComponent<Camera>();
        c->orthographic = ortho;
        return c;
    }
};

TEST_F(CameraTest, PointOnForwardAxisIsAtScreenCentre) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {540, 960, 10}, 1e-3f, "straight ahead");

    // Looking down at 40 degrees: a point along that line is still at the centre.
    Camera* tilted = MakeCamera({0, 14, -4}, {40, 0, 0}, false);
    const Vec3 along = Vec3(0, 14, -4) + tilted->transform().forward() * 20.0f;
    ExpectNear(tilted->WorldToScreenPoint(along), {540, 960, 20}, 1e-2f, "pitched camera");
    // A positive pitch looks downwards.
    EXPECT_LT(tilted->transform().forward().y, 0);
}

TEST_F(CameraTest, FieldOfViewAndOrthographicSizeReachTheScreenEdges) {
    Camera* persp = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
    persp->fieldOfView = 60;
    // The field of view is the full vertical angle, so half of it reaches the top edge: at depth
    // 10 that is 10 x tan 30 = 5.77 units up. The side edge is that times the aspect, 0.5625.
    const float t = std::tan(30 * kDeg2Rad);
    const float aspect = 1080.0f / 1920.0f;
    ExpectNear(persp->WorldToScreenPoint({0, t * 10, 10}), {540, 1920, 10}, 1e-2f, "top edge");
    ExpectNear(persp->WorldToScreenPoint({-t * aspect * 10, 0, 10}), {0, 960, 10}, 1e-2f, "left edge");

    Camera* ortho = MakeCamera({0, 0, 0}, {0, 0, 0}, true);
    ortho->orthographicSize = 5;
    // The orthographic size is half the view's height: 5 units up or down, and 5 x 0.5625 = 2.81
    // to the side.
    ExpectNear(ortho->WorldToScreenPoint({5 * aspect, -5, 3}), {1080, 0, 3}, 1e-2f, "ortho corner");
    // Distance does not shrink an orthographic view.
    ExpectNear(ortho->WorldToScreenPoint({5 * aspect, -5, 300}), {1080, 0, 300}, 1e-2f, "ortho far corner");

    // The same camera must follow the new screen size without being told. The aspect is now 2, so
    // the right edge lies at twice the half height.
    Screen::SetResolution(1000, 500);
    ExpectNear(persp->WorldToScreenPoint({t * 2 * 10, 0, 10}), {1000, 250, 10}, 1e-2f, "landscape aspect");
}

TEST_F(CameraTest, PointBehindTheCameraHasNegativeDepth) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
    EXPECT_LT(cam->WorldToScreenPoint({0.5f, 0.5f, -3}).z, 0);
    // A point at depth 0 would mean a division by zero in the projection; the result must still be
    // finite.
    EXPECT_TRUE(std::isfinite(cam->WorldToScreenPoint({1, 1, 0}).x));
}

TEST_F(CameraTest, ScreenRaysAgreeWithWorldToScreenInBothProjections) {
    const Vec2 points[] = {{540, 960}, {0, 0}, {1080, 1920}, {100, 1700}, {900, 300}};
    for (bool ortho : {false, true}) {
        // Position, pitch, yaw and roll are all non-zero, so a swapped axis or a wrong rotation
        // order cannot cancel out.
        Camera* cam = MakeCamera({3, 12, -7}, {40, 25, 10}, ortho);
        cam->fieldOfView = 50;
        cam->orthographicSize = 8;
        for (Vec2 p : points) {
            const CameraRay ray = cam->ScreenPointToRay(p);
            EXPECT_NEAR(glm::length(ray.direction), 1, 1e-4f);
            // Any point along the ray must land on the pixel it was cast from, near or far.
            for (float d : {1.0f, 15.0f, 80.0f}) {
                const Vec3 s = cam->WorldToScreenPoint(ray.GetPoint(d));
                EXPECT_NEAR(s.x, p.x, 0.05f) << (ortho ? "ortho" : "persp") << " d=" << d;
                EXPECT_NEAR(s.y, p.y, 0.05f) << (ortho ? "ortho" : "persp") << " d=" << d;
                EXPECT_GT(s.z, 0);
            }
            // The third value is a depth along forward, not a distance along the ray, so it comes
            // back unchanged as 25.
            const Vec3 w = cam->ScreenToWorldPoint(Vec3(p, 25));
            ExpectNear(cam->WorldToScreenPoint(w), Vec3(p, 25), 0.05f, "screen to world and back");
        }
        // Orthographic rays are parallel, so even one far from the centre points straight forward.
        if (ortho)
            ExpectNear(cam->ScreenPointToRay({10, 20}).direction, cam->transform().forward(), 1e-4f,
                       "ortho ray");
        // Ray origins lie on the near plane.
        const CameraRay centre = cam->ScreenPointToRay({540, 960});
        // Measured along forward, the origin is exactly the near distance away from the camera.
        EXPECT_NEAR(glm::dot(centre.origin - cam->transform().position(), cam->transform().forward()),
                    cam->nearClipPlane, 1e-4f);
        Destroy(cam->gameObject());
        // A frame after Destroy, so the old camera is gone before the next projection is tried.
        World::Current().Tick(0.016f);
    }
}

TEST_F(CameraTest, ProjectionMatrixMapsPointsWhereWorldToScreenDoes) {
    for (bool ortho : {false, true}) {
        Camera* cam = MakeCamera({-2, 5, 1}, {30, -40, 0}, ortho);
        for (Vec3 w : {Vec3(0, 0, 10), Vec3(3, -1, 8), Vec3(-4, 2, 20)}) {
            const Vec4 clip = cam->viewProjectionMatrix() * Vec4(w, 1);
            // Dividing by w gives coordinates from -1 to 1, which are then stretched over the
            // screen: x = 0 becomes pixel 540.
            const Vec3 ndc = Vec3(clip) / clip.w;
            const Vec3 s = cam->WorldToScreenPoint(w);
            EXPECT_NEAR((ndc.x + 1) * 0.5f * 1080, s.x, 0.05f);
            EXPECT_NEAR((ndc.y + 1) * 0.5f * 1920, s.y, 0.05f);
            const bool inside = s.z > cam->nearClipPlane && s.z < cam->farClipPlane;
            // Depth also runs from -1 at the near plane to 1 at the far plane, so both tests for
            // being inside must agree.
            EXPECT_EQ(inside, ndc.z > -1 && ndc.z < 1);
        }
        Destroy(cam->gameObject());
        World::Current().Tick(0.016f);
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraInHierarchyOrder) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* untagged = GameObject::Create("plain");
    untagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);

    GameObject* rig = GameObject::Create("rig");
    GameObject* second = GameObject::Create("second", &rig->transform());
    second->tag = "MainCamera";
    Camera* secondCam = second->AddComponent<Camera>();
    GameObject* first = GameObject::Create("first");
    first->tag = "MainCamera";
    Camera* firstCam = first->AddComponent<Camera>();
    // Created last but moved to the front, so it wins by its place in the hierarchy and not by
    // age.
    first->transform().SetAsFirstSibling();
    EXPECT_EQ(Camera::main(), firstCam);

    firstCam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), secondCam);
    // The second camera is still enabled itself, but an inactive parent rules it out.
    rig->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled again before it is destroyed, so that it is missing below because it was destroyed
    // and not because it was disabled.
    firstCam->SetEnabled(true);
    Destroy(first);
    World::Current().Tick(0.016f);
    EXPECT_EQ(Camera::main(), nullptr);
    // What remains is the untagged camera; the one under the inactive rig is not counted.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST_F(CameraTest, FieldOfViewTweenReachesItsEndAndStopsWithTheCamera) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
    cam->fieldOfView = 60;
    Tweens::DOFieldOfView(*cam, 65, 1).SetEase(Ease::Linear);
    for (int i = 0; i < 30; ++i) World::Current().Tick(1.0f / 60);
    // Half of the one second has passed, so a linear tween from 60 to 65 is at 62.5. One frame
    // moves it by about 0.08, well inside the tolerance.
    EXPECT_NEAR(cam->fieldOfView, 62.5f, 0.2f);
    // 70 frames in all, past the end at 60: the value must stop exactly on 65 and not overshoot.
    for (int i = 0; i < 40; ++i) World::Current().Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 65);

    Tween t = Tweens::DOOrthoSize(*cam, 20, 1);
    Destroy(cam);  // the component alone: the tween must not write into it afterwards
    for (int i = 0; i < 5; ++i) World::Current().Tick(1.0f / 60);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace

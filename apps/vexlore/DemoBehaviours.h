#pragma once
#include <cmath>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleBurst.h"
#include "engine/visual/TrailRenderer.h"

// Small movers of the demo scene.
namespace Demo {

using namespace Engine;

// Turns about its own axes.
class Spin : public Behaviour {
public:
    Vec3 degreesPerSecond{0, 90, 0};
    void Update() override { transform().Rotate(degreesPerSecond * Time::deltaTime()); }
};

// Runs down the track and loops, steered by dragging; the camera and the hand follow.
class Runner : public Behaviour {
public:
    float speed = 5;
    float endZ = 46;
    Transform* hand = nullptr;
    Transform* camera = nullptr;
    Vec3 cameraOffset{0, 6.5f, -7.5f};

    void Update() override {
        Vec3 p = transform().position();
        p.z += speed * Time::deltaTime();
        if (p.z > endZ) p.z = 0;
        if (Input::GetMouseButtonDown(0)) {
            pressX_ = Input::mousePosition().x;
            startX_ = p.x;
        }
        if (Input::GetMouseButton(0))
            aimX_ = std::clamp(startX_ + (Input::mousePosition().x - pressX_) * 0.012f, -3.2f, 3.2f);
        else
            aimX_ = 1.6f * std::sin(Time::time() * 0.8f);  // drifts by itself when left alone
        p.x += (aimX_ - p.x) * std::min(1.0f, Time::deltaTime() * 4);
        transform().SetPosition(p);
        if (hand) hand->SetLocalEulerAngles({35, 0, -p.x * 2.25f});
        if (camera) camera->SetPosition(Vec3(p.x * 0.5f, 0, p.z) + cameraOffset);
    }

private:
    float pressX_ = 0, startX_ = 0, aimX_ = 0;
};

// Blinks its renderer's shininess like a held unit, or flashes it like a hit.
class Shine : public Behaviour {
public:
    MeshRenderer* target = nullptr;
    bool flash = false;  // false: steady blink (held); true: short flash every `period`
    float period = 1.2f;
    float lit = 0.001f, normal = 0.135f;

    void Update() override {
        if (!target) return;
        t_ += Time::deltaTime();
        const float phase = std::fmod(t_, period);
        if (flash)
            target->SetShininess(phase < 0.2f ? lit + (normal - lit) * (phase / 0.2f) : normal);
        else
            target->SetShininess(phase < period * 0.5f ? lit : normal);
    }

private:
    float t_ = 0;
};

// Flies along an arc from `from` to `to` and starts again (a cannon ball with its trail).
class Lob : public Behaviour {
public:
    Vec3 from{0, 1, 54}, to{0, 1, 63};
    float duration = 1.4f;
    float height = 4;
    ParticleBurst* impact = nullptr;
    TrailRenderer* trail = nullptr;

    void Update() override {
        t_ += Time::deltaTime();
        if (t_ >= duration) {
            t_ = 0;
            if (trail) trail->Clear();
            if (impact) {
                impact->transform().SetPosition(to);
                impact->Play();
            }
        }
        const float k = t_ / duration;
        Vec3 p = from + (to - from) * k;
        p.y += height * 4 * k * (1 - k);
        transform().SetPosition(p);
    }

private:
    float t_ = 0;
};

}  // namespace Demo

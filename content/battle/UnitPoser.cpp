/*
 * Works out a figure's bone angles and lift from its gait, animator state and clock, and writes
 * them to its mesh. OnEnable starts the clock and lists the poser in the world's VisualRegistry;
 * OnDisable banks the time and unlists it. PoseForDraw passes the state, phase and running time to
 * PoseOf, which depends on its arguments alone, then carries the right hand along with the
 * resulting arm angle.
 */
#include "content/battle/UnitPoser.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EulerAngles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/visual/VisualRegistry.h"

namespace Vexlore::Content {

namespace {

constexpr float kTau = 6.2831853f;

void Set(Engine::ModelPose& p, Engine::Bone b, float degrees) {
    p.angles[static_cast<size_t>(b)] = degrees;
}

// The weapon arm (negative angles lift it forward): raised over the head, down hard in front at
// the hit (half way), back to rest.
float Swing(float phase) {
    // The three stretches meet at -160 and -50, so the arm does not jump. Phase 0.225 gives -80,
    // 0.525 gives -105 and 0.8 gives -25.
    if (phase < 0.45f) return -160.0f * (phase / 0.45f);
    if (phase < 0.6f) return -160.0f + 110.0f * ((phase - 0.45f) / 0.15f);
    return -50.0f * (1.0f - (phase - 0.6f) / 0.4f);
}

}  // namespace

Engine::ModelPose UnitPoser::PoseOf(const std::string& gait, const std::string& state, float phase,
                                    float time) {
    using Engine::Bone;
    Engine::ModelPose p;
    const float cycle = std::sin(phase * kTau);
    const bool run = state == "Run", attack = state == "Attack";
    const bool flyer = gait == "flyer", floater = gait == "floater";
    // Wings beat all the time; floaters bob all the time.
    if (flyer) {
        Set(p, Bone::Wings, 35.0f * std::sin(time * 22.0f));
        p.lift = 0.08f * std::sin(time * 5.0f);
    }
    if (floater) {
        p.lift = 0.12f + 0.08f * std::sin(time * 3.0f);
        Set(p, Bone::LegL, 14.0f * std::sin(time * 4.0f));
        Set(p, Bone::LegR, -14.0f * std::sin(time * 4.0f));
    }
    if (state == "Dead" || state == "Rise") {
        const float k = state == "Dead" ? phase : 1 - phase;
        // Smoothstep eases both ends of the fall: k = 0.5 gives 0.5, so the body is at -42.5. Rise
        // runs the same curve with k going from 1 to 0.
        const float fall = k * k * (3 - 2 * k);
        Set(p, Bone::Body, -85.0f * fall);
        Set(p, Bone::ArmL, -40.0f * fall);
        Set(p, Bone::ArmR, -40.0f * fall);
        p.lift *= 1 - fall;
        return p;
    }
    // Comes after the fall, so a still figure can drop and rise but takes no run, attack or idle
    // motion.
    if (gait == "still") return p;
    if (run) {
        const float swing = gait == "crawler" ? 25.0f : gait == "quadruped" ? 30.0f : 38.0f;
        Set(p, Bone::LegL, swing * cycle);
        Set(p, Bone::LegR, -swing * cycle);
        // Four-legged and eight-legged figures use the arm bones as front legs, in diagonal pairs.
        const float arms = gait == "biped" ? -30.0f : -swing;
        // For a quadruped at phase 0.25, LegL and ArmR are at 30 while LegR and ArmL are at -30.
        Set(p, Bone::ArmL, arms * cycle);
        Set(p, Bone::ArmR, -arms * cycle);
        Set(p, Bone::Tail, 18.0f * cycle);
        if (!flyer && !floater) p.lift = 0.06f * std::fabs(cycle);
        if (gait == "roller") p.lift = 0;
        Set(p, Bone::Body, gait == "biped" ? 6.0f : 0.0f);
    } else if (attack) {
        // A bell curve: 1 at phase 0.5, about 0.37 a seventh of the clip to either side and almost
        // 0 at both ends, so the attack starts and ends near rest.
        const float hit = std::exp(-std::pow((phase - 0.5f) * 7.0f, 2.0f));  // peaks at the strike
        if (gait == "biped") {
            Set(p, Bone::ArmR, Swing(phase));
            Set(p, Bone::Body, 12.0f * hit);
        } else if (gait == "roller") {
            Set(p, Bone::Body, -10.0f * hit);  // recoil
        } else {
            Set(p, Bone::Head, 25.0f * hit);  // bite, peck, butt
            Set(p, Bone::Body, 10.0f * hit);
            Set(p, Bone::ArmL, -30.0f * hit);
            Set(p, Bone::ArmR, -30.0f * hit);
        }
        Set(p, Bone::Tail, 20.0f * std::sin(phase * kTau));
    } else {
        // Idle: breathing and a slow look around.
        const float breath = std::sin(time * 2.2f);
        Set(p, Bone::Head, 3.0f * breath);
        Set(p, Bone::ArmL, 4.0f * breath);
        Set(p, Bone::ArmR, -4.0f * breath);
        Set(p, Bone::Tail, 10.0f * std::sin(time * 1.7f));
    }
    return p;
}

void UnitPoser::OnEnable() {
    enabledAt_ = Engine::Time::time();
    running_ = true;
    gameObject()->world().Extension<Engine::VisualRegistry>().AddPoser(*this);
}

void UnitPoser::OnDisable() {
    // Banked before running_ is cleared, as runningTime adds the current span only while running:
    // with 3 s stored, enabled at 10 and disabled at 12, time_ becomes 5.
    time_ = runningTime();
    running_ = false;
    Unlist();
}

// Normally OnDisable has unlisted it; this covers a world torn down around it.
UnitPoser::~UnitPoser() {
    if (poserSlot_ >= 0 && gameObject()) Unlist();
}

void UnitPoser::Unlist() {
    if (auto* reg = gameObject()->world().FindExtension<Engine::VisualRegistry>()) reg->RemovePoser(*this);
}

float UnitPoser::runningTime() const {
    return running_ ? time_ + (Engine::Time::time() - enabledAt_) : time_;
}

void UnitPoser::PoseForDraw() {
    Engine::MeshRenderer* mr = figure.get();
    Engine::Animator* a = animator.get();
    if (!mr) return;
    static const std::string none;
    const std::string& state = a ? a->currentStateName() : none;
    const float phase = a ? a->currentPhase() : 0;
    mr->pose = PoseOf(gait, state, phase, runningTime());
    if (Engine::Transform* hand = rightHand.get()) {
        const float arm = mr->pose.angles[static_cast<size_t>(Engine::Bone::ArmR)];
        const Engine::Quat turn = Engine::Euler(arm, 0, 0);
        // Turned from the rest position each time, so angles do not add up from draw to draw. At
        // arm angle 0 the hand sits at rest plus the lift.
        hand->SetLocalPosition(rightArmPivot + turn * (rightHandRest - rightArmPivot) +
                               Engine::Vec3(0, mr->pose.lift, 0));
        hand->SetLocalRotation(turn);
    }
}

}  // namespace Vexlore::Content

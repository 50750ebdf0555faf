/*
 * Runs a burst as a small state machine stepped by Simulate. OnEnable only marks a wake, the next
 * step turns it into Play if playOnAwake is set, and Play leaves the emission to a step as well.
 * Each step then ages and moves the particles, drops the expired ones and, once duration has
 * passed, either emits again or ends the burst.
 */
#include "engine/visual/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace Engine {

namespace {
uint32_t NextSeed() {
    static uint32_t counter = 0x9e3779b9u;
    counter += 0x6d2b79f5u;
    // The low bit is forced on so the seed is never 0, a state xorshift could not leave.
    return counter | 1u;
}
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

// The seed is left out along with the running state, so a copy draws its own and does not repeat
// the source's spray. A new setting must be added to this list, or copies lose it.
ParticleBurst::ParticleBurst(const ParticleBurst& other)
    : Visual(other),
      color(other.color),
      endColor(other.endColor),
      count(other.count),
      speed(other.speed),
      duration(other.duration),
      size(other.size),
      endSize(other.endSize),
      gravity(other.gravity),
      drag(other.drag),
      shape(other.shape),
      coneAngle(other.coneAngle),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      unscaledTime(other.unscaledTime),
      destroyOnFinish(other.destroyOnFinish),
      scale(other.scale) {}

float ParticleBurst::Rand() {
    if (seed_ == 0) seed_ = NextSeed();
    // xorshift32: cheap, and keeps the game's random source untouched.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleBurst::Play() {
    // A direct Play uses up the pending wake; otherwise the next step could start the burst a
    // second time.
    wakePending_ = false;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    particles_.clear();
    // Emitted at the next step, so settings made right after Play (or after a template wakes)
    // still count and the spray starts where the object is by then.
    pendingEmit_ = true;
}

void ParticleBurst::Stop() {
    playing_ = false;
    emitting_ = false;
    pendingEmit_ = false;
    wakePending_ = false;
    time_ = 0;
    particles_.clear();
}

void ParticleBurst::StopEmitting() {
    // playing_ stays on, so Simulate still carries the live particles, and a looping burst ends at
    // duration.
    emitting_ = false;
}

void ParticleBurst::Emit() {
    if (!gameObject()) return;
    const Transform& t = transform();
    const Vec3 origin = t.position();
    const Quat rot = t.rotation();
    const int n = std::max(0, count);
    particles_.reserve(particles_.size() + static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Vec3 dir(0.0f, 1.0f, 0.0f);
        const float u = Rand(), v = Rand();
        const float phi = u * 6.2831853f;
        switch (shape) {
            case Shape::Sphere:
            case Shape::Hemisphere: {
                // Equal slices of height cover equal areas of a sphere, so a uniform z spreads
                // directions evenly: v = 0.75 gives a Sphere z = 0.5 and r = 0.87. The object's
                // rotation is not applied, so a Hemisphere opens along world up.
                float z = shape == Shape::Sphere ? v * 2 - 1 : v;  // Hemisphere: upper half
                const float r = std::sqrt(std::max(0.0f, 1 - z * z));
                dir = Vec3(r * std::cos(phi), z, r * std::sin(phi));
                break;
            }
            case Shape::Cone: {
                const float half = coneAngle * kDeg2Rad;
                // A uniform cosine spreads directions evenly over the cone's cap. At 35 degrees
                // the cosine runs from 1 to 0.819, so v = 0.5 gives 0.910, about 24.5 degrees off
                // the axis.
                const float cosA = 1 - v * (1 - std::cos(half));
                const float sinA = std::sqrt(std::max(0.0f, 1 - cosA * cosA));
                dir = rot * Vec3(sinA * std::cos(phi), cosA, sinA * std::sin(phi));
                break;
            }
            case Shape::Ring:
                dir = rot * Vec3(std::cos(phi), 0.15f * (v - 0.5f), std::sin(phi));
                break;
        }
        Particle p;
        p.position = origin;
        p.velocity = dir * speed * scale * (0.45f + 0.55f * Rand());
        // Lives run from 60% to 100% of duration. The floor keeps the age-over-life divisions in
        // ColorOf and SizeOf valid when duration is 0.
        p.life = std::max(0.01f, duration * (0.6f + 0.4f * Rand()));
        p.size = size * scale * (0.7f + 0.6f * Rand());
        particles_.push_back(p);
    }
}

void ParticleBurst::Simulate(float dt) {
    if (wakePending_) {
        wakePending_ = false;
        if (playOnAwake) Play();
    }
    if (!playing_) return;
    if (pendingEmit_) {
        pendingEmit_ = false;
        Emit();
    }
    time_ += dt;
    // Drag 1 with a 0.02 s step keeps 98% of the velocity. The floor stops a long step from
    // turning particles backwards.
    const float keep = std::max(0.0f, 1 - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * scale * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (time_ < duration) return;
    if (loop && emitting_) {
        // The remainder carries over to keep the rhythm: with duration 0.6, reaching 0.65 restarts
        // at 0.05. The lower bound avoids a remainder by zero.
        time_ = std::fmod(time_, std::max(duration, 1e-3f));
        Emit();
        return;
    }
    // Every particle lives at most `duration`, so the last ones are gone by now.
    playing_ = false;
    emitting_ = false;
    particles_.clear();
    if (destroyOnFinish && gameObject()) Destroy(gameObject());
}

Color ParticleBurst::ColorOf(const Particle& p) const {
    return Lerp(color, endColor, std::clamp(p.age / p.life, 0.0f, 1.0f));
}

float ParticleBurst::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    // Emit already put scale into p.size, so only endSize is scaled here.
    return p.size + (endSize * scale - p.size) * t;
}

void ParticleBurst::OnEnable() {
    Visual::OnEnable();
    // Decided at the first step, so a burst added by code can still be told not to play.
    wakePending_ = true;
}

void ParticleBurst::OnDisable() {
    Stop();
    Visual::OnDisable();
}

}  // namespace Engine

#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/visual/Visual.h"

namespace Engine {

// A one-off spray of dots (hits, pick-ups, explosions), simulated on the CPU once per frame after
// Update, so headless runs see it play and end like the window does. Play emits `count` particles
// at the object's position (at the next step); each flies off at up to `speed`, falls by `gravity`, shrinks
// and fades, and lives up to `duration`. The burst is playing until `duration` has passed (with `loop`, it
// emits again every `duration` until stopped). Its randomness is its own, never the game's draws.
class ParticleBurst : public Visual {
public:
    enum class Shape { Sphere, Hemisphere, Cone, Ring };
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float life = 1;
        float size = 0.1f;
    };

    ParticleBurst() : Visual(VisualKind::Particles) {}
    ParticleBurst(Color c, int n, float s, float d)
        : Visual(VisualKind::Particles), color(c), count(n), speed(s), duration(d) {}
    // A copy has the settings and is not playing (a played template clone plays on its own when
    // it wakes, if playOnAwake).
    ParticleBurst(const ParticleBurst& other);

    Color color{1, 0.85f, 0.3f, 1};
    Color endColor{1, 0.4f, 0.1f, 0};  // colour at the end of a particle's life
    int count = 24;
    float speed = 3;
    float duration = 0.6f;
    float size = 0.15f;
    float endSize = 0.02f;
    float gravity = 4;  // downward acceleration, world units/s²
    float drag = 1;     // share of velocity lost per second
    Shape shape = Shape::Sphere;
    float coneAngle = 35;  // Cone: half-angle in degrees about the object's up
    bool loop = false;
    bool playOnAwake = true;
    bool unscaledTime = false;
    bool destroyOnFinish = false;  // destroys the object when a burst ends by itself
    // Scales `size` and positions, as the object's scale does for shapes.
    float scale = 1;

    void Play();
    // Ends the burst: stops emitting and clears the particles.
    void Stop();
    // Ends emitting; particles in the air finish their lives.
    void StopEmitting();
    bool isPlaying() const { return playing_ || (wakePending_ && playOnAwake); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // Colour and size of a particle now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    // One step; called by the world, public for tools.
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Emit();
    float Rand();  // 0..1

    std::vector<Particle> particles_;
    float time_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool pendingEmit_ = false;
    bool wakePending_ = false;
    uint32_t seed_ = 0;
};

}  // namespace Engine

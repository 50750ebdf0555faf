#pragma once
// What the battle's effects are made of: sprays of dots and flat flashes that pop and fade.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/visual/ParticleBurst.h"
#include "engine/visual/SpriteRenderer.h"
#include "game/battle/effects/EffectPop.h"

namespace Vexlore::Content::EffectParts {

struct SprayLook {
    Engine::Color color{1, 1, 1, 1};
    Engine::Color endColor{1, 1, 1, 0};
    int count = 10;
    float speed = 3;
    float duration = 0.5f;
    float size = 0.15f;
    float endSize = 0.03f;
    float gravity = 0;
    float drag = 1;
    Engine::ParticleBurst::Shape shape = Engine::ParticleBurst::Shape::Sphere;
};

// A spray on `go` itself.
Engine::ParticleBurst* Spray(Engine::GameObject& go, const SprayLook& look, bool unscaled = false);
// A spray on a new child of `parent` at `at`.
Engine::ParticleBurst* Spray(const std::string& name, Engine::Transform& parent, Engine::Vec3 at,
                             const SprayLook& look, bool unscaled = false);

struct PopLook {
    float delay = 0;
    float grow = 0.15f;
    float life = 0.35f;
    float fade = 0.2f;
    float fromScale = 0.3f;
    float toScale = 1;
    float alpha = 1;
};

// A flat flash on a new child of `parent` at `at`: turned to the camera, or lying on the ground.
enum class Facing { Camera, Ground };
EffectPop* Flash(const std::string& name, Engine::Transform& parent, Engine::Vec3 at,
                 Engine::SpriteShape shape, Engine::Color color, float size, Facing facing,
                 const PopLook& pop, bool unscaled = false);

// An effect written as a table. Its root spray lasts the longest and then takes the effect away;
// the flashes and then the sprays are made on the root, a flash marked `onPrevious` on the flash
// before it instead (a rim on its bubble).
struct FlashPart {
    const char* name;
    Engine::Vec3 at;
    Engine::SpriteShape shape;
    Engine::Color color;
    float size;
    Facing facing;
    PopLook pop;
    bool onPrevious = false;
};
struct SprayPart {
    const char* name;
    Engine::Vec3 at;
    SprayLook look;
};
struct EffectLook {
    SprayLook root;
    std::vector<FlashPart> flashes = {};
    std::vector<SprayPart> sprays = {};
};
// Puts the look on `go`; `unscaled` plays it on real time (through the slowed strategy view).
void Build(Engine::GameObject& go, const EffectLook& look, bool unscaled = false);

}  // namespace Vexlore::Content::EffectParts

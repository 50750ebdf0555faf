#pragma once
// One entry of a level's roster of pre-placed units (allies, enemy army, bosses).
#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vexlore {

struct BossInfo {
    float hp = 0;   // base health; applied only above 0
    float atk = 0;  // base attack; applied only above 0
    bool isBot = false;
    Engine::Vec3 position{0, 0, 0};  // local, under the level's unit root
    Engine::Vec3 scale{1, 1, 1};
    Engine::Vec3 rotate{0, 0, 0};           // degrees
    Engine::Ref<Engine::GameObject> model;  // the unit template
    bool IsRotate = false;                  // use `rotate` as it is; else the level's default facing
    int sword = 0;                          // sword level; 0 = none
    int shield = 0;
    int helmet = 0;  // armour kind + 1; 0 = none
    int hammer = 0;
    int axe = 0;
    int modelTier = 0;  // model tier to force; 0 = none
};

}  // namespace Vexlore

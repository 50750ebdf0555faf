#pragma once

namespace Vexlore {

// The hero's five stats. Critical damage, critical chance and attack speed are percents.
struct BaseStats {
    float atk = 30;
    float hp = 100;
    float critDmg = 1;
    float critChange = 0;
    float atkSpeed = 1;
};

}  // namespace Vexlore

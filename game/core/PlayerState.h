#pragma once
#include <string>
#include <string_view>

namespace Vexlore {

// One unit's state. Complete is never entered.
enum class PlayerState : int {
    Idle = 0,
    Running = 1,
    Attacking = 2,
    Complete = 3,
    Dead = 4,
};

std::string ToString(PlayerState value);
bool TryParse(std::string_view name, PlayerState& out);

}  // namespace Vexlore

#pragma once
#include <string>
#include <string_view>

namespace Vexlore {

// The battle phase. It only moves forward; Menu is never entered.
enum class GameState : int {
    Menu = 0,
    Wait = 1,
    Strategy = 2,
    Combat = 3,
    Running = 4,
    End = 5,
};

std::string ToString(GameState value);
bool TryParse(std::string_view name, GameState& out);

}  // namespace Vexlore

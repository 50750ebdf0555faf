/*
 * Gives unit states their text form and reads it back; both functions share one table, so a
 * changed entry alters writing and parsing together.
 */
#include "game/core/PlayerState.h"

#include "game/util/EnumNames.h"

namespace Vexlore {
namespace {
constexpr EnumName<PlayerState> kNames[] = {
    {PlayerState::Idle, "Idle"},           {PlayerState::Running, "Running"},
    {PlayerState::Attacking, "Attacking"}, {PlayerState::Complete, "Complete"},
    {PlayerState::Dead, "Dead"},
};
}  // namespace

std::string ToString(PlayerState value) {
    return EnumToString<PlayerState>(kNames, value);
}
bool TryParse(std::string_view name, PlayerState& out) {
    return EnumTryParse<PlayerState>(kNames, name, out);
}

}  // namespace Vexlore

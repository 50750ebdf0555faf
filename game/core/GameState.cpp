/*
 * Translates battle phases to and from text with one table serving both directions, so a phase
 * added to the enum needs a row here to have a name.
 */
#include "game/core/GameState.h"

#include "game/util/EnumNames.h"

namespace Vexlore {
namespace {
constexpr EnumName<GameState> kNames[] = {
    {GameState::Menu, "Menu"},     {GameState::Wait, "Wait"},       {GameState::Strategy, "Strategy"},
    {GameState::Combat, "Combat"}, {GameState::Running, "Running"}, {GameState::End, "End"},
};
}  // namespace

std::string ToString(GameState value) {
    return EnumToString<GameState>(kNames, value);
}
bool TryParse(std::string_view name, GameState& out) {
    return EnumTryParse<GameState>(kNames, name, out);
}

}  // namespace Vexlore

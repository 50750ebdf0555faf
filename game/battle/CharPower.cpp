/*
 * Writes a unit's power and side colour into its label, skipping unset links, and remaps both
 * links when the widget is cloned.
 */
#include "game/battle/CharPower.h"

#include <string>

#include "engine/core/CloneMap.h"

namespace Vexlore {

void CharPower::Init(int power) {
    if (txtPower) txtPower->text = std::to_string(power);
}

void CharPower::SetEnemy(bool isBot) {
    if (imgPower) imgPower->color = isBot ? Engine::Color{1, 0, 0, 1} : Engine::Color{0, 0, 1, 1};
}

void CharPower::OnCloned(const Engine::CloneMap& map) {
    map.Remap(txtPower);
    map.Remap(imgPower);
}

}  // namespace Vexlore

/*
 * Fills in a unit's power widget, leaving out whichever label or image isn't set.
 */
#include "game/battle/hud/CharPower.h"

#include <algorithm>
#include <string>

#include "engine/core/CloneMap.h"

namespace Vexlore {

void CharPower::Init(int power) {
    if (txtPower) txtPower->text = std::to_string(power);
}

void CharPower::SetEnemy(bool isBot) {
    if (imgPower) imgPower->color = isBot ? Engine::Color{1, 0, 0, 1} : Engine::Color{0, 0, 1, 1};
    if (imgHealth)
        imgHealth->color = isBot ? Engine::Color{1, 0.45f, 0.4f, 1} : Engine::Color{0.45f, 0.65f, 1, 1};
}

void CharPower::SetHealth(float fraction) {
    // The clamp keeps the bar full for a fraction above 1 and empty for one below 0.
    if (imgHealth) imgHealth->fillAmount = std::clamp(fraction, 0.f, 1.f);
}

void CharPower::OnCloned(const Engine::CloneMap& map) {
    map.Remap(txtPower);
    map.Remap(imgPower);
    map.Remap(imgHealth);
}

}  // namespace Vexlore

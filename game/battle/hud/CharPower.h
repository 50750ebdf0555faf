#pragma once
// The power label of a unit's widget.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vexlore {

class CharPower : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> txtPower;
    Engine::Ref<Engine::Image> imgPower;
    // The health bar's fill (optional).
    Engine::Ref<Engine::Image> imgHealth;

    // The text shows `power` in decimal.
    void Init(int power);
    // Red for an enemy, blue for an ally; the health bar in a lighter tone of the same.
    void SetEnemy(bool isBot);
    // The share of health left, 0 to 1.
    void SetHealth(float fraction);
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Vexlore

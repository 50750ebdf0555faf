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

    // The text shows `power` in decimal.
    void Init(int power);
    // Red for an enemy, blue for an ally.
    void SetEnemy(bool isBot);
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Vexlore

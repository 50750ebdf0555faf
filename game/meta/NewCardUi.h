#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vexlore {

// One tile of the new-card panel: the coming card's picture, filled as far as the player has come.
class NewCardUi : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> cardIcon;
    Engine::Ref<Engine::RectTransform> cardBg;

    void OnCloned(const Engine::CloneMap& map) override {
        map.Remap(cardIcon);
        map.Remap(cardBg);
    }
};

}  // namespace Vexlore

#pragma once
// The evolution strip of the detail panel: the card's tiers in order, arrows between them, the
// tiers the player has not reached as question marks.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CardData.h"

namespace Vexlore {

class PanelInfoCard;

class CardEvolutionUiComponent : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> Avt;
    Engine::Ref<Engine::Text> NameTxt;
    void OnCloned(const Engine::CloneMap& map) override {
        map.Remap(Avt);
        map.Remap(NameTxt);
    }
};

class CardEvolutionUi : public Engine::Behaviour {
public:
    Engine::Ref<PanelInfoCard> panelInfoCard;
    Engine::Ref<Engine::Transform> content;
    Engine::Ref<CardEvolutionUiComponent> baseUiCom;
    Engine::Ref<Engine::GameObject> baseArrow;
    std::string defaultSprite;
    std::vector<Engine::Ref<Engine::GameObject>> createdUis;

    // Builds the strip for a card at the player's level of it.
    void ShowFor(const CardData& data, int level);
    // The components made, in order (arrows left out).
    std::vector<CardEvolutionUiComponent*> Components() const;
};

}  // namespace Vexlore

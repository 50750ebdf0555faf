#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/CardEnums.h"

namespace Vexlore {

// A loadout slot on the home screen: mirrors the stored card; a tap opens the collection (or, the
// first time, the select-card tutorial).
class SelectingCard : public Engine::Behaviour {
public:
    int id = 0;
    CardType currentCardType = CardType::Plus_1;
    Engine::Ref<Engine::Image> imgSelectedCard;
    bool isTutorial = false;

    void Start() override;

    void OpenCollection();
    void SetupSelectedCard();

    void OnCloned(const Engine::CloneMap& map) override;

private:
    bool bound_ = false;
};

}  // namespace Vexlore

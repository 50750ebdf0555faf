#pragma once
// The one result display every summon ends in: a tile per distinct result (or per draw), a close
// button after a short pause, and a continue step that shows what the summon changed (the
// collection-level bar, or the hero's strength).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CardData.h"
#include "game/data/HeroEnums.h"
#include "game/profile/record/CardInformation.h"

namespace Vexlore {

class CardResultUI;
class ProcessBarPanelSummon;
class StatInfo;

enum class TypePanel { Collection = 0, Hero = 1 };
enum class StateSummon { ShowCard = 0, Continuce = 1 };

struct CardResultCollection {
    CardData cardData;
    CardInformation cardInfo;
};

struct CardResultModel {
    std::string Sprite;
    std::string Desc;
    CardHeroType CardHeroTypeType = CardHeroType::Attack;
    // The talent's name, shown under its picture.
    std::string Name;
};

class PanelSummonCard : public Engine::Behaviour {
public:
    static constexpr float kTilesDelay = 0.2f;
    static constexpr float kCloseDelay = 1.f;

    Engine::Ref<Engine::GameObject> x5;
    Engine::Ref<CardResultUI> baseCardResultUi;
    Engine::Ref<Engine::GameObject> closeBtt;
    // The continue control, shown with the close button while the results are up.
    Engine::Ref<Engine::GameObject> continueBtt;
    TypePanel typePanel = TypePanel::Collection;
    StateSummon _stateSummon = StateSummon::ShowCard;
    Engine::Ref<StatInfo> statInfo;
    Engine::Ref<ProcessBarPanelSummon> processBarPanelSummon;

    void Shows(const std::vector<CardResultCollection>& results, TypePanel type);
    void Shows(const std::vector<CardResultModel>& results, TypePanel type, bool grouped);
    void ShowContinuce();
    void Close();

    // The result tiles now under x5 (the ones not yet destroyed).
    std::vector<CardResultUI*> Tiles() const;

private:
    void Open(TypePanel type);
    void ClearTiles();
    void ShowCloseLater();
    CardResultUI* MakeTile();
};

}  // namespace Vexlore

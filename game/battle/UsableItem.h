#pragma once
// A spell object (TNT, poison, meteor, UFO) as the units it touches read it: its kind, its damage
// and the abilities of its card. Launch, effects and timing are the spell code's.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/data/CardData.h"
#include "game/data/CardEnums.h"

namespace Vexlore {

class PlayerBase;
class SpecialAbiStat;

class UsableItem : public Engine::Behaviour {
public:
    TypeItem typeItem = TypeItem::Poison;
    float damage = 0;
    // The spell card's record; none leaves `damage` as it is and the abilities empty.
    std::shared_ptr<const CardData> data;
    CardType curCardType = CardType::Poison;

    // Runs every ability of the card whose trigger matches.
    void CheckExecuteSpecial(SpecialTrigger trigger, PlayerBase* defender, PlayerBase* attacker, float val);

    // The card of a spell kind.
    static CardType CardOf(TypeItem item);

private:
    // Made from the card's ability assets on first use, then kept: one live object per asset, as
    // every unit touched shares the card's abilities.
    std::vector<std::shared_ptr<SpecialAbiStat>> abilities_;
    const CardData* builtFor_ = nullptr;
};

}  // namespace Vexlore

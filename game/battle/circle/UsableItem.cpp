/*
 * Maps a spell kind to its card and runs the card's abilities for a given trigger. The ability
 * objects are built from the card record on the first call and reused for later units, so state
 * kept in an ability is shared by them.
 */
#include "game/battle/circle/UsableItem.h"

#include "game/battle/units/SpecialAbiStat.h"

namespace Vexlore {

CardType UsableItem::CardOf(TypeItem item) {
    switch (item) {
        case TypeItem::Poison:
            return CardType::Poison;
        case TypeItem::Tnt:
            return CardType::Tnt;
        case TypeItem::Meteor:
            return CardType::Meteor;
        case TypeItem::Ufo:
            return CardType::Ufo;
    }
    return CardType::Poison;
}

void UsableItem::CheckExecuteSpecial(SpecialTrigger trigger, PlayerBase* defender, PlayerBase* attacker,
                                     float val) {
    if (!data) return;
    // The list is rebuilt only when the record's address changes. Entries without an asset are
    // stored as null and skipped below.
    if (builtFor_ != data.get()) {
        abilities_.clear();
        for (const SpecialAbi& entry : data->stats.specials)
            abilities_.push_back(
                entry.baseSpecialAbiStat ? SpecialAbiStat::FromAsset(*entry.baseSpecialAbiStat) : nullptr);
        builtFor_ = data.get();
    }
    // Walk a copy: an ability may end the spell's object.
    auto abilities = abilities_;
    for (const auto& ability : abilities)
        if (ability && ability->trigger == trigger) ability->Execute(defender, attacker, val);
}

}  // namespace Vexlore

/*
 * Turns a card's ability assets into live ability objects for a unit. GetCardSpecialBuff finds the
 * card's row, has FromAsset make an object of the right kind for each entry, then takes a
 * CopyWithStat carrying the value worked out for the level. The intermediate object is dropped
 * after each entry, so the caller gets objects shared with nobody else.
 */
#include "game/battle/units/SpecialAbiStat.h"

#include <algorithm>

#include "game/battle/units/BlockStat.h"
#include "game/battle/units/CardBuffs.h"
#include "game/battle/units/EotStat.h"
#include "game/battle/units/NumberStat.h"
#include "game/battle/units/ReflectStat.h"
#include "game/data/CardCurves.h"

namespace Vexlore {

// A kind that does not override this has no effect when run.
void SpecialAbiStat::Execute(PlayerBase*, PlayerBase*, float) {}

std::shared_ptr<SpecialAbiStat> SpecialAbiStat::CopyWithStat(float newStat) const {
    // CreateStat is virtual, so the copy has this object's real kind although only the base type
    // is known here.
    auto copy = CreateStat();
    copy->trigger = trigger;
    copy->color = color;
    copy->frequency = frequency;
    copy->duration = duration;
    copy->stat = newStat;
    return copy;
}

std::shared_ptr<SpecialAbiStat> SpecialAbiStat::FromAsset(const SpecialAbiAsset& asset) {
    std::shared_ptr<SpecialAbiStat> made;
    switch (asset.kind) {
        case SpecialAbiKind::BlockStat:
            made = std::make_shared<BlockStat>();
            break;
        case SpecialAbiKind::ReflectStat:
            made = std::make_shared<ReflectStat>();
            break;
        case SpecialAbiKind::EotStat:
            made = std::make_shared<EotStat>();
            break;
        case SpecialAbiKind::NumberStat:
            made = std::make_shared<NumberStat>();
            break;
    }
    // A kind the switch does not know gives null, and GetCardSpecialBuff skips that entry.
    if (!made) return nullptr;
    made->trigger = asset.trigger;
    made->dmgType = asset.dmgType;
    made->stat = asset.stat;
    made->color = asset.color;
    made->frequency = asset.frequency;
    made->duration = asset.duration;
    return made;
}

std::vector<std::shared_ptr<SpecialAbiStat>> GetCardSpecialBuff(CardType type,
                                                                const std::vector<CardData>& list,
                                                                bool countLevel) {
    std::vector<std::shared_ptr<SpecialAbiStat>> out;
    const CardData* row = CardBuffs::FindRow(type, list);
    if (!row) return out;
    // Caps the level at the row's maximum: maxLv 10 with level 12 gives 10. It matters only with
    // countLevel; without it the value stays at baseStat.
    const int n = std::min(row->maxLv, CardBuffs::Level(type));
    for (const SpecialAbi& entry : row->stats.specials) {
        if (!entry.baseSpecialAbiStat) continue;
        auto templ = SpecialAbiStat::FromAsset(*entry.baseSpecialAbiStat);
        if (!templ) continue;
        float value = entry.baseStat;
        if (countLevel) value += CardCurves::GetStatBonus(entry.upStatPerLevel, n);
        out.push_back(templ->CopyWithStat(value));
    }
    return out;
}

}  // namespace Vexlore

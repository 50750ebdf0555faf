/*
 * Looks up cards by type in the catalogue and runs the designers' bulk edits on it. Lookups take
 * the first matching row, so a later duplicate type is ignored, while the edits walk the whole
 * list and change rows in place.
 */
#include "game/data/DataConfig.h"

#include "engine/base/Log.h"

namespace Vexlore {

const CardData* DataConfig::FindCard(CardType type) const {
    for (const CardData& row : collectionCard)
        if (row.cardType == type) return &row;
    return nullptr;
}

int DataConfig::MaxLv(CardType type) const {
    const CardData* row = FindCard(type);
    return row ? row->maxLv : 0;
}

int DataConfig::GetNumCardNeedToUpLevel(CardType type, int level) const {
    const CardData* row = FindCard(type);
    // Levels 1 to maxLv - 1 can be left: with maxLv 3, levels 1 and 2 read entries 0 and 1. The
    // lower bound also keeps the unsigned index from wrapping.
    if (!row || level >= row->maxLv || level < 1) return 0;
    // A list shorter than maxLv - 1 must not be read past its end.
    const size_t i = static_cast<size_t>(level - 1);
    return i < row->numCardNeedToNextLevel.size() ? row->numCardNeedToNextLevel[i] : 0;
}

void DataConfigSO::AutoFixStats() {
    for (CardData& row : DataConfig.collectionCard) {
        // Zero counts as unset, so a value already in stats is kept.
        if (row.stats.atkBase == 0) row.stats.atkBase = row.atkBase;
        if (row.stats.hpBase == 0) row.stats.hpBase = row.hpBase;
    }
}

void DataConfigSO::AutoFixMaxLevel() {
    for (CardData& row : DataConfig.collectionCard) {
        // A maxLv of 5 gives four steps: existing counts stay, missing ones become 5 and surplus
        // ones are cut. The guard keeps a maxLv of 0 from becoming a huge size.
        const size_t want = row.maxLv > 1 ? static_cast<size_t>(row.maxLv - 1) : 0;
        row.numCardNeedToNextLevel.resize(want, 5);
    }
}

void DataConfigSO::AutoSetFirstInfo() {
    for (CardData& row : DataConfig.collectionCard)
        row.info = {CardInfoByLevel(row.nameCard, row.desCard, row.avatar)};
}

void DataConfigSO::AutoSetFirstAvt() {
    for (CardData& row : DataConfig.collectionCard)
        if (!row.info.empty()) row.info[0].avt = row.avatar;
}

void DataConfigSO::SetValueCollectionCard() {
    for (CardData& row : DataConfig.collectionCard)
        if (row.stats.atkSpeed == 1) row.stats.atkSpeed = 80;
}

int DataConfigSO::FindCardIndexInCardData() const {
    const auto& rows = DataConfig.collectionCard;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].cardType == DataConfig.cardTypeToFind) {
            Engine::Log::Info(std::to_string(i));
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace Vexlore

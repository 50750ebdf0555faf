/*
 * Makes the shop's daily picks and keeps them in the profile, so that reopening the shop shows the
 * same ones. PickCard serves both card picks through the flags and setters it is handed, and
 * PickRarity does the same work for the talent rarity. Both reuse the stored pick unless the day
 * has changed or the pick's first-open flag is set. A new pick resets its flags before it is
 * stored.
 */
#include "game/meta/DailyCardSelector.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/meta/CardSummon.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {

void ClearCommon() {
    Profile::SetIsBuyDailyCard(false);
    Profile::SetIsFristOpenDailyCard(false);
}
void ClearRare() {
    Profile::SetIsBuyDailyCardRare(false);
    Profile::SetIsFristOpenDailyCardRare(false);
}

}  // namespace

const std::vector<DailyCardSelector::RandomCard>& DailyCardSelector::listCardRarity() {
    // The weights add up to 100, matching the 0..99 draw. RarityForDraw depends on the row order
    // only for which numbers fall to which rarity.
    static const std::vector<RandomCard> rows = {
        {50, CardRarity::Common}, {30, CardRarity::Rare}, {20, CardRarity::Epic}};
    return rows;
}

bool DailyCardSelector::SameDay() {
    // Whole dates are compared, not elapsed time, so a stamp from just before midnight is already
    // another day just after it.
    return ProfileTime::DateOf(Profile::LastRandomDate()) == ProfileTime::DateOf(ProfileTime::Now());
}

CardType DailyCardSelector::PickCard(const DataConfig& config, CardRarity rarity, bool newDay, bool firstOpen,
                                     CardType stored, void (*clearFlags)(), void (*store)(CardType)) {
    if (!newDay && !firstOpen) return stored;
    clearFlags();
    std::vector<CardType> valid;
    // Candidates already drops locked, non-upgradable and maxed cards; only the rarity is left to
    // test. A card drawn here can therefore still gain a level.
    for (CardType type : CardSummon::Candidates(config)) {
        const CardData* data = config.FindCard(type);
        if (data && data->rarity == rarity) valid.push_back(type);
    }
    if (valid.empty()) {
        Engine::Log::Warning("No valid cards available for daily summon.");
        // Pick 0 is stored too, so a later call on the same day cannot offer an older pick.
        store(CardType::Plus_1);
        return CardType::Plus_1;
    }
    const CardType pick = valid[Engine::Random::Range(0, static_cast<int>(valid.size()))];
    store(pick);
    // Stamped only after a real pick; the empty branch above returns without touching the date.
    Profile::SetLastRandomDate(ProfileTime::Now());
    return pick;
}

CardRarity DailyCardSelector::RarityForDraw(int r) {
    float sum = 0;
    for (const RandomCard& row : listCardRarity()) {
        sum += row.rarity;
        // The comparison is strict: 49 gives Common (50 > 49), 50 gives Rare (80 > 50) and 80
        // gives Epic (100 > 80). A draw of 100 or more falls through to the last row.
        if (sum > r) return row.cardRarity;
    }
    return listCardRarity().back().cardRarity;
}

CardRarity DailyCardSelector::PickRarity(bool newDay) {
    // The first-open flag forces a pick even when another pick has already stamped today's date.
    if (!newDay && !Profile::IsFristOpenDailyCardTalent()) return Profile::DailyCardRarityTanlent();
    Profile::SetIsBuyDailyCardTalent(false);
    Profile::SetIsFristOpenDailyCardTalent(false);
    const CardRarity rarity = RarityForDraw(Engine::Random::Range(0, 100));
    Profile::SetDailyCardRarityTanlent(rarity);
    Profile::SetLastRandomDate(ProfileTime::Now());
    return rarity;
}

CardType DailyCardSelector::GetDailyCommonCard(const DataConfig& config) {
    return PickCard(config, CardRarity::Common, !SameDay(), Profile::IsFristOpenDailyCard(),
                    Profile::DailySummonCard(), ClearCommon, Profile::SetDailySummonCard);
}

CardType DailyCardSelector::GetDailyRareCard(const DataConfig& config) {
    return PickCard(config, CardRarity::Rare, !SameDay(), Profile::IsFristOpenDailyCardRare(),
                    Profile::DailyRareCard(), ClearRare, Profile::SetDailyRareCard);
}

CardRarity DailyCardSelector::GetDailyRarityTanlent() {
    return PickRarity(!SameDay());
}

DailyCardSelector::Picks DailyCardSelector::TakePicks(const DataConfig& config) {
    // Kept in a local because PickCard and PickRarity move the stamp; testing again after the
    // common pick would make the day look old and keep yesterday's rare card.
    const bool newDay = !SameDay();
    Picks picks;
    picks.common = PickCard(config, CardRarity::Common, newDay, Profile::IsFristOpenDailyCard(),
                            Profile::DailySummonCard(), ClearCommon, Profile::SetDailySummonCard);
    picks.rare = PickCard(config, CardRarity::Rare, newDay, Profile::IsFristOpenDailyCardRare(),
                          Profile::DailyRareCard(), ClearRare, Profile::SetDailyRareCard);
    picks.talent = PickRarity(newDay);
    return picks;
}

}  // namespace Vexlore

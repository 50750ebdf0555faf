// The detail panel in talent mode (opened from the hero panel).
#include <algorithm>
#include <cctype>

#include "game/data/DataContainer.h"
#include "game/data/DataHero.h"
#include "game/meta/ArtSprites.h"
#include "game/meta/CardHeroUI.h"
#include "game/meta/PanelInfoCard.h"
#include "game/meta/PanelUtil.h"
#include "game/profile/Profile.h"

namespace Vexlore {

using namespace PanelUtil;

namespace {

// The cast to unsigned char is needed because std::toupper is undefined for the negative values a
// plain char can hold.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
// Fills in just the first '*'; a pattern without one comes back unchanged. "Attack *" with "5%"
// gives "Attack 5%".
std::string Replace(std::string pattern, const std::string& with) {
    const size_t at = pattern.find('*');
    if (at == std::string::npos) return pattern;
    return pattern.replace(at, 1, with);
}

}  // namespace

// Keeps its own copy of the tile list so that ChangeTalent can page through it later, and swaps
// the card mode's buttons for the talent level-up.
void PanelInfoCard::ShowHeroCard(int index, const std::vector<Engine::Ref<CardHeroUI>>& heroTiles) {
    cardHeroUIs = heroTiles;
    cardHeroUIIndex = index;
    gameObject()->SetActive(true);
    ShowOf(equipBtt, false);
    ShowOf(lvUpBtt, false);
    ShowOf(useBtt, false);
    ShowOf(lvUpStatHeroBtt, true);
    ShowHero();
}

// Redraws from the tile at cardHeroUIIndex and caches its level and copy counts, which
// LevelUpHeroStat checks later. An index out of range or an empty tile changes nothing.
void PanelInfoCard::ShowHero() {
    if (cardHeroUIIndex < 0 || cardHeroUIIndex >= static_cast<int>(cardHeroUIs.size())) return;
    const CardHeroUI* tile = cardHeroUIs[cardHeroUIIndex].get();
    if (!tile) return;
    const CardHeroConfig& talent = tile->cardHeroConfig;
    talentName = tile->CardHeroName();
    PanelUtil::Show(cardInfo, false);
    PanelUtil::Show(talentInfo, true);
    if (talentAvt) {
        talentAvt->sprite = ArtSprite(talent.avt);
    }
    isUnlocked = tile->IsUnlock();
    currentLv = tile->CurrentLv();
    currentCardInt = tile->CurrentCard();
    needToUpCardInt = tile->CardNeedToUp();
    SetText(nameCard, "LEVEL" + std::to_string(currentLv) + " " + Upper(talent.nameCard));
    SetText(des, talent.desCard);
    const std::vector<int> tiers = TalentStar::TiersFor(currentLv, static_cast<int>(talentStars.size()));
    for (size_t i = 0; i < talentStars.size(); ++i) {
        if (!talentStars[i]) continue;
        // Reset first, since a negative tier means no SetTier call and the star would keep the
        // previous talent's look.
        talentStars[i]->ResetTier();
        if (tiers[i] >= 0) talentStars[i]->SetTier(tiers[i]);
    }
    const DataHero* hero = HeroCatalogue();
    statCard = hero ? hero->GetStatBuff(talent.nameCard, 0) : 0;
    statCardNextLv = hero ? hero->GetStatBuff(talent.nameCard, 1) : 0;
    bonusType = talent.typeBonus == TypeBonus::Percent ? "%" : "";
    ShowOf(statTxt, true);
    SetText(currentCard, std::to_string(currentCardInt) + "/" + std::to_string(needToUpCardInt));
    // With 10 now, 12 at the next level and a percent bonus, the '*' becomes 10% followed by a
    // green (+2%).
    const std::string growing =
        Replace(talent.statCard, FormatStat(statCard) + bonusType + "<color=green>(+" +
                                     FormatStat(statCardNextLv - statCard) + bonusType + ")</color>");
    if (!isUnlocked) {
        SetText(statTxt, growing);
        ShowOverlay(lvUpStatHeroBtt, true);
        Enable(lvUpStatHeroBtt, false);
        PanelUtil::Show(levelUpBar, false);
    } else if (currentLv < talent.maxLv) {
        SetText(statTxt, growing);
        PanelUtil::Show(maxLv, false);
        const bool ready = currentCardInt >= needToUpCardInt;
        ShowOverlay(lvUpStatHeroBtt, !ready);
        Enable(lvUpStatHeroBtt, ready);
        PanelUtil::Show(levelUpBar, ready);
        // 3 copies of 12 fill a quarter; the max with 1 keeps the divisor above zero.
        SetFill(
            currentCardPercent,
            ready ? 1.f : std::min(static_cast<float>(currentCardInt) / std::max(needToUpCardInt, 1), 1.f));
    } else {
        PanelUtil::Show(maxLv, true);
        ShowOf(currentCardPercent, false);
        SetText(statTxt, Replace(talent.statCard, FormatStat(statCard) + bonusType));
        // Must follow the SetText above that wrote the count, or the count would replace it.
        SetText(currentCard, "Max");
        ShowOverlay(lvUpStatHeroBtt, true);
        Enable(lvUpStatHeroBtt, false);
        PanelUtil::Show(levelUpBar, false);
    }
}

// Relies on the figures cached by the last ShowHero. The profile is written before the tiles of
// this name are set up again, and ShowHero comes last because it reads level and copies back from
// the tile, replacing the local increment.
bool PanelInfoCard::LevelUpHeroStat(const std::string& name) {
    if (!isUnlocked || currentCardInt < needToUpCardInt) return false;
    ++currentLv;
    Profile::SetLevelStat(name);
    for (const auto& tile : cardHeroUIs)
        if (tile && tile->CardHeroName() == name) tile->Setup();
    ShowHero();
    return true;
}

// Paging stops at both ends: at index 0 a step of -1 stays on 0. An empty list returns first
// because std::clamp needs an upper bound not below the lower one.
void PanelInfoCard::ChangeTalent(int step) {
    if (cardHeroUIs.empty()) return;
    cardHeroUIIndex = std::clamp(cardHeroUIIndex + step, 0, static_cast<int>(cardHeroUIs.size()) - 1);
    ShowHero();
}

}  // namespace Vexlore

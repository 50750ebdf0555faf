/*
 * Fills a talent tile from its config and the profile. Init stores the config and then splits: an
 * unlocked talent goes through Setup, which reads level and copies and draws the stars, while a
 * locked one hides its info and shows its unlock condition. Clicks are passed to the hero panel by
 * talent name.
 */
#include "game/meta/CardHeroUI.h"

#include <algorithm>

#include "game/meta/ArtSprites.h"
#include "game/meta/PanelHero.h"
#include "game/meta/PanelUtil.h"
#include "game/profile/Profile.h"

namespace Vexlore {

using namespace PanelUtil;

void TalentStar::ResetTier() {
    if (starImg) starImg->gameObject()->SetActive(false);
    curTier = -1;
}

void TalentStar::SetTier(int tier) {
    curTier = tier;
    if (!starImg) return;
    starImg->gameObject()->SetActive(true);
    // A tier with no sprite in the list leaves the star visible with the picture it had.
    if (tier >= 0 && tier < static_cast<int>(tierSprites.size())) starImg->sprite = tierSprites[tier];
}

std::vector<int> TalentStar::TiersFor(int level, int stars) {
    std::vector<int> tiers(static_cast<size_t>(std::max(stars, 0)), -1);
    // Leaves every star hidden, and keeps a star count of zero away from the division below.
    if (level <= 0 || stars <= 0) return tiers;
    // With 5 stars, level 7 gives tier 1 and r 2, so two stars get tier 1 and three stay hidden.
    // Level 10 gives tier 2 and r 0, so all five show tier 1.
    const int tier = level / stars, r = level % stars;
    if (r == 0)
        std::fill(tiers.begin(), tiers.end(), tier - 1);
    else
        std::fill(tiers.begin(), tiers.begin() + r, tier);
    return tiers;
}

void CardHeroUI::Init(const CardHeroConfig& config, PanelHero* panel) {
    panelHero = panel;
    cardHeroConfig = config;
    cardHeroName = config.nameCard;
    if (avt) {
        avt->sprite = ArtSprite(config.avt);
    }
    SetText(txtName, config.nameCard);
    isUnlocked = Profile::GetUnLockStat(cardHeroName);
    if (isUnlocked) {
        Setup();
        return;
    }
    PanelUtil::Show(cardInfo, false);
    for (const LockCardHero& lock : listLock)
        if (lock.typeUnlock == config.typeUnlock) {
            PanelUtil::Show(lock.lockObj, true);
            SetText(lock.lockTxt, config.GetUnlockCondition());
            // Only the first lock of the matching type is used.
            break;
        }
}

void CardHeroUI::Setup() {
    levelI = Profile::GetLevelStat(cardHeroName);
    SetText(levelCard, "level " + std::to_string(levelI));
    SetUpStar(levelI);
    currentCard = Profile::GetCardStatCount(cardHeroName);
    needToUpCard = cardHeroConfig.CardNeedToUp(levelI);
    // The copy counts are read before this return, so CurrentCard and CardNeedToUp are also up to
    // date at the top level.
    if (levelI >= cardHeroConfig.maxLv) {
        SetText(cardCount, "MAX");
        PanelUtil::Show(maxLv, true);
        PanelUtil::Show(imgArrowUp, false);
        return;
    }
    PanelUtil::Show(maxLv, false);
    const bool ready = currentCard >= needToUpCard;
    // The casts keep the fraction: 3 copies of 4 fill 0.75 of the bar, where integer division
    // would give 0.
    SetFill(cardOwnPercent,
            ready ? 1.f : static_cast<float>(currentCard) / static_cast<float>(std::max(needToUpCard, 1)));
    SetText(cardCount, std::to_string(currentCard) + "/" + std::to_string(needToUpCard));
    PanelUtil::Show(imgArrowUp, ready);
}

void CardHeroUI::SetUpStar(int level) {
    const std::vector<int> tiers = TalentStar::TiersFor(level, static_cast<int>(talentStars.size()));
    for (size_t i = 0; i < talentStars.size(); ++i) {
        if (!talentStars[i]) continue;
        // Every star is hidden first, because SetTier switches its image on whatever the tier; a
        // tier of -1 must therefore not reach it.
        talentStars[i]->ResetTier();
        if (tiers[i] >= 0) talentStars[i]->SetTier(tiers[i]);
    }
}

void CardHeroUI::OnClickCard() {
    if (panelHero) panelHero->OnSelectCard(cardHeroName);
}

void CardHeroUI::ShowSelectObj() {
    PanelUtil::Show(selectedGO, true);
}

void CardHeroUI::HideSelectObj() {
    PanelUtil::Show(selectedGO, false);
}

void CardHeroUI::OnCloned(const Engine::CloneMap& map) {
    for (auto* i : {&avt, &cardOwnPercent}) map.Remap(*i);
    for (auto* t : {&levelCard, &cardCount, &txtName}) map.Remap(*t);
    for (auto* g : {&maxLv, &imgArrowUp, &selectedGO, &cardInfo}) map.Remap(*g);
    for (LockCardHero& lock : listLock) {
        map.Remap(lock.lockObj);
        map.Remap(lock.lockTxt);
    }
    for (auto& star : talentStars) map.Remap(star);
}

}  // namespace Vexlore

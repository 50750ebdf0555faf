/*
 * Shows one card in detail and lets the player level it up or use it. Show stores which card and
 * tile are meant, InitCard loads lock state and level from the profile, and Init works out copies,
 * power, stats and button states from them. LevelUp writes the new level to the profile and runs
 * InitCard again, so the view is always rebuilt from stored data. CanLevelUp relies on the numbers
 * Init left in the fields.
 */
#include "game/meta/PanelInfoCard.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "game/battle/links/BattleLinks.h"
#include "game/data/HeroEnums.h"
#include "game/meta/ArtSprites.h"
#include "game/meta/CardEvolutionUi.h"
#include "game/meta/CardHeroUI.h"
#include "game/meta/CardInformationTile.h"
#include "game/meta/PanelUtil.h"
#include "game/profile/Profile.h"
#include "game/services/Analytics.h"
#include "game/util/Utility.h"

namespace Vexlore {

using namespace PanelUtil;

namespace {

std::string Upper(std::string s) {
    // The cast to unsigned char is required: std::toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

float PanelInfoCard::CardPower(const CardData& data, float baseAttackCoolDown) {
    const CardLevelStats& s = data.stats;
    // Attack speed is a percentage that shortens the base cooldown: 1.5 seconds at speed 200
    // become 1.5 / 2 = 0.75. A speed of zero or less gives no cooldown, and the card is then rated
    // by its health alone.
    const float coolDown = s.atkSpeed > 0 ? baseAttackCoolDown / (s.atkSpeed * 0.01f) : 0;
    if (coolDown <= 0) return Utility::CalculateDefensePower(s.hpBase, 1);
    return Utility::CalculatePower(s.atkBase, s.hpBase, s.critChange, s.critDmg, coolDown, 1, 1);
}

float PanelInfoCard::StatBonus(float perLevel, int level) {
    return Profile::GetStatBonusPerLevel(perLevel, level);
}

void PanelInfoCard::Show(CardType type, CardInformationTile* tile, int group) {
    // Group, tile and type must be stored before InitCard at the end, which reads them to fill the
    // panel.
    groupType = group;
    gameObject()->SetActive(true);
    cardInformation = tile;
    currentCardType = type;
    // The qualifier is needed because this class has a Show of its own, which hides the helper
    // brought in by the using directive.
    PanelUtil::Show(cardInfo, true);
    PanelUtil::Show(talentInfo, false);
    ShowOf(equipBtt, false);
    ShowOf(lvUpStatHeroBtt, false);
    ShowOf(lvUpBtt, true);
    ShowOf(useBtt, true);
    InitCard();
}

// Picture, name and description are all asked for by level, so they can change with a level-up. A
// card without configuration returns early and leaves the earlier texts standing.
void PanelInfoCard::InitCard() {
    Profile::TakeDataCharacter(currentCardType, isUnlocked, currentLv);
    const CardData* data = BattleLinks::Config().FindCard(currentCardType);
    if (!data) return;
    if (avt) {
        avt->sprite = ArtSprite(data->GetAvt(currentLv));
    }
    SetText(nameCard, "LEVEL" + std::to_string(currentLv) + " " + Upper(data->GetName(currentLv)));
    SetText(des, data->GetDes(currentLv));
    Init();
    if (evolution) evolution->ShowFor(*data, currentLv);
}

void PanelInfoCard::Init() {
    const CardData* data = BattleLinks::Config().FindCard(currentCardType);
    if (!data) return;
    ShowOf(statTxt, false);
    currentCardInt = Profile::GetCardCount(currentCardType);
    // The table starts at level 1: level 3 reads entry 2. The clamp keeps level 0 from becoming -1
    // and wrapping to a huge index. At the highest level, or past the table's end, 1000 is used.
    const size_t step = static_cast<size_t>(std::max(currentLv - 1, 0));
    needToUpCardInt = currentLv < data->maxLv && step < data->numCardNeedToNextLevel.size()
                          ? data->numCardNeedToNextLevel[step]
                          : 1000;
    SetText(lv, std::to_string(currentLv));
    SetText(currentCard, std::to_string(currentCardInt) + "/" + std::to_string(needToUpCardInt));
    if (groupTypeUi && groupType >= 0 && groupType < static_cast<int>(cardGroupUis.size())) {
        groupTypeUi->sprite = cardGroupUis[groupType].imgTxt;
    }
    const int rarity = static_cast<int>(data->rarity);
    if (rarityUi && rarity >= 0 && rarity < static_cast<int>(rarityUis.size()))
        rarityUi->sprite = rarityUis[rarity].imgTxt;

    const float power = CardPower(*data, BattleLinks::Config().baseAttackCoolDown);
    if (txtPower) {
        powerCount_.Kill();
        // The tween may outlast the panel, so the callback holds a Ref and checks it before
        // touching any field.
        Engine::Ref<PanelInfoCard> self(this);
        // Counts on from the number last shown: stopped at 340, the next run starts at 340 instead
        // of jumping back.
        powerCount_ = Engine::Tweens::Float(shownPower_, power, kPowerCountSeconds, [self](float v) {
            if (!self) return;
            self->shownPower_ = v;
            if (self->txtPower) self->txtPower->text = std::to_string(static_cast<long long>(std::lround(v)));
        });
    }
    ShowStats(*data);

    // Four states follow: still collecting copies, ready to level up, at the highest level, and
    // locked.
    const bool ready = currentCardInt >= needToUpCardInt;
    if (isUnlocked && currentLv < data->maxLv && !ready) {
        PanelUtil::Show(maxLv, false);
        // 12 copies of 20 fill 0.6 of the bar. The divisor is held at 1 or more and the result at
        // 1 or less.
        SetFill(currentCardPercent,
                std::min(static_cast<float>(currentCardInt) / std::max(needToUpCardInt, 1), 1.f));
        ShowOverlay(lvUpBtt, true);
        Enable(lvUpBtt, false);
        PanelUtil::Show(levelUpBar, false);
    } else if (isUnlocked && currentLv < data->maxLv) {
        PanelUtil::Show(maxLv, false);
        SetFill(currentCardPercent, 1);
        PanelUtil::Show(levelUpBar, true);
        ShowOverlay(lvUpBtt, false);
        Enable(lvUpBtt, true);
    } else if (isUnlocked) {
        PanelUtil::Show(maxLv, true);
        ShowOf(currentCardPercent, false);
        // Replaces the count written further up, since no further copies are needed at the highest
        // level.
        SetText(currentCard, "Max");
        ShowOverlay(lvUpBtt, true);
        Enable(lvUpBtt, false);
    } else {
        PanelUtil::Show(maxLv, false);
        ShowOverlay(lvUpBtt, true);
        Enable(lvUpBtt, false);
        ShowOverlay(equipBtt, true);
    }
    Enable(useBtt, isUnlocked && currentLv > 0);
}

void PanelInfoCard::ShowStats(const CardData& data) {
    const CardLevelStats& s = data.stats;
    struct Row {
        UnitStats stat;
        float base, up;
    };
    const Row rows[] = {{UnitStats::Attack, s.atkBase, s.upAtkPerLevel},
                        {UnitStats::Hp, s.hpBase, s.upHpPerLevel},
                        {UnitStats::CritDmg, s.critDmg, s.upCritDmgPerLevel},
                        {UnitStats::CritChange, s.critChange, s.upCritChangePerLevel},
                        {UnitStats::AtkSpeed, s.atkSpeed, s.upAtkSpeedPerLevel},
                        {UnitStats::Range, s.range, s.upRangePerLevel}};
    for (const Row& row : rows) {
        // The enum value is the index, so cardStatUis has to be arranged in the order of
        // UnitStats. Rows without a text are passed over.
        const size_t i = static_cast<size_t>(row.stat);
        if (i >= cardStatUis.size() || !cardStatUis[i].statTxt) continue;
        Engine::Text& text = *cardStatUis[i].statTxt;
        const bool always = row.stat == UnitStats::Attack || row.stat == UnitStats::Hp;
        // Attack and health stay visible even at zero; the other stats appear only when the card
        // has a base value for them.
        text.gameObject()->SetActive(always || row.base > 0);
        std::string line = FormatStat(row.base);
        const float bonus = StatBonus(row.up, currentLv);
        // The part gained from levels is kept apart from the base: 50 with a bonus of 12 reads as
        // 50 followed by a green + 12.
        if (bonus > 0) line += "<color=green> + " + FormatStat(bonus) + "</color>";
        text.text = line;
    }
}

// Checks the level and copy count cached by the last Init, so the panel has to be filled for the
// current card first.
bool PanelInfoCard::CanLevelUp() const {
    const CardData* data = BattleLinks::Config().FindCard(currentCardType);
    return data && isUnlocked && currentLv > 0 && currentLv < data->maxLv &&
           currentCardInt >= needToUpCardInt;
}

bool PanelInfoCard::LevelUp() {
    if (!CanLevelUp()) return false;
    ++currentLv;
    // The copies spent are passed as a negative amount. This has to happen before InitCard, which
    // replaces needToUpCardInt with the next level's need.
    Profile::SetCardCount(currentCardType, -needToUpCardInt);
    // Saved before InitCard, because that reads the level back from the profile and would
    // otherwise undo the increment.
    Profile::SaveDataCard(currentCardType, isUnlocked, currentLv);
    Analytics::LogUpgradeCard(ToString(currentCardType), Profile::Level());
    InitCard();
    if (cardInformation) cardInformation->SetUpInfoObj();
    return true;
}

void PanelInfoCard::Equip() {
    ShowOverlay(equipBtt, true);
}

void PanelInfoCard::Use() {
    // The tile is fetched first and used last, so UseCard runs once the panel is already hidden.
    CardInformationTile* tile = cardInformation.get();
    Close();
    if (tile) tile->UseCard();
}

void PanelInfoCard::Close() {
    // Stops the count so it does not go on writing to a hidden panel. shownPower_ keeps its value,
    // and the next card counts from there.
    powerCount_.Kill();
    gameObject()->SetActive(false);
}

// Turns references to the source's objects into references to the copy's own. A new reference
// field to a child object needs a line here, or the copy would go on driving the source's widgets.
void PanelInfoCard::OnCloned(const Engine::CloneMap& map) {
    map.Remap(cardInformation);
    for (auto& ui : cardStatUis) map.Remap(ui.statTxt);
    for (auto* t : {&txtPower, &lv, &currentCard, &nameCard, &des, &statTxt}) map.Remap(*t);
    for (auto* i : {&avt, &talentAvt, &currentCardPercent, &groupTypeUi, &rarityUi}) map.Remap(*i);
    for (auto* g : {&maxLv, &levelUpBar, &cardInfo, &talentInfo}) map.Remap(*g);
    for (auto* b : {&lvUpBtt, &equipBtt, &lvUpStatHeroBtt, &useBtt}) map.Remap(*b);
    map.Remap(evolution);
    for (auto& s : talentStars) map.Remap(s);
}

}  // namespace Vexlore

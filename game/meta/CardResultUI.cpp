/*
 * Fills one result tile with either a card or a talent and fades its picture in. For a card,
 * InitCard switches the progress widgets on and then hides those that don't fit its level. Talents
 * have no progress, so InitTalent switches the whole group off, and InitTalentCounted builds on it
 * to bring back the count.
 */
#include "game/meta/CardResultUI.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/meta/ArtSprites.h"
#include "game/meta/PanelUtil.h"
#include "game/profile/Profile.h"

namespace Vexlore {

using namespace PanelUtil;

void CardResultUI::ActiveProcess(bool on) {
    ShowOf(txtProcess, on);
    ShowOf(fill, on);
    ShowOf(imgArrowUp, on);
    PanelUtil::Show(max, on);
    ShowOf(txtSell, on);
    PanelUtil::Show(objProcess, on);
}

void CardResultUI::FadeIn() {
    if (!avt) return;
    // Starts fully transparent so the tween has something to fade from. Callers set the sprite
    // first.
    avt->color = Engine::Color(1, 1, 1, 0);
    Engine::Tweens::DOColor(*avt, Engine::Color(1, 1, 1, 1), kFadeSeconds);
}

void CardResultUI::InitCard(const CardResultCollection& result, int count) {
    ActiveProcess(true);
    // A count of 0 leaves the text empty instead of showing "+0".
    SetText(txtSell, count == 0 ? "" : "+" + std::to_string(count));
    const CardData& data = result.cardData;
    const int level = result.cardInfo.currentLevel;
    // Name and picture follow the profile, while the progress below goes by the level stored in
    // the result.
    SetText(txtName, data.GetName(Profile::TakeDataCharacter(data.cardType)));
    if (level <= 0) {
        // This group includes txtSell, so a card without a level shows no count either.
        ActiveProcess(false);
    } else {
        const size_t step = static_cast<size_t>(level - 1);
        // Level 2 reads entry 1. The 1000 used at the top level never shows, as "MAX" replaces the
        // text below.
        const int need = level < data.maxLv && step < data.numCardNeedToNextLevel.size()
                             ? data.numCardNeedToNextLevel[step]
                             : 1000;
        const int owned = Profile::GetCardCount(data.cardType);
        SetText(txtProcess, std::to_string(owned) + "/" + std::to_string(need));
        if (level >= data.maxLv) {
            SetText(txtProcess, "MAX");
            PanelUtil::Show(max, true);
            ShowOf(imgArrowUp, false);
        } else {
            PanelUtil::Show(max, false);
            if (owned < need) {
                // Owning 3 of 4 fills 0.75 with no arrow; the fourth copy fills the bar and brings
                // the arrow up.
                SetFill(fill, std::min(static_cast<float>(owned) / std::max(need, 1), 1.f));
                ShowOf(imgArrowUp, false);
            } else {
                SetFill(fill, 1);
                ShowOf(imgArrowUp, true);
            }
        }
    }
    if (avt) avt->sprite = ArtSprite(data.GetAvt(Profile::TakeDataCharacter(data.cardType)));
    FadeIn();
}

void CardResultUI::InitTalent(const CardResultModel& result) {
    if (avt) avt->sprite = result.Sprite;
    FadeIn();
    SetText(txtDesc, result.Desc);
    SetText(txtName, result.Name);
    ActiveProcess(false);
}

void CardResultUI::InitTalentCounted(const CardResultModel& result, int count) {
    InitTalent(result);
    // Needed after InitTalent, which has just hidden this text along with the progress widgets.
    ShowOf(txtSell, true);
    if (txtSell)
        if (auto* rect = Engine::RectTransform::Of(*txtSell->gameObject()))
            rect->SetAnchoredPosition(Engine::Vec2(0, -10));
    SetText(txtSell, count == 0 ? "" : "+" + std::to_string(count));
}

void CardResultUI::OnCloned(const Engine::CloneMap& map) {
    for (auto* i : {&avt, &fill, &imgArrowUp}) map.Remap(*i);
    for (auto* g : {&max, &objProcess}) map.Remap(*g);
    for (auto* t : {&txtDesc, &txtProcess, &txtSell, &txtName}) map.Remap(*t);
}

}  // namespace Vexlore

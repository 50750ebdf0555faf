/*
 * Drives one tile of the login calendar. Setup copies the designer's slot into the fields,
 * OnEnable paints the tile from them and the profile's day index, and a click hands the fields
 * back as a slot to DailyRewardRules, which decides and pays. Setup repaints nothing, so it has to
 * run before the tile is enabled.
 */
#include "game/meta/DailyReward.h"

#include <string>

#include "game/meta/DailyRewardRules.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/PanelUtil.h"
#include "game/profile/Profile.h"
#include "game/util/Utility.h"

namespace Vexlore {
namespace {

using PanelUtil::Show;

}  // namespace

void DailyReward::Setup(const DailyRewardSlot& slot) {
    id = slot.id;
    typeReward = slot.typeReward;
    amountIncome = slot.amountIncome;
    cardRewardType = slot.cardRewardType;
}

void DailyReward::OnEnable() {
    if (txtDay) txtDay->text = "Day " + std::to_string(id + 1);
    const int today = Profile::IndexDailyReward();
    // With the index at 2, tiles 0 and 1 show as collected and tile 2 gets the border.
    Show(imgCollected, id < today);
    const bool current = id == today;
    Show(imgBorder, current);
    // Made the HUD's current slot at once, so a quick tap on CLAIM claims it.
    if (current)
        if (GlobalUI* hud = GlobalUI::Instance()) hud->currentDailyReward = this;
    Show(imgRewardCard, typeReward == TypeReward::Card);
    Show(imgRewardMoney, typeReward == TypeReward::Money);
    Show(imgRewardGem, typeReward == TypeReward::Gem);
    if (txtCard) txtCard->text = typeReward == TypeReward::Card ? ToString(cardRewardType) : "";
    if (txtMoney) txtMoney->text = typeReward == TypeReward::Money ? Utility::Convert(amountIncome) : "";
    if (txtGem) txtGem->text = typeReward == TypeReward::Gem ? Utility::Convert(amountIncome) : "";
}

void DailyReward::OnClickDailyReward(int multiBonus) {
    // A successful claim moves the index on, so a second tap is refused here.
    if (!DailyRewardRules::Claim(Slot(), multiBonus)) return;
    Show(imgBorder, true);
    Show(imgCollected, true);
}

void DailyReward::NextDayReward() {
    Show(imgBorder, true);
}

}  // namespace Vexlore

// The HUD's badges and red dots.
#include "game/battle/links/BattleLinks.h"
#include "game/meta/BotBgButtonController.h"
#include "game/meta/BotButton.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/HudRules.h"
#include "game/meta/MetaHooks.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {

// A missing bar or a missing button counts as locked, so its badge stays off.
bool TabUnlocked(const Engine::Ref<BotBgButtonController>& bar, BttBotType type) {
    const BotButton* tab = bar ? bar->GetButtonByType(type) : nullptr;
    return tab && !tab->LockedAt(Profile::Level());
}
// Tests the object's own switch, not its parents'. A missing panel counts as hidden.
bool IsShown(const Engine::Ref<Engine::GameObject>& go) {
    return go && go->activeSelf();
}

}  // namespace

bool GlobalUI::CardTabUnlocked() const {
    return TabUnlocked(botBgButtonController, BttBotType::Card);
}

bool GlobalUI::HeroTabUnlocked() const {
    return TabUnlocked(botBgButtonController, BttBotType::Hero);
}

// A badge is lit when there is something to do and the panel that does it is closed. Opening or
// closing a panel therefore changes the result, and the code that does so has to call this again,
// as OpenCollection and CloseCollection do.
void GlobalUI::UpdateNotify() {
    if (NotifyCard) {
        const bool card = HudRules::CardCheck(CardTabUnlocked(), Profile::CoinAmount(),
                                              Profile::ListCardInfo(), BattleLinks::Config());
        NotifyCard->SetActive(card && !IsShown(panelCollection));
    }
    if (NotifyUpgrade) {
        const bool hero =
            HudRules::HeroCheck(HeroTabUnlocked(), Profile::SoulAmount(), Profile::CountStatRolled());
        NotifyUpgrade->SetActive(hero && !IsShown(panelHero));
    }
}

// The hook is optional; while it is unset the call does nothing.
void GlobalUI::CheckCanUpgrade() {
    if (MetaHooks::Get().recheckLockedTiles) MetaHooks::Get().recheckLockedTiles();
}

// The hook may answer with no value, and then the dot keeps its present state instead of being
// switched off.
void GlobalUI::CheckAnyMissionFinished() {
    if (imgRedDotDailyMission && MetaHooks::Get().anyMissionFinished)
        if (const std::optional<bool> shown = MetaHooks::Get().anyMissionFinished())
            imgRedDotDailyMission->SetActive(*shown);
}

// Without the hook the dot is left as it was. ClosePanelLucky calls this, since a spin may have
// been used while the wheel was open.
void GlobalUI::CheckFreeSpin() {
    if (imgRedDotLucky && MetaHooks::Get().freeSpinReady)
        imgRedDotLucky->SetActive(MetaHooks::Get().freeSpinReady());
}

int GlobalUI::GetNumSoulNeed() {
    return HudRules::NumSoulNeed(Profile::CountStatRolled());
}

bool GlobalUI::IsCardCanUpdate(const CardInformation& record, const CardData& data) {
    return HudRules::IsCardCanUpdate(record, data, Profile::GetCardCount(record.cardType));
}

bool GlobalUI::CheckCardTypeAmount(CardType type) {
    return HudRules::CheckCardTypeAmount(type);
}

}  // namespace Vexlore

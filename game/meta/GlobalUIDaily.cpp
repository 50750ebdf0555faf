// The HUD's daily parts: the mission panel, the login calendar with its bonus panel, the lucky
// wheel's prize and the settings popup.
#include <string>

#include "game/core/navigation/SceneManager.h"
#include "game/meta/DailyMissions.h"
#include "game/meta/DailyReward.h"
#include "game/meta/DailyRewardRules.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/LuckyWheelRules.h"
#include "game/meta/MetaConfig.h"
#include "game/meta/MetaHooks.h"
#include "game/meta/MetaServices.h"
#include "game/meta/PanelUtil.h"
#include "game/profile/Profile.h"
#include "game/util/Money.h"
#include "game/util/Utility.h"

namespace Vexlore {
namespace {

using PanelUtil::SetText;
using PanelUtil::Show;

}  // namespace

// Each button is tied to the member function that answers it. The three video buttons have
// handlers of their own, which pay only from the video callback.
void GlobalUI::BindDailyButtons() {
    Bind(btnOpenDailyMissionPanel, &GlobalUI::OpenDailyMissionPanel);
    Bind(btnOpenDailyReward, &GlobalUI::OpenDailyReward);
    Bind(btnClaimDaily, &GlobalUI::ClaimDaily);
    Bind(btnCloseDaily, &GlobalUI::CloseDaily);
    Bind(btnClaimBonus, &GlobalUI::ClaimBonus);
    Bind(btnClosePanelBonus, &GlobalUI::CloseBonusPanel);
    Bind(btnClaimBonusAd, &GlobalUI::ClaimBonusAd);
    Bind(btnOpenLuckyPanel, &GlobalUI::OpenPanelLucky);
    Bind(btnCloseLucky, &GlobalUI::ClosePanelLucky);
    Bind(btnClaimLucky, &GlobalUI::ClaimLucky);
    Bind(btnClaimLuckyAd, &GlobalUI::ClaimLuckyAd);
    Bind(btnSettings, &GlobalUI::OpenSettings);
}

// The text is rebuilt every frame, but only while it is visible. OpenDailyReward and
// FinishDailyClaim switch its object on when there is nothing to claim.
void GlobalUI::Update() {
    if (txtTimeCountdown && txtTimeCountdown->gameObject()->activeInHierarchy())
        txtTimeCountdown->text = "Next reward in " + DailyMissions::CountdownPadded(
                                                         DailyMissions::UntilNextDay(ProfileTime::Now()));
}

// Callers pay first and call this afterwards, because it only redraws. The flag picks the one bar
// that is updated after the shared currency refresh: gems for true, money for false.
void GlobalUI::ShowRewardGained(bool gems) {
    UpdateCurrencyUI();
    if (gems) {
        UpdateGem(false);
        return;
    }
    UpdateMoney(false);
}

// ---- daily missions ----

void GlobalUI::OpenDailyMissionPanel() {
    Show(panelDailyMission, true);
}

// Opens the same panel as the button does, but with its tutorial child switched off. The child is
// looked up by name, so renaming it in the scene would leave it showing.
void GlobalUI::OpenDailyMissionPanelTutorial() {
    Show(panelDailyMission, true);
    if (panelDailyMission)
        if (Engine::Transform* tutorial = panelDailyMission->transform().Find("PanelTutorialDailyMission"))
            tutorial->gameObject()->SetActive(false);
}

// ---- daily reward ----

void GlobalUI::ShowDailyAtOpen() {
    // The calendar comes up by itself once the daily rollover runs (level counter 3 on).
    if (Profile::Level() > 2 && DailyRewardRules::ShownAtOpen()) OpenDailyReward();
}

// Dropping the old selection before the panel shows means ClaimDaily does nothing until a slot is
// selected again. The claim button and the countdown are opposites: one is usable exactly when the
// other is hidden.
void GlobalUI::OpenDailyReward() {
    currentDailyReward.Reset();
    Show(panelDaily, true);
    const bool claimable = DailyRewardRules::CanClaimToday();
    if (btnClaimDaily) btnClaimDaily->interactable = claimable;
    if (txtTimeCountdown) txtTimeCountdown->gameObject()->SetActive(!claimable);
}

// A slot without a bonus is paid at once and the calendar closes. A slot with a bonus only opens
// the bonus panel here; the payment waits for ClaimBonus, CloseBonusPanel or ClaimBonusAd, so
// nothing may be paid on this path.
void GlobalUI::ClaimDaily() {
    if (!currentDailyReward || !DailyRewardRules::CanClaimToday()) return;
    const DailyRewardSlot slot = currentDailyReward->Slot();
    if (!DailyRewardRules::OffersBonus(slot.id)) {
        FinishDailyClaim(1);
        Show(panelDaily, false);
        return;
    }
    const bool gems = slot.typeReward == TypeReward::Gem;
    Show(imgBonusMoney, !gems);
    Show(imgBonusGem, gems);
    SetText(txtMoneyBonus, gems ? "" : Utility::Convert(slot.amountIncome));
    SetText(txtGemBonus, gems ? Utility::Convert(slot.amountIncome) : "");
    Show(panelBonusDaily, true);
}

// The single place where a daily reward is paid, with 1 for a plain claim and 2 after a video.
// Without a selection it returns before touching anything.
void GlobalUI::FinishDailyClaim(int multiBonus) {
    if (!currentDailyReward) return;
    // Read before the click handler runs, so the test below still uses the claimed slot if the
    // handler changes the selection.
    const int id = currentDailyReward->id;
    currentDailyReward->OnClickDailyReward(multiBonus);
    // Ids 0 and 3 refresh the money bar, 2 and 5 the gem bar. For example, id 5 passes true and
    // ends in UpdateGem, while id 4 skips the refresh.
    if (id == 0 || id == 3 || id == 2 || id == 5) ShowRewardGained(id == 2 || id == 5);
    // Up to index 6 the button locks and the countdown takes over. Above 6 both keep the state
    // they had.
    if (Profile::MaxIndexDailyReward() <= 6) {
        if (btnClaimDaily) btnClaimDaily->interactable = false;
        if (txtTimeCountdown) txtTimeCountdown->gameObject()->SetActive(true);
    }
    CheckCanUpgrade();
    UpdateNotify();
}

void GlobalUI::CloseDaily() {
    Show(panelDaily, false);
}

void GlobalUI::ClaimBonus() {
    FinishDailyClaim(1);
    Show(panelBonusDaily, false);
    Show(panelDaily, false);
}

// Closing the bonus panel counts as a plain claim, so declining the video still pays the single
// reward.
void GlobalUI::CloseBonusPanel() {
    ClaimBonus();
}

// Unless the video was watched, the bonus panel stays open and the plain claim remains available.
// The reference is tested because the HUD may be gone when the callback arrives.
void GlobalUI::ClaimBonusAd() {
    Engine::Ref<GlobalUI> self(this);
    MetaServices::ShowRewardedVideo("BonusDailyAds", [self](RewardedVideoState state) {
        if (state != RewardedVideoState::Watched || !self) return;
        self->FinishDailyClaim(2);
        MetaServices::LogEvent("level_" + std::to_string(Profile::Level()) + "_claim_bonus_daily_reward");
        Show(self->panelBonusDaily, false);
        Show(self->panelDaily, false);
    });
}

// ---- lucky wheel ----

void GlobalUI::OpenPanelLucky() {
    Show(panelLucky, true);
}

// The prize images are hidden too, so the next opening does not begin with the last prize.
void GlobalUI::ClosePanelLucky() {
    Show(panelLucky, false);
    Show(imgMoneyLucky, false);
    Show(imgGemLucky, false);
    CheckFreeSpin();
}

// Only remembers and shows the prize. The coins or gems reach the profile in PayLucky, which reads
// the two fields set here.
void GlobalUI::ShowLuckyPrize(const LuckyPrize& prize) {
    amountLuckey = prize.amount;
    isMoneySpinWheel = prize.isMoney;
    Show(imgMoneyLucky, prize.isMoney);
    Show(imgGemLucky, !prize.isMoney);
    SetText(txtMoneyLucky, prize.isMoney ? Utility::Convert(prize.amount) : "");
    SetText(txtGemLucky, prize.isMoney ? "" : Utility::Convert(prize.amount));
    Show(panelRewardLucky, true);
}

// Pays the remembered prize times the given factor: a prize of 50 gives 50 on a plain claim and
// 150 after a video. The profile changes before the bars are redrawn.
void GlobalUI::PayLucky(int times) {
    const int paid = Money::Times(times, amountLuckey);
    if (isMoneySpinWheel)
        Profile::SetCoinAmount(Money::Add(Profile::CoinAmount(), paid));
    else
        Profile::SetGemAmount(Money::Add(Profile::GemAmount(), paid));
    ShowRewardGained(!isMoneySpinWheel);
    // With the amount at zero, another press before the panel is gone adds nothing.
    amountLuckey = 0;
    Show(panelRewardLucky, false);
    CheckCanUpgrade();
}

void GlobalUI::ClaimLucky() {
    PayLucky(1);
}

void GlobalUI::ClaimLuckyAd() {
    Engine::Ref<GlobalUI> self(this);
    MetaServices::ShowRewardedVideo("BonusSpinWheelAds", [self](RewardedVideoState state) {
        if (state != RewardedVideoState::Watched || !self) return;
        self->PayLucky(3);
        MetaServices::LogEvent("level_" + std::to_string(Profile::Level()) +
                               "_claim_bonus_spin_wheel_reward");
    });
}

// ---- settings ----

void GlobalUI::OpenSettings() {
    SceneManager::OpenPopup(SceneID::SettingUI);
}

}  // namespace Vexlore

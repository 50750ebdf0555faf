/*
 * Fills the daily mission panel from the profile whenever it is enabled and routes its buttons.
 * Awake gives the slots their controller, which they need to look up their missions, and OnEnable
 * then sets each one to the status PreparePanel returns. A claim goes from the slot to
 * ShowClaimPanel, and from Claim or ClaimAd back to the slot, which pays out and asks for the star
 * bar to be refreshed. Closing the panel makes the HUD check again for finished missions.
 */
#include "game/meta/DailyMissionController.h"

#include <algorithm>
#include <string>

#include "game/meta/DailyMission.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/MetaInstances.h"
#include "game/meta/PanelUtil.h"
#include "game/profile/Profile.h"
#include "game/util/Utility.h"

namespace Vexlore {
namespace {

using PanelUtil::Show;

void Bind(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace

DailyMissionController* DailyMissionController::Instance() {
    return MetaInstance<DailyMissionController>::Get();
}

const MetaConfig& DailyMissionController::Config() const {
    // A static, because the method returns a reference that must stay valid after the call.
    // Without a config, lookups run on this empty one instead of a null pointer.
    static const MetaConfig empty;
    return config ? *config : empty;
}

void DailyMissionController::Awake() {
    MetaInstance<DailyMissionController>::Set(this);
    // Must happen before SetupMission: a slot without a controller finds no mission row and leaves
    // its texts unfilled.
    for (const auto& slot : listDailyMissionSlot)
        if (slot) slot->controller = this;
}

void DailyMissionController::OnDestroy() {
    MetaInstance<DailyMissionController>::Clear(this);
}

void DailyMissionController::Start() {
    if (bound_) return;
    // Keeps a second Start from adding the listeners twice, which would run each action twice per
    // press.
    bound_ = true;
    Bind(btnClosePanelDailyMission, [this] { Close(); });
    Bind(btnClaimDailyMissionReward, [this] { Claim(); });
    Bind(btnClaimDailyMissionRewardAd, [this] { ClaimAd(); });
    Bind(btnClaimBigReward, [this] { ClaimBigReward(); });
    Bind(btnTutorialDailyMission, [this] { TutorialDailyMission(); });
}

void DailyMissionController::OnEnable() {
    Show(panelTutorialDailyMission, !Profile::IsTutorialDailyMission());
    Show(panelDailyMissionReward, false);
    const auto status = DailyMissions::PreparePanel(Config());
    // Stops at the shorter of the two lists; surplus slots keep the state they had.
    for (size_t s = 0; s < listDailyMissionSlot.size() && s < status.size(); ++s)
        if (const auto& slot = listDailyMissionSlot[s]) slot->SetupMission(status[s]);
    // Comes after PreparePanel, so the bar shows the stars as that call leaves them.
    UpdateStatusBigReward();
}

void DailyMissionController::Update() {
    if (txtResetTimeCountdown)
        txtResetTimeCountdown->text =
            DailyMissions::CountdownPlain(DailyMissions::UntilNextDay(ProfileTime::Now()));
}

void DailyMissionController::ShowClaimPanel(DailyMission& slot) {
    const MissionInfo* row = slot.Row();
    // Without a row the panel stays closed and the earlier selection is kept.
    if (!row) return;
    const bool gems = row->typeReward == 1;
    Show(imgMoneyDailyMissionReward, !gems);
    Show(imgGemDailyMissionReward, gems);
    if (txtMoneyDailyMissionReward) {
        txtMoneyDailyMissionReward->text = Utility::Convert(row->amountReward);
        txtMoneyDailyMissionReward->gameObject()->SetActive(!gems);
    }
    if (txtGemDailyMissionReward) {
        txtGemDailyMissionReward->text = Utility::Convert(row->amountReward);
        txtGemDailyMissionReward->gameObject()->SetActive(gems);
    }
    // Claim and ClaimAd act on this slot. It is not cleared afterwards; the slot checks its own
    // status before paying.
    selectedButton = &slot;
    Show(panelDailyMissionReward, true);
}

void DailyMissionController::Claim() {
    if (selectedButton) selectedButton->SuccessMission();
}

void DailyMissionController::ClaimAd() {
    if (selectedButton) selectedButton->SuccessMissionAd();
}

void DailyMissionController::UpdateStatusBigReward() {
    const int stars = Profile::StarAmount();
    if (sliderProgressBigReward)
        sliderProgressBigReward->fillAmount =
            std::clamp(static_cast<float>(stars) / DailyMissions::kBigRewardStars, 0.f, 1.f);
    if (txtCurrentProgressBigReward)
        txtCurrentProgressBigReward->text =
            std::to_string(stars) + "/" + std::to_string(DailyMissions::kBigRewardStars);
    if (stars == DailyMissions::kBigRewardStars) Show(panelDailyMissionBigReward, true);
    if (stars > DailyMissions::kBigRewardStars)
        for (const auto& go : listObjectTurnOff) Show(go, false);
}

void DailyMissionController::ClaimBigReward() {
    DailyMissions::ClaimBigReward();
    Show(panelDailyMissionBigReward, false);
}

void DailyMissionController::TutorialDailyMission() {
    // Done before the refresh below, so that the bar and the HUD read the profile as the
    // tutorial's end leaves it.
    DailyMissions::FinishTutorial();
    UpdateStatusBigReward();
    if (GlobalUI* hud = GlobalUI::Instance()) hud->ShowRewardGained(false);
    Show(panelTutorialDailyMission, false);
}

void DailyMissionController::Close() {
    gameObject()->SetActive(false);
    // The HUD checks again because claims or finished missions may have changed while the panel
    // was open.
    if (GlobalUI* hud = GlobalUI::Instance()) hud->CheckAnyMissionFinished();
}

}  // namespace Vexlore

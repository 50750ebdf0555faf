/*
 * Drives one mission slot through empty, doing and finished, and back to empty once claimed.
 * SetupMission is the single entry for a change of state: it reloads the mission from
 * DailyMissions, switches the widgets and fills in the texts. The buttons first change the stored
 * mission through DailyMissions and call SetupMission only if that worked. Claiming takes a detour
 * through the controller's shared claim panel, which calls back into SuccessMission or
 * SuccessMissionAd.
 */
#include "game/meta/DailyMission.h"

#include <string>

#include "game/meta/DailyMissionController.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/MetaServices.h"
#include "game/meta/PanelUtil.h"
#include "game/util/Utility.h"

namespace Vexlore {
namespace {

using PanelUtil::SetText;
using PanelUtil::Show;
using PanelUtil::ShowOf;

}  // namespace

void DailyMission::Start() {
    if (bound_) return;
    bound_ = true;
    if (btnAdMission) btnAdMission->onClick.AddListener([this] { AddMission(); });
    if (btnFinishMission) btnFinishMission->onClick.AddListener([this] { FinishMission(); });
    if (btnSuccessMission) btnSuccessMission->onClick.AddListener([this] { OpenDailyMissionReward(); });
}

const MissionInfo* DailyMission::Row() const {
    // Null for an empty slot or before the controller has been assigned, so callers have to test
    // the result.
    if (!currentMissionInfo || !controller) return nullptr;
    return controller->Config().FindMission(currentMissionInfo->typeMission);
}

void DailyMission::SetupMission(MissionStatus status) {
    missionStatus = status;
    // Reloaded on each change of state, because the copy held here does not follow later changes
    // in the profile. Row depends on it, so it comes before the switch.
    currentMissionInfo = DailyMissions::MissionIn(index);
    switch (status) {
        case MissionStatus::Empty:
            ShowOf(btnSuccessMission, false);
            Show(objectDoingMission, false);
            ShowOf(btnFinishMission, false);
            ShowOf(btnAdMission, true);
            CheckCanAddMission();
            break;
        case MissionStatus::Doing:
            ShowOf(btnSuccessMission, false);
            ShowOf(btnAdMission, false);
            ShowOf(btnFinishMission, true);
            Show(objectDoingMission, true);
            TakeInfoMission();
            break;
        case MissionStatus::Finished:
            ShowOf(btnAdMission, false);
            ShowOf(btnFinishMission, false);
            Show(objectDoingMission, true);
            ShowOf(btnSuccessMission, true);
            TakeInfoMission();
            ShowInfoFinished();
            break;
    }
}

void DailyMission::TakeInfoMission() {
    const MissionInfo* row = Row();
    if (!row) return;
    const int progress = currentMissionInfo->currentProgress;
    SetText(txtTitleMission, row->title1 + " " + std::to_string(row->amountRequest) + " " + row->title2);
    SetText(txtProgressCurrentMission, std::to_string(progress) + "/" + std::to_string(row->amountRequest));
    SetText(txtMoneyDoing, Utility::Convert(row->amountReward));
    SetText(txtStarDoing, std::to_string(row->amountStarReward));
    // Progress of 3 out of 10 fills 0.3 of the bar; anything past the request is capped at a full
    // bar.
    if (progressCurrentMission)
        progressCurrentMission->fillAmount =
            std::min(1.f, static_cast<float>(progress) / static_cast<float>(row->amountRequest));
    // Reward type 0 shows the money icon and 1 the gem icon; another value shows neither.
    Show(imgMoneyDoing, row->typeReward == 0);
    Show(imgGemDoing, row->typeReward == 1);
    // A mission set up as doing may already be complete, for example at 10/10, and is then
    // promoted here. SetupMission calls this method again, but missionStatus is Finished by then,
    // so the recursion stops after one round.
    if (progress >= row->amountRequest && missionStatus != MissionStatus::Finished)
        SetupMission(MissionStatus::Finished);
}

void DailyMission::ShowInfoFinished() {
    const MissionInfo* row = Row();
    if (!row) return;
    SetText(txtMoneySuccess, Utility::Convert(row->amountReward));
    SetText(txtStarSuccess, std::to_string(row->amountStarReward));
    Show(imgMoneySuccess, row->typeReward == 0);
    Show(imgGemSuccess, row->typeReward == 1);
}

// An empty pool concerns all slots alike, so the add button is disabled across the controller's
// whole list and not just on this slot.
void DailyMission::CheckCanAddMission() {
    if (!DailyMissions::PoolEmpty() || !controller) return;
    for (const auto& slot : controller->listDailyMissionSlot)
        if (slot && slot->btnAdMission) slot->btnAdMission->interactable = false;
}

void DailyMission::AddMission() {
    // The video's answer can arrive after the slot is destroyed; the Ref lets the callback notice
    // that and do nothing.
    Engine::Ref<DailyMission> self(this);
    MetaServices::ShowRewardedVideo("MoreDailyMission", [self](RewardedVideoState state) {
        if (state != RewardedVideoState::Watched || !self) return;
        if (DailyMissions::AddMission(self->index)) self->SetupMission(MissionStatus::Doing);
    });
}

void DailyMission::FinishMission() {
    Engine::Ref<DailyMission> self(this);
    MetaServices::ShowRewardedVideo("SkipTimeDailyMission", [self](RewardedVideoState state) {
        // The controller is tested again inside the callback, since its config is needed to finish
        // the mission.
        if (state != RewardedVideoState::Watched || !self || !self->controller) return;
        if (DailyMissions::FinishMission(self->index, self->controller->Config()))
            self->SetupMission(MissionStatus::Finished);
    });
}

void DailyMission::OpenDailyMissionReward() {
    if (controller) controller->ShowClaimPanel(*this);
}

void DailyMission::SuccessMission() {
    Claimed(1);
}

void DailyMission::SuccessMissionAd() {
    Engine::Ref<DailyMission> self(this);
    MetaServices::ShowRewardedVideo("BonusDailyMissionReward", [self](RewardedVideoState state) {
        // A watched video claims three times the reward, against once for the plain claim; an
        // unwatched one leaves the claim panel as it was.
        if (state == RewardedVideoState::Watched && self) self->Claimed(3);
    });
}

void DailyMission::Claimed(int times) {
    // The status is asked for again rather than read from missionStatus, so a repeated press or a
    // late video answer does not pay for a slot that is no longer finished.
    if (!controller || DailyMissions::StatusOf(index, controller->Config()) != MissionStatus::Finished)
        return;
    // The reward type must be read before the claim and the reset to Empty, which reloads the
    // mission this row is looked up from.
    const MissionInfo* row = Row();
    const bool gems = row && row->typeReward == 1;
    DailyMissions::Claim(index, times, controller->Config());
    if (GlobalUI* hud = GlobalUI::Instance()) hud->ShowRewardGained(gems);
    SetupMission(MissionStatus::Empty);
    // Runs after the claim so that the bar shows the star total the claim left in the profile.
    controller->UpdateStatusBigReward();
    Show(controller->panelDailyMissionReward, false);
    if (GlobalUI* hud = GlobalUI::Instance()) hud->CheckAnyMissionFinished();
}

}  // namespace Vexlore

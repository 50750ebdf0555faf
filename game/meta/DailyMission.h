#pragma once
// One slot of the daily mission panel: empty (draw one by video), doing (progress, finish by
// video) or finished (claim). What it shows comes from the profile each time the panel opens.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/DailyMissions.h"

namespace Vexlore {

class DailyMissionController;

class DailyMission : public Engine::Behaviour {
public:
    int index = 0;
    MissionStatus missionStatus = MissionStatus::Empty;
    std::optional<CurrentMissionInfo> currentMissionInfo;
    Engine::Ref<Engine::Button> btnAdMission, btnFinishMission, btnSuccessMission;
    Engine::Ref<Engine::GameObject> objectDoingMission;
    // The progress bar (a horizontally filled image).
    Engine::Ref<Engine::Image> progressCurrentMission;
    Engine::Ref<Engine::Text> txtTitleMission, txtProgressCurrentMission, txtMoneyDoing, txtStarDoing;
    Engine::Ref<Engine::Text> txtMoneySuccess, txtStarSuccess;
    Engine::Ref<Engine::GameObject> imgMoneyDoing, imgGemDoing, imgMoneySuccess, imgGemSuccess;
    Engine::Ref<DailyMissionController> controller;

    void Start() override;

    void SetupMission(MissionStatus status);
    void TakeInfoMission();
    void ShowInfoFinished();
    void CheckCanAddMission();

    // ---- buttons ----
    void AddMission();
    void FinishMission();
    void OpenDailyMissionReward();

    // ---- claiming (from the claim panel) ----
    void SuccessMission();
    void SuccessMissionAd();

    // The reward of this slot's mission, or null.
    const MissionInfo* Row() const;

private:
    void Claimed(int times);
    bool bound_ = false;
};

}  // namespace Vexlore

/*
 * Declares the panel that its slots share for config lookups, claims and the star bar. A slot
 * passes itself to ShowClaimPanel, which remembers it in selectedButton until Claim or ClaimAd
 * hands the answer back. The widget references may be left unset, as the code tests them before
 * use.
 */
#pragma once
// The daily mission panel: three slots, the claim panel, the star bar towards the 30-star bonus
// card, the reset countdown and the first-time overlay.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/MetaConfig.h"

namespace Vexlore {

class DailyMission;

class DailyMissionController : public Engine::Behaviour {
public:
    static DailyMissionController* Instance();

    // May be null; read it through Config(), which then supplies an empty config.
    std::shared_ptr<const MetaConfig> config;
    // Entry s receives status s, while the slot finds its mission by its own `index`, so the two
    // have to agree.
    std::vector<Engine::Ref<DailyMission>> listDailyMissionSlot;
    Engine::Ref<Engine::Text> txtResetTimeCountdown;
    Engine::Ref<Engine::Image> sliderProgressBigReward;
    Engine::Ref<Engine::Text> txtCurrentProgressBigReward;
    Engine::Ref<Engine::GameObject> panelDailyMissionReward;
    Engine::Ref<Engine::Button> btnClaimDailyMissionReward, btnClaimDailyMissionRewardAd;
    Engine::Ref<Engine::Text> txtMoneyDailyMissionReward, txtGemDailyMissionReward;
    Engine::Ref<Engine::GameObject> imgMoneyDailyMissionReward, imgGemDailyMissionReward;
    Engine::Ref<Engine::GameObject> panelDailyMissionBigReward;
    Engine::Ref<Engine::Button> btnClaimBigReward;
    // Hidden once the star total exceeds the bonus goal.
    std::vector<Engine::Ref<Engine::GameObject>> listObjectTurnOff;
    Engine::Ref<Engine::GameObject> panelTutorialDailyMission;
    Engine::Ref<Engine::Button> btnTutorialDailyMission;
    Engine::Ref<Engine::Button> btnClosePanelDailyMission;
    Engine::Ref<DailyMission> selectedButton;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void Claim();
    void ClaimAd();
    void ClaimBigReward();
    void TutorialDailyMission();
    void UpdateStatusBigReward();
    void ShowClaimPanel(DailyMission& slot);
    void Close();

    const MetaConfig& Config() const;

private:
    // True once Start has added the button listeners.
    bool bound_ = false;
};

}  // namespace Vexlore

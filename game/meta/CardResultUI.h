#pragma once
// One tile of the summon result display.
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/PanelSummonCard.h"

namespace Vexlore {

class CardResultUI : public Engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.5f;

    Engine::Ref<Engine::Image> avt, fill, imgArrowUp;
    Engine::Ref<Engine::GameObject> max, objProcess;
    Engine::Ref<Engine::Text> txtDesc, txtProcess, txtSell;
    // The card's or talent's name under its picture.
    Engine::Ref<Engine::Text> txtName;

    void ActiveProcess(bool on);
    // A card result drawn `count` times.
    void InitCard(const CardResultCollection& result, int count);
    void InitTalent(const CardResultModel& result);
    void InitTalentCounted(const CardResultModel& result, int count);

    void OnCloned(const Engine::CloneMap& map) override;

private:
    void FadeIn();
};

}  // namespace Vexlore

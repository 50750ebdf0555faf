/*
 * Declares the odds panel: Show and Hide begin and end its time on screen, while the paging calls
 * move the level in view and redraw the four odds.
 */
#pragma once
// The odds table: the rarity odds of a collection level, paged level by level.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/SummoningRateCollection.h"

namespace Vexlore {

class PanelLevelCardDetail : public Engine::Behaviour {
public:
    static constexpr float kScaleSeconds = 0.4f;
    static constexpr float kValueSeconds = 0.5f;

    Engine::Ref<Engine::Transform> Content;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Text> txtLevel, txtProgress, txtLevelContent, txtCommon, txtRare, txtEpic,
        txtLegendary;
    Engine::Ref<Engine::Image> imgProgress;
    std::shared_ptr<const SummoningRateCollection> summoningRateCollection;
    // The odds the last finished count ended on and the next one starts from; all 0 before the
    // first.
    float common = 0, rare = 0, epic = 0, legendary = 0;
    // The level in view, which paging moves away from the player's own.
    int levelContentCurrent = 1;

    void Show();
    void Hide();
    void NextLevel();
    void PreLevel();

private:
    void Init();
    void FillLevel();

    Engine::Tween scale_, values_, fill_;
};

}  // namespace Vexlore

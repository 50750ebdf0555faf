#include "game/meta/RestartLevelUI.h"

#include "engine/core/Time.h"
#include "game/meta/MetaServices.h"

namespace Vexlore {

void RestartLevelUI::OnEnable() {
    if (holding_) return;
    holding_ = true;
    timeScaleBefore_ = Engine::Time::timeScale();
    Engine::Time::SetTimeScale(0);
}

void RestartLevelUI::OnDisable() {
    if (!holding_) return;
    holding_ = false;
    // Something else may have changed the scale meanwhile (a pause of its own): leave that be.
    if (Engine::Time::timeScale() == 0) Engine::Time::SetTimeScale(timeScaleBefore_);
}

void RestartLevelUI::OnYes() {
    OnDisable();
    MetaServices::ReloadGame();
}

}  // namespace Vexlore

#pragma once
// "Restart the level?": the replay button in a run asks it, since a restart loses the coins the
// run has picked up. The level stands still while the question is up; "Yes" reloads the level.
#include "game/meta/ConfirmPopup.h"

namespace Vexlore {

class RestartLevelUI : public ConfirmPopup {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnYes() override;

private:
    float timeScaleBefore_ = 1;
    bool holding_ = false;
};

}  // namespace Vexlore

#pragma once
// "Quit the game?": the back key at home asks it; "Yes" ends the application.
#include "game/meta/ConfirmPopup.h"

namespace Vexlore {

class QuitGameUI : public ConfirmPopup {
protected:
    void OnYes() override;
};

}  // namespace Vexlore

#pragma once
// A yes / no question as a popup through the scene manager: "No" and the back key close it and
// nothing else happens; "Yes" closes it and does what was asked.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/navigation/Popup.h"

namespace Vexlore {

class ConfirmPopup : public Popup {
public:
    Engine::Ref<Engine::Text> txtQuestion;
    Engine::Ref<Engine::Button> btnYes, btnNo;

    void Awake() override;
    void OnBackButtonPressed() override { No(); }

    void Yes();
    void No();
    bool answered() const { return answered_; }

protected:
    // What "Yes" does, once, after the popup's close has been asked for.
    virtual void OnYes() = 0;

private:
    bool answered_ = false;
};

}  // namespace Vexlore

#include "game/meta/ConfirmPopup.h"

#include "game/core/navigation/SceneManager.h"

namespace Vexlore {

void ConfirmPopup::Awake() {
    if (btnYes) btnYes->onClick.AddListener([this] { Yes(); });
    if (btnNo) btnNo->onClick.AddListener([this] { No(); });
}

// One answer per question: a second press while the popup animates out is not a second answer.
void ConfirmPopup::Yes() {
    if (answered_) return;
    answered_ = true;
    SceneManager::ClosePopup();
    OnYes();
}

void ConfirmPopup::No() {
    if (answered_) return;
    answered_ = true;
    SceneManager::ClosePopup();
}

}  // namespace Vexlore

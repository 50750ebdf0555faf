/*
 * Sends a popup's opening and closing to its PopupAnimation when one is set, and falls back to the
 * base scene's animation otherwise.
 */
#include "game/core/navigation/Popup.h"

#include "engine/core/CloneMap.h"
#include "game/core/navigation/PopupAnimation.h"

namespace Vexlore {

void Popup::AnimateIn() {
    if (PopupAnimation* a = animation.get())
        a->AnimateIn();
    else
        SceneBase::AnimateIn();
}

void Popup::AnimateOut() {
    if (PopupAnimation* a = animation.get())
        a->AnimateOut();
    else
        SceneBase::AnimateOut();
}

void Popup::OnCloned(const Engine::CloneMap& map) {
    map.Remap(animation);
}

}  // namespace Vexlore

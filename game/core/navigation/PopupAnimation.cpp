/*
 * Ends a popup's animation at once: both directions go straight to a report that hands `popup` to
 * the scene manager, which then carries its action in flight further.
 */
#include "game/core/navigation/PopupAnimation.h"

#include "engine/core/CloneMap.h"
#include "game/core/navigation/Popup.h"
#include "game/core/navigation/SceneManager.h"

namespace Vexlore {

void PopupAnimation::AnimateIn() {
    ReportIn();
}

void PopupAnimation::AnimateOut() {
    ReportOut();
}

void PopupAnimation::ReportIn() {
    SceneManager::OnSceneAnimatedIn(popup.get());
}

void PopupAnimation::ReportOut() {
    SceneManager::OnSceneAnimatedOut(popup.get());
}

void PopupAnimation::OnCloned(const Engine::CloneMap& map) {
    map.Remap(popup);
}

}  // namespace Vexlore

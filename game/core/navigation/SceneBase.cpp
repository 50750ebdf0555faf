/*
 * Reports to the scene manager within the call, so a screen without animation holds nothing up.
 */
#include "game/core/navigation/SceneBase.h"

#include "game/core/navigation/SceneManager.h"

namespace Vexlore {

void SceneBase::AnimateIn() {
    SceneManager::OnSceneAnimatedIn(this);
}

void SceneBase::AnimateOut() {
    SceneManager::OnSceneAnimatedOut(this);
}

}  // namespace Vexlore

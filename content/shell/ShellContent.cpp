/*
 * Fills the scene table with a builder for each shell scene. Gameplay gets a root without a
 * canvas, the listed UI scenes get one with it, through small lambdas that fix the flag.
 */
#include "content/shell/ShellContent.h"

#include "content/SceneTable.h"
#include "engine/core/Scene.h"

namespace Vexlore::Content {

void RegisterShellScenes() {
    SceneTable::Set(SceneID::GameManager, BuildGameManagerScene);
    SceneTable::Set(SceneID::Loading, BuildLoadingScene);
    SceneTable::Set(SceneID::Gameplay, [](Engine::Scene& scene) { BuildScreenRoot(scene, false); });
    for (SceneID id :
         {SceneID::HomeUI, SceneID::WinUI, SceneID::UpgradeUI, SceneID::LoseUI, SceneID::GlobalUI})
        SceneTable::Set(id, [](Engine::Scene& scene) { BuildScreenRoot(scene, true); });
}

}  // namespace Vexlore::Content

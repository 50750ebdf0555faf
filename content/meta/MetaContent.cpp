/*
 * Ties the meta screens' scene IDs to the functions that build them. One registration call fills
 * the scene table and then installs the HUD's hooks, so both are in place once it returns. The
 * plain upgrade screen and the shared tab unlock table are made here as well.
 */
#include "content/meta/MetaContent.h"

#include "content/SceneTable.h"
#include "content/UiKit.h"
#include "content/meta/MetaData.h"
#include "content/meta/MetaPanels.h"
#include "content/meta/MetaWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/navigation/Scene.h"
#include "game/meta/BttBotType.h"

namespace Vexlore::Content {

// Callers share one read-only table, made on the first call. The numbers follow the tab order, so
// {5, 2, 1, 3, 10} opens Battle at level 1 and Build at level 10.
std::shared_ptr<const UnlockTabConfig> TabUnlockLevels() {
    // Shop, Hero, Battle, Card, Build.
    static const auto levels = std::make_shared<const UnlockTabConfig>(UnlockTabConfig{{5, 2, 1, 3, 10}});
    return levels;
}

void BuildUpgradeUI(Engine::Scene& scene) {
    // No rule of the game opens it; it is a plain screen with a title.
    Engine::Canvas* canvas = MakeCanvas(scene.name(), kHomeOrder);
    canvas->gameObject()->AddComponent<Vexlore::Scene>();
    MetaUi::Label("Title", &canvas->transform(), "UPGRADE", 64, Engine::Vec2(0, -200), Engine::Vec2(800, 100),
                  MetaUi::kTop);
}

void RegisterMetaScenes() {
    SceneTable::Set(SceneID::GlobalUI, BuildGlobalUI);
    SceneTable::Set(SceneID::HomeUI, BuildHomeUI);
    SceneTable::Set(SceneID::WinUI, BuildWinUI);
    SceneTable::Set(SceneID::LoseUI, BuildLoseUI);
    SceneTable::Set(SceneID::UpgradeUI, BuildUpgradeUI);
    SceneTable::Set(SceneID::SettingUI, BuildSettingUI);
    SceneTable::Set(SceneID::QuitGameUI, BuildQuitGameUI);
    SceneTable::Set(SceneID::RestartLevelUI, BuildRestartLevelUI);
    InstallMetaHooks();
}

}  // namespace Vexlore::Content

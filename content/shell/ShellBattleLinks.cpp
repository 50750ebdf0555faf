/*
 * Forwards the battle's screen and sound requests to the static calls of SceneManager and
 * SoundManager. Awake installs this one object in both link slots and OnDestroy takes it out of
 * both, passing itself each time, so the links do not keep pointing at a destroyed behaviour.
 */
#include "content/shell/ShellBattleLinks.h"

#include "game/core/navigation/SceneManager.h"
#include "game/core/sound/SoundManager.h"

namespace Vexlore::Content {

void ShellBattleLinks::Awake() {
    BattleLinks& links = BattleLinks::Get();
    links.screens.Install(this);
    links.sound.Install(this);
}

void ShellBattleLinks::OnDestroy() {
    BattleLinks& links = BattleLinks::Get();
    links.screens.Uninstall(this);
    links.sound.Uninstall(this);
}

void ShellBattleLinks::OpenScene(SceneID id) {
    SceneManager::OpenScene(id);
}

void ShellBattleLinks::ReloadScene(SceneID id) {
    SceneManager::ReloadScene(id);
}

void ShellBattleLinks::HideLoading() {
    SceneManager::HideLoading();
}

void ShellBattleLinks::PlaySfx(const std::string& key) {
    SoundManager::PlaySfx(key);
}

void ShellBattleLinks::PlayMusic(const std::string& key, bool loop) {
    SoundManager::PlayMusic(key, loop);
}

}  // namespace Vexlore::Content

#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "game/battle/links/BattleLinks.h"

namespace Vexlore::Content {

// Lets the battle reach the scene manager and the sound manager, which sit below it; installed
// as the battle's screen and sound links for as long as it lives (on the GameManager scene).
class ShellBattleLinks : public Engine::Behaviour, public ScreenLink, public SoundLink {
public:
    ShellBattleLinks() = default;
    ShellBattleLinks(const ShellBattleLinks&) = delete;
    ShellBattleLinks& operator=(const ShellBattleLinks&) = delete;

    void Awake() override;
    void OnDestroy() override;

    void OpenScene(SceneID id) override;
    void ReloadScene(SceneID id) override;
    void HideLoading() override;
    void PlaySfx(const std::string& key) override;
    void PlayMusic(const std::string& key, bool loop) override;
};

}  // namespace Vexlore::Content

#pragma once
// The HUD's pop-up panels: daily missions, the login calendar, the lucky wheel; and the
// settings popup's scene.
namespace Engine {
class Scene;
class Transform;
class GameObject;
class Image;
}  // namespace Engine

namespace Vexlore {
class GlobalUI;
}

namespace Vexlore::Content {

void BuildDailyMissionPanel(GlobalUI& hud, Engine::Transform* hudRoot);
void BuildDailyRewardPanel(GlobalUI& hud, Engine::Transform* hudRoot);
void BuildLuckyPanel(GlobalUI& hud, Engine::Transform* hudRoot);
void BuildSettingUI(Engine::Scene& scene);
// The lessons: the loadout's first visit, the hero and card upgrades (after the tab bar and the
// panels they point into), and the drag hint on the HUD's drag field.
void BuildTutorialSelectCard(GlobalUI& hud, Engine::Transform* hudRoot);
void BuildUpgradeTutorials(GlobalUI& hud, Engine::Transform* hudRoot);
void BuildDragHint(Engine::GameObject& field);

// A full-screen dimmer holding a centred panel of the given size; returns the panel, and the
// dimmer (inactive) through `dim`.
Engine::Image* ModalPanel(const char* name, Engine::Transform* parent, float width, float height,
                          Engine::GameObject** dim);

}  // namespace Vexlore::Content

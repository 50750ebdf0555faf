#pragma once
// The meta screens: the global HUD, the home screen, the win and lose screens and the (empty)
// upgrade screen, laid out for a portrait phone (1080 x 1920 reference).
#include <memory>
#include <vector>

namespace Engine {
class Scene;
}

namespace Vexlore {
struct UnlockTabConfig;
}

namespace Vexlore::Content {

void RegisterMetaScenes();

void BuildGlobalUI(Engine::Scene& scene);
void BuildHomeUI(Engine::Scene& scene);
void BuildWinUI(Engine::Scene& scene);
void BuildLoseUI(Engine::Scene& scene);
void BuildUpgradeUI(Engine::Scene& scene);

// The levels at which the bottom tabs unlock (Shop, Hero, Battle, Card, Build).
std::shared_ptr<const UnlockTabConfig> TabUnlockLevels();

// Canvas sorting orders of the meta screens: the HUD's drag field under the home screen, the home
// screen under the HUD, the result screens over everything.
inline constexpr int kTouchFieldOrder = 5;
inline constexpr int kHomeOrder = 10;
inline constexpr int kHudOrder = 30;
inline constexpr int kResultOrder = 40;

}  // namespace Vexlore::Content

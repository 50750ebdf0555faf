#pragma once
// The collection, hero and shop screens of the global HUD, and the panels they open over it (the
// card detail panel, the odds table, the summon results).
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

#include <string>

#include "engine/base/Math.h"

namespace Vexlore {
class GlobalUI;
class StatInfo;
}  // namespace Vexlore

namespace Vexlore::Content {

// The collection panel with its loadout slots (hud.panelCollection, hud.listSelectedCard).
void BuildCollectionPanel(GlobalUI& hud, Engine::Transform* hudRoot);
// Fills the tab panels made by the HUD.
void BuildHeroPanel(Engine::GameObject& panel);
void BuildShopPanel(Engine::GameObject& panel);
// The panels that open over every screen (built after the tab bar so they draw over it), linked to
// the collection, hero and shop panels.
// The hero's strength block (total and one bar per main stat), under `parent` at `position` from its
// top; the summon results show a copy that counts up from 0.
StatInfo* StrengthPanel(const std::string& name, Engine::Transform* parent, Engine::Vec2 position,
                        bool clone);
void BuildCollectionOverlays(GlobalUI& hud, Engine::Transform* hudRoot, Engine::GameObject& shopPanel);

}  // namespace Vexlore::Content

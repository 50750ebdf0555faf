#pragma once
// Puts a figure from the model library on a unit template in place of its plain body: each body
// model (one per gear tier) draws its kind's figure with the side's accent, posed by a UnitPoser,
// and the hand anchors move to the figure's hands.
#include <string>

#include "engine/core/GameObject.h"

namespace Vexlore::Content {

// Side accents: allies blue, enemies red.
Engine::Color SideAccent(bool isBot);

// Dresses the unit under `root` as figure `model`; false (the unit left as it was) when no such
// figure is registered.
bool DressUnit(Engine::GameObject& root, const std::string& model, bool isBot);

}  // namespace Vexlore::Content

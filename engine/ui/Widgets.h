#pragma once
#include <string>

#include "engine/base/Math.h"

namespace Engine {

class Canvas;
class GameObject;
class Transform;

// A new object with a rectangle, under `parent` (or at the root of the active scene).
GameObject* CreateWidget(std::string name, Transform* parent = nullptr);
// A new root canvas object (overlay, scaled to match the reference resolution's width).
Canvas* CreateCanvas(std::string name, int sortingOrder = 0, Vec2 referenceResolution = Vec2(1080, 1920));

}  // namespace Engine

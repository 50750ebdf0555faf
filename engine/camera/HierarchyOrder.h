#pragma once
#include <vector>

namespace Engine {

class GameObject;

// Where an object stands in search and draw order: loaded scenes in load order, then the
// persistent scene, each depth first in sibling order. Keys compare with <; a parent comes
// before its children. Templates (outside every scene) sort first with scene rank -1.
std::vector<int> HierarchyOrder(const GameObject& object);

}  // namespace Engine

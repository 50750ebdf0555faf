#pragma once

namespace Engine {
class GameObject;
}

namespace Engine::detail {

// Lays out one widget tree top-down: each rectangle catches up with its parent, then size fitters
// and layout groups place the children, then the children's trees. Inactive objects are skipped.
void LayoutSubtree(GameObject& root);

}  // namespace Engine::detail

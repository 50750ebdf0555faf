/*
 * Builds the sort key by climbing from the object to its root, then reversing. The second child of
 * the first root in the first loaded scene gets {0, 0, 1}, and its parent's {0, 0} sorts before it
 * as a shorter prefix.
 */
#include "engine/camera/HierarchyOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

std::vector<int> HierarchyOrder(const GameObject& object) {
    std::vector<int> key;
    for (const Transform* t = &object.transform(); t; t = t->parent()) key.push_back(t->GetSiblingIndex());
    int rank = -1;
    if (const Scene* scene = object.scene()) {
        const std::vector<Scene*> loaded = object.world().LoadedScenes();
        if (scene->isPersistent()) {
            // One past the last loaded index: with two scenes loaded, this is 2.
            rank = static_cast<int>(loaded.size());
        } else {
            auto it = std::find(loaded.begin(), loaded.end(), scene);
            // An unloading scene is no longer listed; it draws after everything still loaded.
            rank = it == loaded.end() ? static_cast<int>(loaded.size()) + 1
                                      : static_cast<int>(it - loaded.begin());
        }
    }
    key.push_back(rank);
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace Engine

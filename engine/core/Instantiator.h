#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"

namespace Engine {

// Deep copy of a hierarchy for Instantiate.
class Instantiator {
public:
    static GameObject* Clone(const GameObject& original, Transform* parent, const Vec3* position,
                             const Quat* rotation, CloneMap& map);

private:
    struct Node {
        const GameObject* source;
        int parent;  // index in the node list, -1 for the root
    };
    static void Collect(const GameObject& go, int parent, std::vector<Node>& out);
};

}  // namespace Engine

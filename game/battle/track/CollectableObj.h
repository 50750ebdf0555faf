#pragma once
// Something on the track that may drift from side to side; what it is comes from what the designer
// hangs on it (a coin, a key, a card).
#include "engine/core/Behaviour.h"

namespace Vexlore {

class CollectableObj : public Engine::Behaviour {
public:
    float speed = 10;
    bool isMove = false;
    bool isLeft = false;

    void Update() override;
};

}  // namespace Vexlore

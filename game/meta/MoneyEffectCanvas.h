#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Vexlore {

// The coin (or gem) fly-in: coins burst out to scatter points, then fly to the counter, which
// bumps as each arrives.
class MoneyEffectCanvas : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Image>> listImgMoney;
    // Scatter points (local positions), one per coin image.
    std::vector<Engine::Vec3> listPosition;

    static constexpr float kTargetBump = 1.68f;
    static constexpr float kLifetime = 1.f;

    void Init(Engine::Transform* target);
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Vexlore

#pragma once
// A coin taken on the track flies from where it was on screen to the coin counter, which gives a
// small bump when it lands. The flying coins are a few widgets made once and reused in turn.
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Vexlore {

class CoinFlight : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Image>> coins;  // hidden until they fly
    Engine::Ref<Engine::Transform> target;          // the counter's icon
    float duration = 0.5f;
    static constexpr float kTargetBump = 1.3f;

    // Sends the next coin from a screen point (pixels, origin bottom-left) to the counter.
    void Fly(Engine::Vec3 screenFrom);
    void OnCloned(const Engine::CloneMap& map) override;

private:
    size_t next_ = 0;
};

}  // namespace Vexlore

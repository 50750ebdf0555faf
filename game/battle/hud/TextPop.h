#pragma once
// A text that pops (grows by half and back within 0.1 s) whenever its event is announced, such as
// the coin counter on a coin pick-up. A pop asked for while one runs is ignored.
#include "engine/anim/Animator.h"
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/EventHandler.h"
#include "game/core/EventType.h"

namespace Vexlore {

class TextPop : public Engine::Behaviour {
public:
    EventType eventTrigger = EventType::CollectCoin;
    Engine::Ref<Engine::Animator> anim;
    bool popping = false;

    static constexpr float kHalfTime = 0.05f;
    static constexpr float kGrowth = 1.5f;

    TextPop() = default;
    TextPop(const TextPop& other) : Engine::Behaviour(other), eventTrigger(other.eventTrigger) {}
    TextPop& operator=(const TextPop&) = delete;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void TriggerPop(const EventData& data = {});

private:
    Engine::Routine Pop();

    bool subscribed_ = false;
    Engine::Vec3 restScale_{1, 1, 1};
};

}  // namespace Vexlore

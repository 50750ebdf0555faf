#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/battle/units/SpecialAbiStat.h"

namespace Vexlore {

// Poison and fire: `stat` percent of the hit that started it, dealt every `frequency` seconds for
// `duration` seconds. One copy belongs to the unit carrying it and is reused for every target it
// touches; each target runs its own tick routine.
class EotStat : public EffectBase {
public:
    struct Running {
        Engine::Ref<PlayerBase> target;
        Engine::RoutineHandle routine;
    };

    // The tick routines this copy runs, one per target.
    std::vector<Running> effectCoroutine;
    // The hit that started the latest application; read by every routine of this copy.
    float dmg = 0;

    void Execute(PlayerBase* defender, PlayerBase* attacker, float val) override;
    std::shared_ptr<SpecialAbiStat> CreateStat() const override { return std::make_shared<EotStat>(); }

    // Restarts the tick routine on the target.
    void ApplyEffect(PlayerBase* target) override;
    void RemoveEffect(PlayerBase* target) override;
    virtual Engine::Routine EffectRoutine(Engine::Ref<PlayerBase> target);

    bool IsRunningOn(const PlayerBase* target) const;
};

}  // namespace Vexlore

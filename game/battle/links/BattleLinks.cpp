/*
 * Looks the links up in the current world on each call.
 */
#include "game/battle/links/BattleLinks.h"

#include "engine/core/World.h"

namespace Vexlore {

BattleLinks& BattleLinks::Get() {
    return Engine::World::Current().Extension<BattleLinks>();
}

void BattleLinks::PlaySfx(const std::string& key) {
    if (SoundLink* sound = Get().sound.get()) sound->PlaySfx(key);
}

const DataConfig& BattleLinks::Config() {
    // Static, so the returned reference stays valid when no configuration is installed.
    static const DataConfig empty;
    const auto& config = Get().dataConfig;
    return config ? *config : empty;
}

}  // namespace Vexlore

#pragma once
// What the global HUD asks of the screens built around it (daily missions, lucky wheel, the
// collection tiles). Their owners install these at start-up; a missing hook is skipped, so the
// HUD runs on its own without them.
#include <functional>
#include <optional>

namespace Vexlore {

struct MetaHooks {
    // The daily rollover, run when the HUD opens at level counter 3 and above.
    std::function<void()> dailyRollover;
    // Whether a daily mission waits to be claimed (the missions' red dot); nothing when no
    // mission is in progress, which leaves the dot as it is.
    std::function<std::optional<bool>()> anyMissionFinished;
    // Whether a free spin of the lucky wheel is ready (the wheel's red dot).
    std::function<bool()> freeSpinReady;
    // Every locked card tile re-checks its unlock price.
    std::function<void()> recheckLockedTiles;

    // Process-wide: installed once, used by every world.
    static MetaHooks& Get();
};

}  // namespace Vexlore

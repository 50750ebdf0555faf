#pragma once
#include "game/profile/record/UserData.h"

namespace Vexlore {

// The ranges every count of a loaded save is brought into, so that nothing the game later works
// out from them (2 x rolls + 1, level + 1, a balance plus a reward) can overflow. A save written
// by the game is always inside them; only an edited or damaged file is changed.
class ProfileClamps {
public:
    // Counts (levels, rolls, keys, stars, copies, progress) stay within 0..kCountMax.
    static constexpr int32_t kCountMax = 1'000'000;

    // Brings every value into its range; true when something changed.
    static bool Apply(UserData& data);
};

}  // namespace Vexlore

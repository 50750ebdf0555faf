#pragma once
#include <string>
#include <string_view>

namespace Vexlore {

// How a rewarded-video request ended; only Watched earns the reward.
enum class RewardedVideoState : int {
    Closed = 0,
    NotReady = 1,
    Failed = 2,
    Watched = 3,
};

std::string ToString(RewardedVideoState value);
bool TryParse(std::string_view name, RewardedVideoState& out);

}  // namespace Vexlore

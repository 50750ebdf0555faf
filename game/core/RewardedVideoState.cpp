/*
 * Maps the outcomes of a rewarded-video request to text and back from one table, whose rows have
 * to be kept in step with the enum by hand.
 */
#include "game/core/RewardedVideoState.h"

#include "game/util/EnumNames.h"

namespace Vexlore {
namespace {
constexpr EnumName<RewardedVideoState> kNames[] = {
    {RewardedVideoState::Closed, "Closed"},
    {RewardedVideoState::NotReady, "NotReady"},
    {RewardedVideoState::Failed, "Failed"},
    {RewardedVideoState::Watched, "Watched"},
};
}  // namespace

std::string ToString(RewardedVideoState value) {
    return EnumToString<RewardedVideoState>(kNames, value);
}
bool TryParse(std::string_view name, RewardedVideoState& out) {
    return EnumTryParse<RewardedVideoState>(kNames, name, out);
}

}  // namespace Vexlore

#pragma once
// The parameters of one logged event, declared without the whole JSON library: a header that only
// passes them on needs no more than this.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// One event parameter: {"place", "WinBonusGems"}, {"value", 0.002}.
using EventParams = std::vector<std::pair<std::string, nlohmann::ordered_json>>;

}  // namespace Engine

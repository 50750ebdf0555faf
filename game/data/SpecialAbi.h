#pragma once
// A card's ability entry and the designer asset it is built from. The battle makes a live ability
// object of the asset's kind for each unit; this is only the data.
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "game/data/CardEnums.h"
#include "game/data/EnumMacros.h"

namespace Vexlore {

// The concrete ability classes an asset can stand for.
#define VEX_SPECIAL_ABI_KIND(X) X(BlockStat) X(ReflectStat) X(EotStat) X(NumberStat)
VEX_DECLARE_ENUM(SpecialAbiKind, VEX_SPECIAL_ABI_KIND)
#undef VEX_SPECIAL_ABI_KIND

struct SpecialAbiAsset {
    std::string name;
    SpecialAbiKind kind = SpecialAbiKind::BlockStat;
    SpecialTrigger trigger = SpecialTrigger::Attack;
    StatusIcon dmgType = StatusIcon::NONE;
    float stat = 0;  // a percent for poison, fire, reflect and block; a count for number
    Engine::Color color{1, 0, 0, 1};
    float frequency = 0;  // seconds between ticks
    float duration = 0;   // seconds an effect lasts
};

struct SpecialAbi {
    SpecialAbility type = SpecialAbility::Poision;
    float baseStat = 0;
    float upStatPerLevel = 0;
    std::shared_ptr<const SpecialAbiAsset> baseSpecialAbiStat;
};

}  // namespace Vexlore

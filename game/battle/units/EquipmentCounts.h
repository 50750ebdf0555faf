#pragma once
// How many of each equipment card a unit has taken. A clone, a number copy or a transformed unit
// takes the whole set over in one assignment, so no count can land in another's place.

namespace Vexlore {

struct EquipmentCounts {
    int amountShield = 0, amountSword = 0, amountScythe = 0, amountAxe = 0, amountHammer = 0,
        amountTrident = 0, amountEvolve = 0, amountHpUp = 0, amountLeatherArmor = 0;

    bool operator==(const EquipmentCounts&) const = default;
};

}  // namespace Vexlore

#pragma once
#include <memory>
#include <string>

#include "content/battle/BattleSim.h"

// The draw benchmark's battle: two armies of `units` in all, placed and started by the game's own
// headless battle, with a camera over the field so the window draws every unit. Null with `error`
// set when the designer data cannot be read.
// `showcase` fields ten kinds a side and the mutant zombie boss behind the enemies, with the
// camera close enough to tell them apart.
std::unique_ptr<Vexlore::Content::BattleSim> StartBenchBattle(int units, std::string& error,
                                                              bool showcase = false);

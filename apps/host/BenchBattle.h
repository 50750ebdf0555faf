#pragma once
#include <memory>
#include <string>

#include "content/battle/BattleSim.h"

// The draw benchmark's battle: two armies of `units` in all, placed and started by the game's own
// headless battle, with a camera over the field so the window draws every unit. Null with `error`
// set when the designer data cannot be read.
std::unique_ptr<Vexlore::Content::BattleSim> StartBenchBattle(int units, std::string& error);

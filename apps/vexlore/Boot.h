#pragma once

// Starts the game in the current world exactly as the game boots: the scenes are registered,
// the platform services are pumped at the end of every World::Tick, and the GameManager scene
// leads on to Loading and then Gameplay with the home screens.
void BootGame();

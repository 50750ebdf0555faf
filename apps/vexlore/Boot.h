#pragma once

// Starts the game in the current world: the game's own boot when the content is linked in,
// else the placeholder demo scene.
void BootGame();

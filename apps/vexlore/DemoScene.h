#pragma once

// A placeholder scene for the window while the game's own scenes are not linked in: a runner
// with a fanned hand on a track with gates, traps and coins, two armies before a castle, a magic
// circle, a HUD. It shows off what the renderer draws; the game's boot replaces it.
namespace Demo {

inline constexpr const char* kSceneName = "RendererDemo";
void Register();

}  // namespace Demo

#pragma once
// The game's content: every screen's builder and the boot.
//
// Content::Boot() is what an app (or the test harness) calls once in a fresh world: it registers
// the scenes, hooks the shell up to the services, pumps the platform services once per frame
// (at the end of each World::Tick) and asks the engine for the GameManager scene. From there the
// game boots itself: Loading, then Gameplay.
//
// Content packs: each part of the content registers its screens in SceneTable from a function
// listed in content/ContentPacks.cpp (one line per pack). The shell's pack gives every screen a
// minimal root, so a pack only sets (or extends) the screens it owns.

namespace Vexlore::Content {

// Seconds the Loading bar takes in this content (the behaviour's own default is 10).
inline constexpr float kFakeLoadTime = 2.f;

// Fills the scene table afresh (shell first, then every pack) and registers it with the engine.
void RegisterScenes();
// Every pack's registration, in order; defined in ContentPacks.cpp.
void RegisterContentPacks();
// Registers the scenes, then Start.
void Boot();
// Boots with the scene table as it stands (registered with the engine again, for screens set
// since): installs the service links and the per-frame platform pump in the current world and
// loads the GameManager scene, which is built on the next Tick.
void Start();
// The per-frame platform pump alone (once per world; Boot does it).
void InstallPlatformPump();

}  // namespace Vexlore::Content

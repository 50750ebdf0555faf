#include "Boot.h"

#include "DemoScene.h"
#include "engine/base/Log.h"
#include "engine/core/Scenes.h"

void BootGame() {
    // The game's first scene holds the boot manager; once content registers it, the window
    // boots exactly as the game does (Loading, then Gameplay with the home screens).
    if (Engine::Scenes::IsRegistered("GameManager")) {
        Engine::Scenes::Load("GameManager");
        return;
    }
    Engine::Log::Info("No game scenes registered: showing the placeholder demo scene");
    Demo::Register();
    Engine::Scenes::Load(Demo::kSceneName);
}

#include "content/Content.h"

#include "content/GamePictures.h"
#include "content/SceneTable.h"
#include "content/UiKit.h"
#include "engine/base/Log.h"
#include "engine/base/Memory.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/Platform.h"
#include "game/services/ServiceLinks.h"

namespace Vexlore::Content {

namespace {
struct PlatformPump {
    explicit PlatformPump(Engine::World& world) {
        // At the end of the frame: what the services answer is seen by the next frame's updates,
        // and preference changes of this frame are written at once.
        world.AddSystem(Engine::TickStage::EndOfFrame, [&world] {
            Engine::Platform::Update(Engine::Time::unscaledDeltaTime());
            // A full-screen ad covers the game as on a phone: the game behind it stands still
            // until the ad closes.
            const bool covered = Engine::AdOverlay::Current().has_value();
            if (covered != world.isCovered())
                Engine::Log::Info(covered ? "Full-screen ad over the game: game time stopped"
                                          : "Full-screen ad closed: game time goes on");
            world.SetCovered(covered);
        });
    }
};
}  // namespace

void RegisterScenes() {
    SceneTable::Clear();
    RegisterContentPacks();
    SceneTable::RegisterWithEngine();
}

void InstallPlatformPump() {
    Engine::World::Current().Extension<PlatformPump>();
}

void Boot() {
    Engine::KeepHeapCompact();
    RegisterScenes();
    Start();
}

void Start() {
    SceneTable::RegisterWithEngine();
    GamePictures::EnsureRegistered();
    Kit::RegisterSkins();
    ServiceLinks::Install();
    InstallPlatformPump();
    Engine::Scenes::Load("GameManager");
}

}  // namespace Vexlore::Content

#include "content/Content.h"

#include "content/GamePictures.h"
#include "content/SceneTable.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/services/ServiceLinks.h"

namespace Vexlore::Content {

namespace {
struct PlatformPump {
    explicit PlatformPump(Engine::World& world) {
        // At the end of the frame: what the services answer is seen by the next frame's updates,
        // and preference changes of this frame are written at once.
        world.AddSystem(Engine::TickStage::EndOfFrame,
                        [] { Engine::Platform::Update(Engine::Time::unscaledDeltaTime()); });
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
    RegisterScenes();
    Start();
}

void Start() {
    SceneTable::RegisterWithEngine();
    GamePictures::EnsureRegistered();
    ServiceLinks::Install();
    InstallPlatformPump();
    Engine::Scenes::Load("GameManager");
}

}  // namespace Vexlore::Content

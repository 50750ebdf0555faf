/*
 * Passes scene requests on to the current world and keeps the one thing all worlds share, the map
 * from scene name to builder. Loads are queued, and World::Tick works them off after its Input
 * systems, so a scene asked for here is not there yet when the call returns.
 */
#include "engine/core/Scenes.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {
namespace {
// Built on first use, so a Register call from another file's static initialiser finds the map
// ready.
std::map<std::string, Scenes::Builder>& BuildList() {
    static std::map<std::string, Scenes::Builder> list;
    return list;
}
}  // namespace

namespace detail {
// Returns a copy, which stays intact if the name is registered again; an unknown name gives an
// empty function.
Scenes::Builder FindBuilder(const std::string& name) {
    auto it = BuildList().find(name);
    return it == BuildList().end() ? Scenes::Builder() : it->second;
}
}  // namespace detail

void Scenes::Register(const std::string& name, Builder builder) {
    BuildList()[name] = std::move(builder);
}
bool Scenes::IsRegistered(const std::string& name) {
    // A name registered with an empty function counts as unregistered.
    return static_cast<bool>(detail::FindBuilder(name));
}
void Scenes::LoadAdditive(const std::string& name) {
    World::Current().QueueLoad(name, false);
}
void Scenes::Load(const std::string& name) {
    World::Current().QueueLoad(name, true);
}

void Scenes::Unload(const std::string& name) {
    if (Scene* s = World::Current().FindLoadedScene(name)) World::Current().UnloadScene(*s);
}
void Scenes::Unload(Scene& scene) {
    World::Current().UnloadScene(scene);
}
bool Scenes::IsLoaded(const std::string& name) {
    return World::Current().FindLoadedScene(name) != nullptr;
}
bool Scenes::IsLoadPending(const std::string& name) {
    return World::Current().IsLoadPending(name);
}
Scene* Scenes::Get(const std::string& name) {
    return World::Current().FindLoadedScene(name);
}
std::vector<Scene*> Scenes::Loaded() {
    return World::Current().LoadedScenes();
}
Scene* Scenes::Active() {
    World& w = World::Current();
    return w.ActiveScene() ? w.ActiveScene() : w.CreationScene();
}
void Scenes::SetActive(Scene& scene) {
    // A scene that is still loading or already unloading is ignored.
    if (scene.isLoaded() && !scene.isPersistent()) World::Current().SetActiveScene(scene);
}
Scene& Scenes::Persistent() {
    return World::Current().PersistentScene();
}

void Scenes::MoveToScene(GameObject* root, Scene& scene) {
    // Asks the object's own world, which need not be the current one.
    if (root) root->world().MoveToScene(*root, scene);
}

int Scenes::OnLoaded(LoadedListener listener) {
    return World::Current().AddLoadedListener(std::move(listener));
}
void Scenes::RemoveOnLoaded(int id) {
    World::Current().RemoveLoadedListener(id);
}

}  // namespace Engine

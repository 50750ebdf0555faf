#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Scene;

// The build list (named scene builders, shared by every world) and the current world's loaded
// scenes.
class Scenes {
public:
    // Builds the scene's objects; GameObject::Create without a parent puts them in `scene`.
    using Builder = std::function<void(Scene& scene)>;
    using LoadedListener = std::function<void(Scene& scene)>;

    // Adds a scene to the build list, replacing one of the same name.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // At the start of the next frame: builds the scene, wakes its objects, then reports it to
    // the OnLoaded listeners. An unregistered name logs an error and loads nothing.
    static void LoadAdditive(const std::string& name);
    // Like LoadAdditive, but first unloads every other scene (except the persistent one) and
    // makes the new scene active.
    static void Load(const std::string& name);
    // Destroys what is still in the first loaded scene of that name (at the end of this frame;
    // from now on it no longer counts as loaded).
    static void Unload(const std::string& name);
    static void Unload(Scene& scene);
    static bool IsLoaded(const std::string& name);
    static bool IsLoadPending(const std::string& name);
    // First loaded scene of that name, or null.
    // Valid until the scene has unloaded (the world lets a gone scene go at the end of that frame).
    static Scene* Get(const std::string& name);
    // Loaded scenes in load order (the persistent scene is not among them).
    static std::vector<Scene*> Loaded();

    // Where new root objects go. Created ("Untitled") when an object needs one and none is loaded.
    static Scene* Active();
    static void SetActive(Scene& scene);
    static Scene& Persistent();
    // Moves a root object (and its hierarchy) to another scene.
    static void MoveToScene(GameObject* root, Scene& scene);

    // Listener for "scene loaded"; returns an id for RemoveOnLoaded.
    static int OnLoaded(LoadedListener listener);
    static void RemoveOnLoaded(int id);
};

}  // namespace Engine

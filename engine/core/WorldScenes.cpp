// The world's side of scenes: which are loaded, where new objects go, loading and unloading.
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"

namespace Engine {

namespace detail {
// Keeps the world's scenes from request to removal and decides where new objects go. QueueLoad
// only records a request; CompletePendingLoads later has BuildScene run the builder, wake the
// objects and tell the listeners. Unloading also takes two steps: UnloadScene flags the scene and
// marks its roots, then FinishUnloads destroys what is left and drops the scene. The persistent
// scene is held apart from scenes_, so single loads and unloads pass it by.
Scenes::Builder FindBuilder(const std::string& name);
}

Scene* World::CreationScene() {
    // The scene being built comes before the active one, so objects of an additive load land in
    // their own scene.
    if (building_) return building_;
    if (!active_) {
        scenes_.push_back(std::make_unique<Scene>("Untitled", nextSceneHandle_++));
        active_ = scenes_.back().get();
        active_->loaded_ = true;
    }
    return active_;
}

Scene& World::PersistentScene() {
    if (!persistent_) {
        persistent_ = std::make_unique<Scene>("KeepAcrossScenes", 0, true);
        persistent_->loaded_ = true;
    }
    return *persistent_;
}

Scene* World::FindLoadedScene(const std::string& name) const {
    // When two loaded scenes share a name, the one loaded first is returned.
    for (const auto& s : scenes_)
        if (s->isLoaded() && s->name_ == name) return s.get();
    return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_)
        if (s->isLoaded()) out.push_back(s.get());
    return out;
}

void World::QueueLoad(const std::string& name, bool single) {
    if (!detail::FindBuilder(name)) {
        Log::Error("Scene '" + name + "' is not in the build list");
        return;
    }
    pendingLoads_.push_back(PendingLoad{name, single});
}

bool World::IsLoadPending(const std::string& name) const {
    return std::any_of(pendingLoads_.begin(), pendingLoads_.end(),
                       [&](const PendingLoad& p) { return p.name == name; });
}

void World::CompletePendingLoads() {
    // Moved out first, so a load queued by a builder or listener waits for the next call.
    // IsLoadPending is already false for these names while they are built.
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (const auto& p : loads) BuildScene(p.name, p.single);
}

void World::BuildScene(const std::string& name, bool single) {
    Scenes::Builder builder = detail::FindBuilder(name);
    if (!builder) {
        Log::Error("Scene '" + name + "' is not in the build list");
        return;
    }
    // This only marks the old objects; they still exist while the new scene is built and wakes.
    if (single)
        for (Scene* s : LoadedScenes()) UnloadScene(*s);
    scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
    Scene* scene = scenes_.back().get();
    scene->loaded_ = true;
    if (single || !active_ || !active_->isLoaded()) active_ = scene;

    // Every object of the scene is built before any of them wakes, so builders can wire fields.
    Scene* outer = building_;
    building_ = scene;
    BeginDeferAwake();
    builder(*scene);
    // Put back before the objects wake: what an Awake creates without naming a scene goes to the
    // outer scene being built or to the active one.
    building_ = outer;
    EndDeferAwake();

    // A copy is walked because listeners may add or remove others. One added now first hears of
    // the next scene, and one removed by an earlier listener is skipped by the check below.
    auto listeners = listeners_;
    for (auto& l : listeners) {
        const bool still = std::any_of(listeners_.begin(), listeners_.end(),
                                       [&](const Listener& x) { return x.id == l.id; });
        if (still && l.fn) l.fn(*scene);
    }
}

void World::UnloadScene(Scene& s) {
    if (s.persistent_) {
        Log::Error("The persistent scene cannot be unloaded");
        return;
    }
    if (!s.isLoaded()) return;
    s.unloading_ = true;
    // Marking only queues, so roots_ does not change under this loop.
    for (GameObject* root : s.roots_) MarkForDestroy(*root);
    if (active_ == &s) {
        // The first scene still loaded takes over; if there is none, CreationScene makes an empty
        // one when next asked.
        active_ = nullptr;
        for (const auto& other : scenes_)
            if (other->isLoaded()) {
                active_ = other.get();
                break;
            }
    }
}

void World::FinishUnloads() {
    bool unloaded = false;
    for (const auto& s : scenes_) {
        // The roots are copied because DestroyNow erases each from roots_.
        if (!s->unloading_ || !s->loaded_) continue;
        // Anything that arrived after the unload was asked goes too.
        std::vector<Ref<GameObject>> late(s->roots_.begin(), s->roots_.end());
        for (auto& r : late)
            if (GameObject* go = r.get()) DestroyNow(*go);
        s->loaded_ = false;
        unloaded = true;
    }
    if (!unloaded) return;
    // A scene that has gone is not kept: a game reloading its levels makes new ones every time.
    std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) {
        // A scene that active_ or building_ still points to is kept, as freeing it would leave
        // that pointer dangling.
        return s->unloading_ && !s->loaded_ && s.get() != active_ && s.get() != building_;
    });
}

void World::MoveSubtreeToScene(GameObject& go, Scene* s) {
    go.scene_ = s;
    for (Transform* child : go.transform_->children_) MoveSubtreeToScene(*child->gameObject(), s);
}

void World::MoveToScene(GameObject& root, Scene& s) {
    if (root.transform_->parent_) {
        Log::Error("Only a root object can move to another scene: '" + root.name + "' has a parent");
        return;
    }
    if (root.scene_ == &s) return;
    if (root.scene_) std::erase(root.scene_->roots_, &root);
    s.roots_.push_back(&root);
    MoveSubtreeToScene(root, &s);
    // An object that had no scene was inactive, and gaining one can make it and its children
    // active.
    RefreshHierarchy(root);
}

int World::AddLoadedListener(std::function<void(Scene&)> fn) {
    const int id = nextListenerId_++;
    listeners_.push_back(Listener{id, std::move(fn)});
    return id;
}

void World::RemoveLoadedListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

namespace {
bool Walk(GameObject& go, bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    // An inactive object hides its whole subtree, but true lets the walk go on with its siblings.
    if (!includeInactive && !go.activeInHierarchy()) return true;
    if (!visit(go)) return false;
    for (Transform* child : go.transform().children())
        if (!Walk(*child->gameObject(), includeInactive, visit)) return false;
    return true;
}
}  // namespace

// Scenes being unloaded are included until FinishUnloads clears loaded_. The root and child lists
// are walked in place, so visit must not add to or remove from them.
void World::ForEachSceneObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    std::vector<Scene*> order;
    for (const auto& s : scenes_)
        if (s->loaded_) order.push_back(s.get());
    if (persistent_) order.push_back(persistent_.get());
    for (Scene* s : order)
        for (GameObject* root : s->roots_)
            if (!Walk(*root, includeInactive, visit)) return;
}

}  // namespace Engine

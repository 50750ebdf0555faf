#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Engine {

class Behaviour;
class Component;
class GameObject;
class RoutineScheduler;
class Scene;
class Transform;

// Where other modules hook into the frame. Physics runs inside each fixed step after
// FixedUpdate; Tweens is step 6; EndOfFrame runs after destruction.
enum class TickStage { Input, Physics, AfterUpdate, Tweens, BeforeLateUpdate, EndOfFrame };

// Owns every object, scene, routine and the clock. One world is current at a time; tests make a
// fresh one with WorldScope (or World::Reset) so each starts clean.
//
// Tick(dt): 1 Input systems; 2 pending scene loads complete and report; 3 Start for behaviours
// not started (and any Awake/OnEnable still pending); 4 fixed steps on accumulated scaled time:
// FixedUpdate, Physics systems, routines waiting for a fixed step; 5 Update, then routines
// waiting for a frame, seconds or a condition, then AfterUpdate systems; 6 Tweens systems;
// BeforeLateUpdate systems, 7 LateUpdate; 8 objects marked for destruction are destroyed;
// EndOfFrame systems.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world; one is made on first use.
    static World& Current();
    static bool HasCurrent();
    // Replaces the current world with a fresh one.
    static void Reset();

    // Distinct for every world made in this process (lets static caches notice a new world).
    uint64_t id() const { return id_; }

    void Tick(float dt);
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }

    int AddSystem(TickStage stage, std::function<void()> fn);
    void RemoveSystem(int id);

    // Sends OnApplicationQuit to every active behaviour, then destroys every object (OnDisable,
    // OnDestroy). Tick does nothing afterwards.
    void Quit();
    bool isQuitting() const { return quitting_; }
    // The application is to end: Quit runs at the end of the frame, once every behaviour has
    // had its turn (a button's handler asks mid-frame). Apps stop when isQuitting().
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void SetPaused(bool paused);
    bool isPaused() const { return paused_; }
    // Another window lies over the game (a full-screen ad), as on a phone: while covered, a Tick
    // only moves the unscaled and real clocks and runs the EndOfFrame systems (the platform's
    // pump). Game time, updates, routines, tweens and input wait, and go on where they were.
    void SetCovered(bool covered) { covered_ = covered; }
    bool isCovered() const { return covered_; }

    // Per-world state of another module, made on first use (from World& if it takes one, else
    // default-constructed) and destroyed with the world after its objects.
    template <class T>
    T& Extension() {
        if (T* found = FindExtension<T>()) return *found;
        T* made;
        if constexpr (std::is_constructible_v<T, World&>)
            made = new T(*this);
        else
            made = new T();
        extensions_.push_back(Ext{&typeid(T), std::unique_ptr<void, void (*)(void*)>(
                                                  made, [](void* p) { delete static_cast<T*>(p); })});
        return *made;
    }
    template <class T>
    T* FindExtension() {
        // The same type_info object first: comparing two different ones may compare their names.
        for (auto& e : extensions_)
            if (e.type == &typeid(T)) return static_cast<T*>(e.ptr.get());
        for (auto& e : extensions_)
            if (*e.type == typeid(T)) return static_cast<T*>(e.ptr.get());
        return nullptr;
    }

    // Walks scene objects in search order (loaded scenes in load order, then the persistent
    // scene; each in hierarchy order). `visit` returns false to stop.
    void ForEachSceneObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;
    size_t objectCount() const { return objects_.size(); }
    // Scenes held: loaded, loading or still unloading (one that has gone is let go).
    size_t sceneCount() const { return scenes_.size(); }
    // Objects made in this world since it was created (pools that hold keep this still).
    uint64_t objectsMade() const { return objectsMade_; }
    RoutineScheduler& routines() { return *routines_; }

    // ---- engine-internal (used by GameObject, Transform, Scenes, Instantiate) ----
    GameObject* NewObject(std::string name, Scene* scene, Transform* parent);
    void OnComponentAttached(Component& c);
    void OnBehaviourEnabledChanged(Behaviour& b);
    // It stepped out of a pass or back in (Behaviour::SetIdleIn).
    void OnBehaviourPassesChanged(Behaviour& b);
    void RefreshHierarchy(GameObject& root);
    void MarkForDestroy(GameObject& go);
    void MarkForDestroy(Component& c);
    void DestroyNow(GameObject& go);
    void DestroyNow(Component& c);
    void BeginDeferAwake() { ++deferDepth_; }
    void EndDeferAwake();
    void UnregisterBehaviour(Behaviour& b);
    // The type of `b` does nothing in the callback of `bit` (its behaviours made later know it).
    void NoteEmptyCallback(const Behaviour& b, uint8_t bit);
    void ReleaseObjectSlot(GameObject& go);

    Scene* CreationScene();
    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene& s) { active_ = &s; }
    Scene& PersistentScene();
    Scene* FindLoadedScene(const std::string& name) const;
    std::vector<Scene*> LoadedScenes() const;
    void QueueLoad(const std::string& name, bool single);
    bool IsLoadPending(const std::string& name) const;
    void UnloadScene(Scene& s);
    void MoveToScene(GameObject& root, Scene& s);
    void MoveSubtreeToScene(GameObject& go, Scene* s);
    int AddLoadedListener(std::function<void(Scene&)> fn);
    void RemoveLoadedListener(int id);

private:
    void RefreshBehaviour(Behaviour& b);
    void UpdateActive(GameObject& go, bool parentActive, std::vector<GameObject*>& changed);
    // Whether the behaviour registered in `slot` is still there: callbacks may destroy what a
    // walk holds, and a freed behaviour's slot stays empty until the list is compacted at the end
    // of a frame, so this tells without touching the behaviour.
    bool StillRegistered(const Behaviour* b, int slot) const {
        return slot >= 0 && static_cast<size_t>(slot) < behaviours_.size() &&
               behaviours_[static_cast<size_t>(slot)] == b;
    }
    void RunSystems(TickStage stage);
    void CompletePendingLoads();
    void BuildScene(const std::string& name, bool single);
    void RunStarts();
    void FlushPendingRefresh();
    void RunFixedStep();
    void ProcessDestroyQueue();
    void FinishUnloads();
    void CompactBehaviours();
    // The per-callback lists of behaviours that are started, enabled and active (WorldPasses.cpp).
    enum PassKind { kUpdatePass, kFixedUpdatePass, kLateUpdatePass, kPassCount };
    struct PassList {
        std::vector<Behaviour*> items;  // in registration order, null where one left
        // The registration order of each item, kept where one left, so the list can be searched
        // and joined in place without reading the behaviours themselves.
        std::vector<uint64_t> orders;
        std::vector<Behaviour*> pending;  // joined since, sorted by registration order
        size_t holes = 0;
        bool running = false;
    };
    bool WantsPasses(const Behaviour& b) const;
    // Puts the behaviour in or out of each pass list as its state now asks.
    void SyncPasses(Behaviour& b);
    void JoinPass(PassKind kind, Behaviour& b);
    void LeavePass(PassKind kind, Behaviour& b);
    void MergePass(PassKind kind);
    // Where the behaviour sits in the list, or -1 (its slot is only a hint once others moved).
    static ptrdiff_t FindInPass(const PassList& list, const Behaviour& b, int hint);
    // Puts the behaviour into a hole next to its place, if there is one.
    static bool FillHole(PassList& list, Behaviour& b, PassKind kind);
    void RunPass(PassKind kind);
    void CollectSubtree(GameObject& go, std::vector<Ref<GameObject>>& out);
    void ForEachBehaviour(const std::function<void(Behaviour&)>& fn);

    struct Ext {
        const std::type_info* type;
        std::unique_ptr<void, void (*)(void*)> ptr;
    };
    struct System {
        int id;
        TickStage stage;
        std::function<void()> fn;
    };
    struct PendingLoad {
        std::string name;
        bool single;
    };
    struct Listener {
        int id;
        std::function<void(Scene&)> fn;
    };

    uint64_t id_;
    uint64_t objectsMade_ = 0;
    TimeState time_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    // Lists RefreshHierarchy fills, one pair per nesting level (a callback may activate more).
    struct RefreshLists {
        std::vector<GameObject*> changed;
        std::vector<std::pair<Behaviour*, int>> affected;  // with their slots
    };
    std::vector<std::unique_ptr<RefreshLists>> refreshLists_;
    size_t refreshDepth_ = 0;
    size_t deadBehaviourSlots_ = 0;
    uint64_t nextBehaviourOrder_ = 1;
    PassList passes_[kPassCount];
    std::unordered_map<std::type_index, uint8_t> emptyCallbacksByType_;
    std::vector<Ref<Behaviour>> starts_;
    std::vector<Ref<Behaviour>> pendingRefresh_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // the scenes loaded or loading, in load order
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    int nextSceneHandle_ = 1;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
    std::vector<System> systems_;
    int nextSystemId_ = 1;
    std::vector<Ext> extensions_;
    std::unique_ptr<RoutineScheduler> routines_;
    int deferDepth_ = 0;
    bool quitting_ = false;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool covered_ = false;
    bool tearingDown_ = false;
};

// Makes a fresh world current for its lifetime, then restores the previous one.
class WorldScope {
public:
    WorldScope();
    ~WorldScope();
    WorldScope(const WorldScope&) = delete;
    WorldScope& operator=(const WorldScope&) = delete;
    World& world() { return *world_; }

private:
    std::unique_ptr<World> world_;
    World* previous_;
};

// Delays Awake/OnEnable of everything created or activated while it lives until it ends, so
// that a builder can set fields before the behaviours wake. Scene building and Instantiate use it.
class DeferredAwake {
public:
    DeferredAwake() : world_(World::Current()) { world_.BeginDeferAwake(); }
    ~DeferredAwake() { world_.EndDeferAwake(); }
    DeferredAwake(const DeferredAwake&) = delete;
    DeferredAwake& operator=(const DeferredAwake&) = delete;

private:
    World& world_;
};

}  // namespace Engine

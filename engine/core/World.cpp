/*
 * Owns the current-world pointer and drives each world's frame. Tick sets the clocks and then runs
 * fixed stages: input, pending loads, starts, fixed steps, update, routines, late update, and last
 * the destroy queue and unloads. Callbacks may add or remove systems and behaviours while these
 * lists are walked, so the walks use indices, copies or Refs, and removed entries leave empty
 * slots that are closed later. A WorldScope puts a world of its own in place for its lifetime.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {
// Does not own: it points to g_owned or to the world of a WorldScope.
World* g_current = nullptr;
// Declared before g_owned so the list outlives the world destroyed at exit.
std::vector<World*> g_live;
std::unique_ptr<World> g_owned;
std::atomic<uint64_t> g_nextWorldId{1};
}  // namespace

World::World() : id_(g_nextWorldId++), routines_(std::make_unique<RoutineScheduler>(time_)) {
    g_live.push_back(this);
}

// Extensions are taken from the back one by one, so a later one can still use those added before
// it.
World::~World() {
    // Teardown sends no lifecycle calls (Quit does): routines first, then objects, then the
    // other modules' state, which components may still reach while they go.
    tearingDown_ = true;
    routines_->Clear();
    objects_.clear();
    behaviours_.clear();
    while (!extensions_.empty()) extensions_.pop_back();
    std::erase(g_live, this);
    if (g_current == this) g_current = nullptr;
}

World& World::Current() {
    if (!g_current) {
        g_owned = std::make_unique<World>();
        g_current = g_owned.get();
    }
    return *g_current;
}

// Unlike Current, this does not create a world.
bool World::HasCurrent() {
    return g_current != nullptr;
}

void World::Reset() {
    g_current = nullptr;
    // Frees the old world before the new one is built; a plain assignment would build first and
    // have both alive at once.
    g_owned.reset();
    g_owned = std::make_unique<World>();
    g_current = g_owned.get();
}

WorldScope::WorldScope() : world_(std::make_unique<World>()), previous_(g_current) {
    g_current = world_.get();
}

WorldScope::~WorldScope() {
    // The previous world may have been destroyed during the scope, for instance by Reset, so its
    // pointer is only compared with the live list and not followed.
    World* restore = std::find(g_live.begin(), g_live.end(), previous_) != g_live.end() ? previous_ : nullptr;
    world_.reset();
    g_current = restore;
}

int World::AddSystem(TickStage stage, std::function<void()> fn) {
    const int id = nextSystemId_++;
    systems_.push_back(System{id, stage, std::move(fn)});
    return id;
}

void World::RemoveSystem(int id) {
    for (auto& s : systems_)
        if (s.id == id) s.fn = nullptr;  // the slot goes at the next tick; safe while systems run
}

void World::RunSystems(TickStage stage) {
    // A system added during the walk lies beyond n and first runs the next time its stage comes
    // up.
    const size_t n = systems_.size();
    for (size_t i = 0; i < n; ++i) {
        if (systems_[i].stage != stage || !systems_[i].fn) continue;
        auto fn = systems_[i].fn;  // the system may add or remove systems while it runs
        fn();
    }
}

void World::Tick(float dt) {
    if (quitting_ || tearingDown_) return;
    // A bad delta still gives a full frame, only with no time passing.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    std::erase_if(systems_, [](const System& s) { return !s.fn; });

    TimeState& t = time_;
    ++t.frameCount;
    // While covered, only the unscaled and real clocks move. Loads, starts, updates and the
    // destroy queue wait.
    if (covered_) {
        t.unscaledDeltaTime = dt;
        t.deltaTime = 0;
        t.unscaledTime += dt;
        t.realtime += dt;
        RunSystems(TickStage::EndOfFrame);
        return;
    }
    t.unscaledDeltaTime = dt;
    // Clamped before scaling: a 0.5 s frame at scale 2 with a limit of 0.25 gives 0.5, while the
    // unscaled delta stays 0.5 at any scale.
    t.deltaTime = std::min(dt, t.maximumDeltaTime) * t.timeScale;
    // Moves a fifth of the way to the new value each frame: from 0.010, a frame of 0.020 gives
    // 0.012.
    t.smoothDeltaTime =
        t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2f;
    t.time += t.deltaTime;
    t.unscaledTime += dt;
    t.realtime += dt;

    RunSystems(TickStage::Input);  // 1
    CompletePendingLoads();        // 2
    FlushPendingRefresh();         // 3
    RunStarts();

    t.fixedAccumulator += t.deltaTime;  // 4
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The 1e-7 grants a
    // step that rounding left just short, which can take the remainder slightly below zero; it is
    // reset after the loop.
    while (t.fixedDeltaTime > 0 && t.fixedAccumulator + 1e-7 >= t.fixedDeltaTime) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        RunFixedStep();
    }
    if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;

    RunPass(kUpdatePass);  // 5
    routines_->RunFrame();
    RunSystems(TickStage::AfterUpdate);
    RunSystems(TickStage::Tweens);  // 6
    RunSystems(TickStage::BeforeLateUpdate);
    RunPass(kLateUpdatePass);  // 7

    // Destruction waits until the passes are done, and the EndOfFrame systems run after it. A
    // requested quit comes last, so the frame is completed first.
    ProcessDestroyQueue();  // 8
    FinishUnloads();
    CompactBehaviours();
    RunSystems(TickStage::EndOfFrame);
    if (quitRequested_) Quit();
}

// Swaps deltaTime for the fixed step so that code run here reads the right value, then restores it
// for the rest of the frame. Routines resume after the Physics systems and so see their results.
void World::RunFixedStep() {
    TimeState& t = time_;
    const float frameDelta = t.deltaTime;
    t.inFixedStep = true;
    t.deltaTime = t.fixedDeltaTime;
    RunPass(kFixedUpdatePass);
    RunSystems(TickStage::Physics);
    routines_->RunFixedStep();
    t.inFixedStep = false;
    t.deltaTime = frameDelta;
}

void World::RunStarts() {
    // Index loop: a Start may create behaviours that start in this same pass.
    for (size_t i = 0; i < starts_.size(); ++i) {
        Behaviour* b = starts_[i].get();
        if (!b) continue;
        b->startQueued_ = false;
        // A behaviour that is not enabled is passed over with startQueued_ cleared, so it can be
        // queued again.
        if (b->started_ || !b->enableCalled_) continue;
        b->started_ = true;
        b->Start();
        // Read again through the Ref, because Start may have destroyed the behaviour or grown the
        // list.
        if ((b = starts_[i].get())) SyncPasses(*b);
    }
    starts_.clear();
}

void World::ForEachBehaviour(const std::function<void(Behaviour&)>& fn) {
    // Behaviours created by fn are not visited, and those it destroys are skipped because their
    // Ref gives null.
    std::vector<Ref<Behaviour>> snapshot;
    snapshot.reserve(behaviours_.size());
    for (Behaviour* b : behaviours_)
        if (b) snapshot.emplace_back(b);
    for (auto& r : snapshot)
        if (Behaviour* b = r.get()) fn(*b);
}

void World::Quit() {
    if (quitting_) return;
    ForEachBehaviour([](Behaviour& b) {
        if (b.awoken_ && b.gameObject()->activeInHierarchy()) b.OnApplicationQuit();
    });
    quitting_ = true;
    std::vector<Scene*> all = LoadedScenes();
    if (persistent_) all.push_back(persistent_.get());
    for (Scene* s : all) {
        // Copied as Refs because destroying one root can change the list or take another root with
        // it.
        std::vector<Ref<GameObject>> roots(s->roots_.begin(), s->roots_.end());
        for (auto& r : roots)
            if (GameObject* go = r.get()) DestroyNow(*go);
    }
}

// Tells behaviours about a change only; Tick does not look at paused_.
void World::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    ForEachBehaviour([paused](Behaviour& b) {
        if (b.isActiveAndEnabled()) b.OnApplicationPause(paused);
    });
}

void World::CompactBehaviours() {
    // Only the pause and quit walks read this list: close its gaps once they are many, so the cost
    // stays in proportion to what was destroyed.
    if (deadBehaviourSlots_ == 0 || deadBehaviourSlots_ * 4 < behaviours_.size()) return;
    std::erase(behaviours_, nullptr);
    // slot_ must match the position in the list, and the erase has shifted the entries.
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = static_cast<int>(i);
    deadBehaviourSlots_ = 0;
}

}  // namespace Engine

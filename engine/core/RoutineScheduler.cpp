/*
 * Owns the started routines and resumes them from the frame loop. Start runs a routine up to its
 * first wait; Suspend notes what it waits for, and RunFrame or RunFixedStep later resumes it
 * through RunPass when that is over. Each ending goes through Finish, which destroys the frames
 * but leaves the task in the list. Finished tasks are dropped when the outermost pass ends, so
 * indices stay valid while a pass runs.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <functional>

#include "engine/base/Prefetch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
// With waitUntil at 1.0, a summed clock of 0.9999999 already counts as there, instead of costing
// one more frame.
constexpr double kClockSlack = 1e-6;  // float frame times summed: don't miss a wait by a rounding
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine, std::function<Routine()> make) {
    auto task = std::make_unique<RoutineTask>();
    RoutineTask& t = *task;
    t.id = nextId_++;
    t.scheduler = this;
    t.owner = &owner;
    t.ownerLife = owner.lifeToken();
    t.make = std::move(make);
    // A lambda coroutine reads its captures from the lambda object, not from its frame, so the
    // task keeps `make` for as long as the routine lives.
    t.root = t.make ? t.make() : std::move(routine);
    if (!t.root.valid() || t.root.done()) return {};
    // Must be set before the first resume: the awaiters find the scheduler through it.
    t.root.handle().promise().task = &t;
    t.current = t.root.handle();
    tasks_.push_back(std::move(task));
    ++owner.routines_;
    const RoutineHandle handle{t.id};
    Resume(t);
    return handle;
}

void RoutineScheduler::Suspend(RoutineTask& task, std::coroutine_handle<> at, WaitSpec&& spec) {
    task.current = at;
    task.wait = std::move(spec);
    task.waitFrame = time_.frameCount;
    // Seconds(0.5) at time 2.0 in frame 100 gives 2.5; it resumes in the first frame pass after
    // frame 100 whose time is at least 2.5, less the slack.
    if (task.wait.kind == WaitKind::Seconds) task.waitUntil = time_.time + task.wait.seconds;
    if (task.wait.kind == WaitKind::SecondsRealtime) task.waitUntil = time_.realtime + task.wait.seconds;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& t : tasks_) {
        if (t->id != handle.id) continue;
        if (t->finished) return;
        // A running coroutine's frame must not be destroyed under it, so the stop is only noted
        // and Resume finishes the task once control is back.
        if (t->running)
            t->stopRequested = true;  // ends when it next suspends
        else
            Finish(*t);
        return;
    }
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    const LifeToken life = owner.lifeToken();
    for (size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        // The address alone is not enough: a new behaviour may sit where a destroyed one was, but
        // its token differs.
        if (t.finished || t.owner != &owner || t.ownerLife != life) continue;
        if (t.running)
            t.stopRequested = true;
        else
            Finish(t);
    }
}

bool RoutineScheduler::Ready(RoutineTask& t) const {
    switch (t.wait.kind) {
        case WaitKind::NextFrame:
            return time_.frameCount > t.waitFrame;
        case WaitKind::Seconds:
            return time_.frameCount > t.waitFrame && time_.time + kClockSlack >= t.waitUntil;
        case WaitKind::SecondsRealtime:
            return time_.frameCount > t.waitFrame && time_.realtime + kClockSlack >= t.waitUntil;
        case WaitKind::Until:
            // No frame check here, so unlike the timed waits this can end in the frame it began.
            // An empty condition counts as met.
            return !t.wait.until || t.wait.until();
        default:
            return false;
    }
}

void RoutineScheduler::Resume(RoutineTask& t) {
    if (t.finished || t.running) return;
    if (!t.done && t.current) {
        t.running = true;
        // Resumes the innermost routine. If it ends, its parent goes on within this same call,
        // which returns at the next wait or at the end of the chain.
        t.current.resume();
        t.running = false;
    }
    if (t.done || t.stopRequested || !t.current) Finish(t);
}

void RoutineScheduler::Finish(RoutineTask& t) {
    if (t.finished) return;
    // Set before the frames go, so that a destructor in them that calls back into the scheduler
    // finds the task already finished.
    t.finished = true;
    t.done = true;
    t.current = {};
    t.wait = {};
    Routine root = std::move(t.root);  // destroys the frames (nested ones with them)
    root = Routine();
    // Only after the frames are gone, as their locals may still use the captures while being
    // destroyed.
    t.make = nullptr;
    if (t.ownerLife.alive() && t.owner->routines_ > 0) --t.owner->routines_;
}

// One pass over the routines that existed when it began: finished owners end their routines, the
// ones whose wait is over resume. Routines started during the pass wait for the next one.
template <class Due>
void RoutineScheduler::RunPass(Due due) {
    ++passDepth_;
    // Routines started by a resumed one are appended and may move the vector's storage, hence the
    // fixed count and the indices; the tasks themselves stay put on the heap.
    const size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        // The tasks and their owners' life tokens lie apart in memory: ask for them ahead.
        if (i + kPrefetchFar < n) Prefetch(tasks_[i + kPrefetchFar].get(), sizeof(RoutineTask));
        if (i + kPrefetchNear < n) Prefetch(tasks_[i + kPrefetchNear]->ownerLife.address());
        RoutineTask& t = *tasks_[i];
        if (t.finished) continue;
        if (!t.ownerLife.alive()) {
            Finish(t);
            continue;
        }
        if (due(t)) Resume(t);
    }
    if (--passDepth_ == 0) Compact();
}

void RoutineScheduler::RunFixedStep() {
    RunPass([](const RoutineTask& t) { return t.wait.kind == WaitKind::FixedStep; });
}

void RoutineScheduler::RunFrame() {
    RunPass([this](RoutineTask& t) {
        return t.wait.kind != WaitKind::FixedStep && t.wait.kind != WaitKind::None && Ready(t);
    });
}

void RoutineScheduler::Compact() {
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return t->finished; });
}

void RoutineScheduler::Clear() {
    for (size_t i = 0; i < tasks_.size(); ++i)
        if (!tasks_[i]->finished) Finish(*tasks_[i]);
    // Inside a pass the finished entries stay, as the loop still indexes them; Compact removes
    // them afterwards.
    if (passDepth_ == 0) tasks_.clear();
}

size_t RoutineScheduler::liveCount() const {
    return static_cast<size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished; }));
}

}  // namespace Engine

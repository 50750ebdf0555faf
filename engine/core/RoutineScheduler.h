#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class Behaviour;
struct TimeState;

// One started routine: the root coroutine, the innermost one that is waiting, and what it waits for.
struct RoutineTask {
    uint64_t id = 0;
    class RoutineScheduler* scheduler = nullptr;
    Behaviour* owner = nullptr;
    LifeToken ownerLife;
    std::function<Routine()> make;  // keeps a lambda's captures alive while its routine runs
    Routine root;
    std::coroutine_handle<> current;
    WaitSpec wait;
    int waitFrame = 0;     // frame in which the wait began
    double waitUntil = 0;  // clock value to reach for Seconds / SecondsRealtime
    bool running = false;
    bool done = false;
    bool stopRequested = false;
    bool finished = false;  // frames destroyed, slot can go
};

// Runs the world's routines at their points of the frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour& owner, Routine routine, std::function<Routine()> make);
    void Stop(RoutineHandle handle);
    void StopAll(Behaviour& owner);
    // Resumes routines waiting for a fixed step.
    void RunFixedStep();
    // Resumes routines waiting for a frame, seconds or a condition.
    void RunFrame();
    // Ends every routine without resuming it.
    void Clear();
    size_t liveCount() const;

    // Called by the awaitables.
    void Suspend(RoutineTask& task, std::coroutine_handle<> at, WaitSpec&& spec);

private:
    bool Ready(RoutineTask& task) const;
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    template <class Due>
    void RunPass(Due due);
    void Compact();

    const TimeState& time_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    uint64_t nextId_ = 1;
    int passDepth_ = 0;
};

}  // namespace Engine

#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {

// Hands work to the main thread. Worker threads Post; the frame loop pumps once per frame
// (through Platform::Update), so every answer of a platform service reaches game code on the
// main thread, never inside the call that asked for it.
class MainThread {
public:
    using Task = std::function<void()>;

    // Safe from any thread. Runs on the next Pump.
    static void Post(Task task);

    // Main thread only. Runs once at least `frames` pumps and `seconds` of unscaled time have
    // passed, and never in the pump that is running when it is scheduled. Returns an id for Cancel.
    static uint64_t After(float seconds, Task task, int frames = 1);
    static bool Cancel(uint64_t id);

    // Runs posted work in posting order, then the timers that came due (the most overdue first,
    // ties in scheduling order). A task that throws is logged and the rest still run.
    static void Pump(float unscaledDt);

    // Drops everything queued, without running it.
    static void Clear();
    static size_t PendingCount();
};

}  // namespace Engine

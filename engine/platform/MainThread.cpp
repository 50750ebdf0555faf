/*
 * Queues callbacks and runs them from the frame loop. Post puts work in a mutex-guarded list that
 * any thread may fill, while After keeps timers in lists without a lock, for the main thread
 * alone. Pump takes the posted batch first, then the timers that came due, and last admits timers
 * scheduled meanwhile. Cancel and Clear also reach timers already picked for the current pump,
 * through the shared list of due ids.
 */
#include "engine/platform/MainThread.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"

namespace Engine {
namespace {

struct Timer {
    uint64_t id = 0;
    float seconds = 0.f;
    int frames = 0;
    MainThread::Task task;
};

struct State {
    std::mutex postedMutex;
    std::vector<MainThread::Task> posted;
    // Timers only live on the main thread; the ones added during a pump wait in `added`
    // so they cannot come due in the same pump.
    std::vector<Timer> timers;
    std::vector<Timer> added;
    std::vector<uint64_t> due;  // ids about to run in the current pump, so Cancel can still stop them
    bool pumping = false;
    // Starts at 1 because 0 means "no timer": After returns it for an empty task, and a cancelled
    // entry in due is marked with it.
    uint64_t nextId = 1;
};

State& S() {
    static State state;
    return state;
}

// Stops exceptions here, since one escaping from Pump would skip the remaining tasks and leave
// pumping set, making later pumps return at once.
void RunGuarded(const MainThread::Task& task) {
    if (!task) return;
    try {
        task();
    } catch (const std::exception& e) {
        Log::Error(std::string("Platform callback failed: ") + e.what());
    } catch (...) {
        Log::Error("Platform callback failed with an unknown exception");
    }
}

}  // namespace

void MainThread::Post(Task task) {
    if (!task) return;
    std::lock_guard lock(S().postedMutex);
    S().posted.push_back(std::move(task));
}

uint64_t MainThread::After(float seconds, Task task, int frames) {
    if (!task) return 0;
    // NaN must be caught: it would never compare as <= 0, and the timer would never come due.
    if (!std::isfinite(seconds) || seconds < 0.f) seconds = 0.f;
    Timer t;
    t.id = S().nextId++;
    t.seconds = seconds;
    // At least one pump has to pass, even if the caller asks for 0 frames.
    t.frames = std::max(1, frames);
    t.task = std::move(task);
    uint64_t id = t.id;
    (S().pumping ? S().added : S().timers).push_back(std::move(t));
    return id;
}

bool MainThread::Cancel(uint64_t id) {
    auto& due = S().due;
    // Looks among the timers of the running pump first. Their entries are marked, not erased,
    // because Pump matches ids to tasks by index.
    if (auto it = std::find(due.begin(), due.end(), id); it != due.end()) {
        *it = 0;
        return true;
    }
    for (auto* list : {&S().timers, &S().added}) {
        auto it = std::find_if(list->begin(), list->end(), [id](const Timer& t) { return t.id == id; });
        if (it != list->end()) {
            list->erase(it);
            return true;
        }
    }
    return false;
}

void MainThread::Pump(float unscaledDt) {
    if (!std::isfinite(unscaledDt) || unscaledDt < 0.f) unscaledDt = 0.f;
    State& s = S();
    if (s.pumping) return;  // a task pumping again would run timers twice
    s.pumping = true;

    std::vector<Task> posted;
    {
        std::lock_guard lock(s.postedMutex);
        // Swapping under the lock and running outside it lets a task call Post without
        // deadlocking; what it posts waits for the next pump.
        posted.swap(s.posted);
    }
    for (const auto& task : posted) RunGuarded(task);

    std::vector<Timer> due;
    for (auto it = s.timers.begin(); it != s.timers.end();) {
        // Both counts must run out. A timer of 0.5 seconds and 1 frame, pumped with 0.25, has 0.25
        // left after the first pump and comes due at 0 in the second.
        it->seconds -= unscaledDt;
        it->frames -= 1;
        if (it->frames <= 0 && it->seconds <= 0.f) {
            due.push_back(std::move(*it));
            it = s.timers.erase(it);
        } else {
            ++it;
        }
    }
    // The most negative remainder is the most overdue, so -0.3 runs before -0.1; the stable sort
    // keeps equal ones in scheduling order.
    std::stable_sort(due.begin(), due.end(),
                     [](const Timer& a, const Timer& b) { return a.seconds < b.seconds; });
    s.due.clear();
    for (const auto& t : due) s.due.push_back(t.id);
    for (size_t i = 0; i < due.size(); ++i) {
        // Checked just before each run, so an earlier task in this loop can still cancel a later
        // one.
        if (i < s.due.size() && s.due[i] == 0) continue;
        RunGuarded(due[i].task);
    }
    s.due.clear();

    // Timers scheduled during this pump start counting from the next one.
    for (auto& t : s.added) s.timers.push_back(std::move(t));
    s.added.clear();
    s.pumping = false;
}

void MainThread::Clear() {
    State& s = S();
    {
        std::lock_guard lock(s.postedMutex);
        s.posted.clear();
    }
    s.timers.clear();
    s.added.clear();
    // When called from a task during a pump, this makes the loop skip the due timers that have not
    // run yet.
    for (auto& id : s.due) id = 0;
}

size_t MainThread::PendingCount() {
    State& s = S();
    // The lock is needed for posted, which other threads may be changing; timers already due in a
    // running pump are not counted.
    std::lock_guard lock(s.postedMutex);
    return s.posted.size() + s.timers.size() + s.added.size();
}

}  // namespace Engine

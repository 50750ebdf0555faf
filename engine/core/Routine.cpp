/*
 * The coroutine side of frame routines: how they suspend, nest and end. A chain of nested routines
 * shares one RoutineTask, whose `current` names the innermost frame, the one the scheduler
 * resumes. Awaiting a routine moves `current` down to the child, and the child's normal end moves
 * it back to the parent. A Wait hands its spec to the scheduler and leaves the coroutine
 * suspended.
 */
#include "engine/core/Routine.h"

#include "engine/base/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    // Read by FinalAwaiter, which runs next. The exception is logged and goes no further, so the
    // parent cannot catch it.
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an exception");
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    RoutineTask* task = p.task;
    // A failure ends the whole routine, not just the nested part that threw.
    if (!p.parent || p.failed) {
        if (task) {
            task->done = true;
            task->current = {};
        }
        // Control returns to the caller of resume(); the scheduler then sees `done` and destroys
        // the frames.
        return std::noop_coroutine();
    }
    if (task) task->current = p.parent;
    return p.parent;
}

bool Routine::Awaiter::await_ready() const noexcept {
    if (!child || child.done()) return true;
    // A set task means the child was already started or awaited; the awaiting routine then goes on
    // without waiting for it.
    if (child.promise().task) {
        Log::Error("A routine can be awaited only once and not while it runs elsewhere");
        return true;
    }
    return false;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    promise_type& cp = child.promise();
    cp.task = parent.promise().task;
    cp.parent = parent;
    if (cp.task) {
        cp.task->current = child;
        cp.task->wait = {};
    }
    return child;  // run the nested routine now, up to its first wait
}

void Wait::await_suspend(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    if (!task || !task->scheduler) {
        Log::Error("A routine must be started with StartRoutine before it can wait");
        return;
    }
    task->scheduler->Suspend(*task, h, std::move(spec));
}

Wait NextFrame() {
    return Wait{WaitSpec{WaitKind::NextFrame, 0, nullptr}};
}
Wait Seconds(float seconds) {
    return Wait{WaitSpec{WaitKind::Seconds, seconds, nullptr}};
}
Wait SecondsRealtime(float seconds) {
    return Wait{WaitSpec{WaitKind::SecondsRealtime, seconds, nullptr}};
}
Wait Until(std::function<bool()> condition) {
    return Wait{WaitSpec{WaitKind::Until, 0, std::move(condition)}};
}
Wait FixedStep() {
    return Wait{WaitSpec{WaitKind::FixedStep, 0, nullptr}};
}

}  // namespace Engine

#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace Engine {

struct RoutineTask;

// A frame routine: a coroutine started by a behaviour with StartRoutine. It runs at once up to
// its first wait, then resumes inside the frame loop. Await NextFrame(), Seconds(s),
// SecondsRealtime(s), Until(pred), FixedStep(), or another Routine (runs it to completion).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> parent;
        bool failed = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();
    };

    // Awaiting a routine runs it inside the awaiting one until it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept;
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    Awaiter operator co_await() const noexcept { return Awaiter{handle_}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a started routine for StopRoutine. Zero is "no routine".
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, Until, FixedStep };

struct WaitSpec {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> until;
};

// The awaitable behind NextFrame(), Seconds() and the others.
struct Wait {
    WaitSpec spec;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes in the next frame's update.
Wait NextFrame();
// Resumes once this many seconds of scaled game time have passed (never in the same frame).
Wait Seconds(float seconds);
// Resumes once this many seconds of real time have passed, whatever the time scale.
Wait SecondsRealtime(float seconds);
// Resumes in the first update in which the condition holds.
Wait Until(std::function<bool()> condition);
// Resumes after the next fixed step's physics.
Wait FixedStep();

}  // namespace Engine

/*
 * Show adds a text to the waiting queue and to a separate history; Update times the front of the
 * queue and removes it after toastSeconds.
 */
#include "engine/platform/Toast.h"

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"

namespace Engine {
namespace {
constexpr size_t kRecent = 16;
constexpr size_t kQueued = 8;  // older waiting toasts are dropped rather than piling up for minutes

struct State {
    std::deque<std::string> recent;
    std::deque<std::string> queue;  // front is on screen
    float shownFor = 0.f;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Toast::Show(const std::string& text) {
    Log::Info("Toast: " + text);
    auto& s = S();
    s.recent.push_back(text);
    if (s.recent.size() > kRecent) s.recent.pop_front();
    s.queue.push_back(text);
    while (s.queue.size() > kQueued) {
        // Index 1 is the oldest waiting toast. The front is skipped because it is already on
        // screen.
        s.queue.erase(s.queue.begin() + 1);
    }
    // A size of 1 means this toast is visible at once, so its time starts now.
    if (s.queue.size() == 1) s.shownFor = 0.f;
}

std::string Toast::Visible() {
    return S().queue.empty() ? std::string() : S().queue.front();
}

const std::deque<std::string>& Toast::Recent() {
    return S().recent;
}

void Toast::Update(float unscaledDt) {
    auto& s = S();
    // Written as a negation so that NaN is refused too.
    if (s.queue.empty() || !(unscaledDt > 0.f)) return;
    s.shownFor += unscaledDt;
    if (s.shownFor >= Settings::Get().toastSeconds) {
        s.queue.pop_front();
        // Surplus time is dropped, so one long frame removes at most one toast.
        s.shownFor = 0.f;
    }
}

void Toast::Reset() {
    S() = State{};
}

}  // namespace Engine

/*
 * Keeps dialogs in a queue whose front entry is the one on screen. Open appends, Press and Back
 * answer the front through Finish, and Close removes an entry wherever it stands. An answer first
 * takes the dialog off the queue and then posts its callback to the main thread, so the callback
 * already sees the next dialog as current.
 */
#include "engine/platform/PlatformDialog.h"

#include <deque>

#include "engine/base/Log.h"
#include "engine/platform/MainThread.h"

namespace Engine {
namespace {

struct Entry {
    uint64_t id = 0;
    DialogSpec spec;
    PlatformDialog::Answered answered;
};
struct State {
    std::deque<Entry> dialogs;  // the front one is on screen
    uint64_t nextId = 1;
};
State& S() {
    static State s;
    return s;
}

bool Finish(int button) {
    auto& s = S();
    if (s.dialogs.empty()) {
        Log::Warning("No dialog is showing to answer");
        return false;
    }
    // The entry is taken out before the button is checked; a wrong index puts it back at the
    // front, with its id and callback intact.
    Entry entry = std::move(s.dialogs.front());
    s.dialogs.pop_front();
    if (button != PlatformDialog::kBack &&
        (button < 0 || button >= static_cast<int>(entry.spec.buttons.size()))) {
        Log::Warning("Dialog \"" + entry.spec.title + "\" has no button " + std::to_string(button));
        s.dialogs.push_front(std::move(entry));
        return false;
    }
    Log::Info("Dialog \"" + entry.spec.title + "\" answered: " +
              (button == PlatformDialog::kBack ? std::string("back key") : entry.spec.buttons[button]));
    MainThread::Post([answered = std::move(entry.answered), button] {
        if (answered) answered(button);
    });
    return true;
}

}  // namespace

uint64_t PlatformDialog::Open(DialogSpec spec, Answered answered) {
    auto& s = S();
    // Ids count from 1, which leaves 0 free for CurrentId to mean that no dialog is showing.
    const uint64_t id = s.nextId++;
    s.dialogs.push_back(Entry{id, std::move(spec), std::move(answered)});
    return id;
}

bool PlatformDialog::Close(uint64_t id) {
    auto& list = S().dialogs;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->id == id) {
            // The callback goes with the entry and is not called. If this was the front one, the
            // next dialog comes on screen.
            list.erase(it);
            return true;
        }
    return false;
}

std::optional<DialogSpec> PlatformDialog::Current() {
    if (S().dialogs.empty()) return std::nullopt;
    return S().dialogs.front().spec;
}

uint64_t PlatformDialog::CurrentId() {
    return S().dialogs.empty() ? 0 : S().dialogs.front().id;
}

bool PlatformDialog::Press(int button) {
    // kBack is -1, so without this check Press(-1) would pass as the back key.
    if (button < 0) return false;
    return Finish(button);
}

bool PlatformDialog::Back() {
    return Finish(kBack);
}

void PlatformDialog::Reset() {
    S() = State{};
}

}  // namespace Engine

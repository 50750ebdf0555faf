#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// What a system dialog of the platform shows: a title, a few short lines and its buttons, first
// button first.
struct DialogSpec {
    std::string title;
    std::vector<std::string> lines;
    std::vector<std::string> buttons;
};

// A dialog of one of the platform's stand-ins that waits for the player (the consent form is
// one). One is on screen at a time; the windowed app draws Current() and answers it from the
// pointer and the back key, headless code answers it directly. The answer reaches the stand-in
// on the next frame: the index of the pressed button, or kBack when the back key dismissed it.
class PlatformDialog {
public:
    static constexpr int kBack = -1;
    using Answered = std::function<void(int button)>;

    // Shows the dialog, or queues it behind the one on screen. Returns its id.
    static uint64_t Open(DialogSpec spec, Answered answered);
    // Takes a dialog away without an answer (its stand-in answered it another way).
    static bool Close(uint64_t id);

    static std::optional<DialogSpec> Current();
    static uint64_t CurrentId();
    static bool Press(int button);
    static bool Back();

    static void Reset();
};

}  // namespace Engine

#pragma once
#include <deque>
#include <string>

namespace Engine {

// Short on-screen messages. Toasts queue and show one after another, each for toastSeconds; the
// windowed app draws Visible(). The last few texts are kept for tests and tools.
class Toast {
public:
    static void Show(const std::string& text);
    // The toast on screen now, or empty.
    static std::string Visible();
    static const std::deque<std::string>& Recent();  // oldest first, at most 16
    static void Update(float unscaledDt);
    static void Reset();
};

}  // namespace Engine

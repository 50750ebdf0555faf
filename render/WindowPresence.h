#pragma once
#include <optional>

namespace Render {

// What the window's state changes mean to the game: on a phone the app is "in the background"
// when the player has left it. On a desktop a window that lost the focus is still in front of the
// player, so only a minimised or hidden window (a hidden browser tab) counts as left.
enum class WindowChange { FocusLost, FocusGained, Minimised, Restored, Hidden, Shown };

class WindowPresence {
public:
    // The new background state when this change moves the game to or from the background.
    std::optional<bool> Apply(WindowChange change);
    bool background() const { return minimised_ || hidden_; }

private:
    bool minimised_ = false;
    bool hidden_ = false;
};

}  // namespace Render

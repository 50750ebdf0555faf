/*
 * Tracks minimised and hidden as separate flags and reports only changes of their combined state.
 * A window that is both must be restored and shown before false is reported; focus changes and
 * repeated events yield nullopt.
 */
#include "render/WindowPresence.h"

namespace Render {

std::optional<bool> WindowPresence::Apply(WindowChange change) {
    const bool was = background();
    switch (change) {
        case WindowChange::Minimised:
            minimised_ = true;
            break;
        case WindowChange::Restored:
            minimised_ = false;
            break;
        case WindowChange::Hidden:
            hidden_ = true;
            break;
        case WindowChange::Shown:
            hidden_ = false;
            break;
        case WindowChange::FocusLost:
        case WindowChange::FocusGained:
            break;
    }
    if (background() == was) return std::nullopt;
    return background();
}

}  // namespace Render

#include <gtest/gtest.h>

#include <vector>

#include "render/WindowPresence.h"

using Render::WindowChange;
using Render::WindowPresence;

namespace {
struct Case {
    const char* what;
    std::vector<WindowChange> changes;
    std::vector<bool> told;  // the background states handed to the game, in order
};
}  // namespace

// Five focus changes are no return to the game; a minimise and a restore are one.
TEST(WindowPresence, OnlyAMinimisedOrHiddenWindowIsInTheBackground) {
    using C = WindowChange;
    const Case cases[] = {
        {"focus changes", {C::FocusLost, C::FocusGained, C::FocusLost, C::FocusGained, C::FocusLost}, {}},
        {"minimise and restore", {C::FocusLost, C::Minimised, C::Restored, C::FocusGained}, {true, false}},
        {"hide and show", {C::Hidden, C::Shown}, {true, false}},
        {"hidden while minimised", {C::Minimised, C::Hidden, C::Restored, C::Shown}, {true, false}},
        {"restored twice", {C::Minimised, C::Restored, C::Restored}, {true, false}},
    };
    for (const Case& c : cases) {
        WindowPresence presence;
        std::vector<bool> told;
        for (WindowChange change : c.changes)
            if (auto background = presence.Apply(change)) told.push_back(*background);
        EXPECT_EQ(told, c.told) << c.what;
        EXPECT_FALSE(presence.background()) << c.what;
    }
}

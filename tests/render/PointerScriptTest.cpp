/*
 * Checks the text format for scripted pointer input and the player that replays it. Parse turns
 * lines of time, kind and coordinates into events sorted by time, or into an error with no events;
 * Load does the same from a path. The player takes the sorted events and hands them out as the
 * caller's clock advances.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "render/PointerScript.h"
#include "vex/SourceDir.h"

using Render::PointerEvent;
using Render::PointerScript;
using Render::PointerScriptPlayer;

namespace {

// Leading spaces and a Windows line end must not matter, and back is the one kind without
// coordinates.
TEST(PointerScriptTest, ParsesEveryKindSkippingCommentsAndBlankLines) {
    const PointerScript s = PointerScript::Parse(
        "# drag to start the run\n"
        "\n"
        "0.5 down 270 300\n"
        "  0.75 move 320.5 300\r\n"
        "1 up 320.5 300\n"
        "2.25 back\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.events.size(), 4u);
    EXPECT_EQ(s.events[0].kind, PointerEvent::Kind::Down);
    EXPECT_DOUBLE_EQ(s.events[0].time, 0.5);
    EXPECT_FLOAT_EQ(s.events[0].x, 270);
    EXPECT_FLOAT_EQ(s.events[0].y, 300);
    EXPECT_EQ(s.events[1].kind, PointerEvent::Kind::Move);
    EXPECT_FLOAT_EQ(s.events[1].x, 320.5f);
    EXPECT_EQ(s.events[2].kind, PointerEvent::Kind::Up);
    EXPECT_EQ(s.events[3].kind, PointerEvent::Kind::Back);
    EXPECT_DOUBLE_EQ(s.events[3].time, 2.25);
}

// The sort must be stable: down and move share time 1, and swapping them would move the pointer
// before it is pressed.
TEST(PointerScriptTest, EventsAreOrderedByTimeKeepingTheOrderOfTies) {
    const PointerScript s = PointerScript::Parse("2 up 1 1\n1 down 1 1\n1 move 5 5\n0 back\n");
    ASSERT_TRUE(s.ok());
    std::vector<PointerEvent::Kind> kinds;
    for (const auto& e : s.events) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<PointerEvent::Kind>{PointerEvent::Kind::Back, PointerEvent::Kind::Down,
                                                      PointerEvent::Kind::Move, PointerEvent::Kind::Up}));
}

TEST(PointerScriptTest, BadLinesNameTheLineAndGiveNoEvents) {
    struct Case {
        const char* text;
        const char* error;
    };
    // "nan" needs its own case because number parsers commonly accept it, and a time that compares
    // false with everything can be neither sorted nor reached.
    const Case cases[] = {
        {"0 down 1 1\nsoon down 1 1\n", "line 2: expected a time"},
        {"-1 down 1 1\n", "line 1: expected a time"},
        {"nan down 1 1\n", "line 1: expected a time"},
        {"1\n", "line 1: expected down, move, up or back"},
        {"1 tap 3 4\n", "line 1: unknown event 'tap'"},
        {"1 down 3\n", "line 1: expected x and y"},
        {"1 move x y\n", "line 1: expected x and y"},
        {"1 up 3 4 5\n", "line 1: unexpected '5'"},
        {"1 back now\n", "line 1: unexpected 'now'"},
    };
    for (const Case& c : cases) {
        const PointerScript s = PointerScript::Parse(c.text);
        EXPECT_FALSE(s.ok()) << c.text;
        // rfind from position 0 is a prefix test, so a message may go on after the expected words.
        EXPECT_EQ(s.error.rfind(c.error, 0), 0u) << "got: " << s.error;
        EXPECT_TRUE(s.events.empty());
    }
}

TEST(PointerScriptTest, MissingFileIsAnError) {
    const PointerScript s = PointerScript::Load("/nonexistent/script.txt");
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.error.find("/nonexistent/script.txt"), std::string::npos);
}

// The window test replays this same script to start the run, so a typing error in it shows up here
// without booting the game.
TEST(PointerScriptTest, TheShippedTrackScriptParses) {
    const PointerScript s = PointerScript::Load(VEX_SOURCE_DIR "/docs/screenshots/track.txt");
    ASSERT_TRUE(s.ok()) << s.error;
    EXPECT_FALSE(s.events.empty());
}

TEST(PointerScriptTest, PlayerHandsOutEventsOnceWhenDue) {
    PointerScriptPlayer p(PointerScript::Parse("0 down 1 1\n0.5 move 2 2\n0.5 move 3 3\n1 up 3 3\n").events);
    // An event is due at exactly its own time, not only after it.
    EXPECT_EQ(p.Due(0).size(), 1u);
    EXPECT_TRUE(p.Due(0.25).empty());
    EXPECT_EQ(p.Due(0.5).size(), 2u);
    EXPECT_FALSE(p.finished());
    // A jump of the clock from 0.5 to 10 still delivers the event of time 1: late events are
    // handed out, not lost.
    const auto last = p.Due(10);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].kind, PointerEvent::Kind::Up);
    EXPECT_TRUE(p.finished());
    EXPECT_TRUE(p.Due(20).empty());
}

}  // namespace

/*
 * Feeds pointer and key events to Input and checks what polling reports after each world tick. Fed
 * events wait until a frame begins, and a further press or release of the same pointer waits for a
 * later frame, so each edge can be seen. Pointer 0 doubles as the mouse, and touches are listed by
 * index with a finger id of their own. The last test lets InputSimulator run the frames and polls
 * from a component's Update.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputState.h"

using namespace Engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    WorldScope scope;
    // Feeding alone changes nothing that polling returns; a test has to call this between its
    // feeds and its expectations.
    void Frame() { scope.world().Tick(1.0f / 60); }
};

TEST_F(InputTest, PressAndReleaseAreEdgesForExactlyOneFrame) {
    Input::FeedPointerDown(0, {100, 200});
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "nothing counts before the frame begins";
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 200));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::FeedPointerMove(0, {130, 200});
    Input::FeedPointerUp(0, {140, 210});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(140, 210));
    // A released touch stays listed for the frame in which it ends and is gone in the next.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Measured from the last frame's position, not from the last move: (140, 210) - (100, 200) =
    // (40, 10), so the move and the release both count.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(40, 10));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), Vec2(140, 210)) << "kept after release";
}

TEST_F(InputTest, TapFedInOneGapIsNotLost) {
    Input::FeedPointerDown(0, {10, 10});
    Input::FeedPointerUp(0, {10, 10});
    Input::FeedPointerDown(0, {50, 50});
    Input::FeedPointerUp(0, {50, 50});
    // Indexed by frame: the four events spread over four frames, one each. Two in one frame would
    // hide an edge or merge the taps.
    const bool downs[] = {true, false, true, false};
    const bool ups[] = {false, true, false, true};
    for (int f = 0; f < 4; ++f) {
        Frame();
        EXPECT_EQ(Input::GetMouseButtonDown(0), downs[f]) << "frame " << f;
        EXPECT_EQ(Input::GetMouseButtonUp(0), ups[f]) << "frame " << f;
    }
    EXPECT_EQ(Input::mousePosition(), Vec2(50, 50));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TouchesKeepTheirIdsPhasesAndDeltas) {
    Input::FeedPointerDown(3, {100, 100});
    Frame();
    Input::FeedPointerDown(7, {500, 500});
    Input::FeedPointerMove(3, {110, 100});
    Input::FeedPointerMove(3, {120, 105});  // two moves in one gap add up
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    EXPECT_EQ(a.fingerId, 3);
    EXPECT_EQ(a.phase, TouchPhase::Moved);
    // (10, 0) and then (10, 5) give (20, 5), while the press position stays where the finger first
    // landed.
    EXPECT_EQ(a.deltaPosition, Vec2(20, 5));
    EXPECT_EQ(a.pressPosition, Vec2(100, 100));
    EXPECT_EQ(b.fingerId, 7);
    EXPECT_EQ(b.phase, TouchPhase::Began);
    EXPECT_EQ(b.deltaPosition, Vec2(0, 0));
    EXPECT_FALSE(Input::GetMouseButton(0)) << "only pointer 0 is the mouse";

    Input::FeedPointerUp(3, {120, 105});
    Frame();
    a = Input::GetTouch(0);
    b = Input::GetTouch(1);
    EXPECT_EQ(a.phase, TouchPhase::Ended);
    // Finger 7 was fed nothing in this gap, so it is still down but no longer in its Began phase.
    EXPECT_EQ(b.phase, TouchPhase::Stationary);
    Input::FeedPointerCancel(7);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // With finger 3 gone, finger 7 moves from index 1 to index 0; code that follows a finger must
    // go by its id.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // An index past the end gives a touch with id -1.
    EXPECT_EQ(Input::GetTouch(5).fingerId, -1);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, BackKeyIsDownForExactlyOneFrame) {
    Input::FeedBackKey();
    Input::FeedBackKey();
    // Each back press takes two frames, one down and one not, so the second press shows as a new
    // edge in the third frame.
    const bool down[] = {true, false, true, false, false};
    for (int f = 0; f < 5; ++f) {
        Frame();
        EXPECT_EQ(Input::GetKeyDown(Key::Escape), down[f]) << "frame " << f;
    }
    Input::FeedKeyDown(Key::Escape);
    Frame();
    Input::FeedKeyDown(Key::Escape);  // auto-repeat while held is not a new press
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    Input::FeedKeyUp(Key::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}

TEST_F(InputTest, HoverMovesThePrimaryPointerWithoutATouch) {
    Input::FeedPointerMove(0, {300, 400});
    Input::FeedPointerMove(1, {9, 9});  // a finger that is not down has no position
    Input::FeedPointerUp(2, {1, 1});    // a release nobody pressed
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vec2(300, 400));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, SimulatorSeesEachStepInItsOwnFrame) {
    struct Probe : Behaviour {
        int downs = 0, ups = 0;
        Vec2 lastDelta{0, 0};
        void Update() override {
            downs += Input::GetMouseButtonDown(0);
            ups += Input::GetMouseButtonUp(0);
            // Keeps the value of the last frame that had a touch, so after a drag it holds the
            // delta of the release frame.
            if (Input::touchCount() > 0) lastDelta = Input::GetTouch(0).deltaPosition;
        }
    };
    Probe* probe = GameObject::Create("probe")->AddComponent<Probe>();
    // The simulator ticks the world itself, so this test never calls Frame().
    InputSimulator sim(scope.world());
    sim.Tap({5, 5});
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(probe->ups, 1);
    sim.Drag({0, 0}, {100, 0}, 4);
    EXPECT_EQ(probe->downs, 2);
    EXPECT_EQ(probe->ups, 2);
    EXPECT_EQ(probe->lastDelta, Vec2(0, 0)) << "release frame, no move";
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 0));
}

}  // namespace

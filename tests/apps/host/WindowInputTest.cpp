/*
 * Checks how window events become game pointers: coordinate conversion, finger numbering,
 * cancelling, and presses taken by an open ad. The tests feed the router directly. Frame ticks the
 * world once so that queued events become pointer state, while a look at queuedEvents without a
 * tick shows what was let through to the game.
 */
#include <gtest/gtest.h>

#include "apps/host/WindowInput.h"
#include "engine/core/Core.h"
#include "engine/input/InputState.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/Platform.h"
#include "render/OverlayLayout.h"

namespace {

class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Platform::Reset();
        // A phone page: 360 x 640 CSS pixels drawn at twice the density.
        router.SetSizes(360, 640, 720, 1280);
    }
    void TearDown() override { Engine::Platform::Reset(); }

    // The input stage of the next frame: what the game sees of the events fed so far.
    const std::vector<Engine::PointerState>& Frame() {
        scope.world().Tick(1.0f / 60);
        return Engine::InputState::Current().pointers();
    }

    // Declared before the router, so it is built first and destroyed last.
    Engine::WorldScope scope;
    WindowInput router;
};

TEST_F(WindowInputTest, WindowPositionsBecomePixelsFromTheBottomLeft) {
    EXPECT_EQ(router.FromWindow(0, 0), Engine::Vec2(0, 1280));
    // Two pixels per CSS pixel with y flipped: 180 x 2 = 360 and 1280 - 160 x 2 = 960. The
    // normalised point below is the same spot as shares of the window.
    EXPECT_EQ(router.FromWindow(180, 160), Engine::Vec2(360, 960));
    EXPECT_EQ(router.FromNormalised(0.5f, 0.25f), Engine::Vec2(360, 960));
}

TEST_F(WindowInputTest, FingersTakeTheLowestFreePointer) {
    router.FingerDown(1001, {10, 10});
    router.FingerDown(1002, {20, 20});
    EXPECT_EQ(router.PointerOf(1001), 0);
    EXPECT_EQ(router.PointerOf(1002), 1);
    router.FingerUp(1001, {10, 10});
    router.FingerDown(1003, {30, 30});  // the first finger's id is free again
    EXPECT_EQ(router.PointerOf(1003), 0);
    EXPECT_EQ(router.PointerOf(1001), -1);

    const auto& pointers = Frame();
    // Finger 1003 took over pointer 0, so three fingers make only two pointers, and 1002 keeps
    // number 1.
    ASSERT_EQ(pointers.size(), 2u);
    const Engine::PointerState* second = Engine::InputState::Current().Find(1);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->down);
    EXPECT_EQ(second->position, Engine::Vec2(20, 20));
}

TEST_F(WindowInputTest, ACancelledFingerIsNoRelease) {
    router.FingerDown(7, {100, 100});
    Frame();
    router.FingerCancel(7);
    // This tick empties the queue, so the zero count at the end concerns only the late move.
    Frame();
    const Engine::PointerState* p = Engine::InputState::Current().Find(0);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->canceled);
    EXPECT_EQ(router.PointerOf(7), -1);
    // Moves of a finger that is gone reach nobody.
    router.FingerMove(7, {5, 5});
    EXPECT_EQ(Engine::InputState::Current().queuedEvents(), 0u);
}

TEST_F(WindowInputTest, APressOnTheAdAnswersItAndNeverReachesTheGame) {
    ASSERT_TRUE(Engine::AdOverlay::Reserve());
    std::optional<Engine::AdAnswer> answer;
    Engine::AdOverlay::Open(Engine::AdKind::Interstitial, "level_end",
                            [&](Engine::AdAnswer a) { answer = a; });
    const auto layout = Render::CurrentAdLayout(720, 1280);
    ASSERT_TRUE(layout);

    // The finger lands on the close button and then slides away; Close is still expected, so the
    // press decides and not the place of release.
    router.FingerDown(3, layout->close.center());
    router.FingerMove(3, {1, 1});
    router.FingerUp(3, {1, 1});
    EXPECT_EQ(Engine::InputState::Current().queuedEvents(), 0u);
    Engine::Platform::Update(0.016f);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, Engine::AdAnswer::Close);

    // With the ad gone, the next finger is the game's.
    router.FingerDown(4, layout->close.center());
    // The spot is the same as before, so only the ad's absence explains the queued event.
    EXPECT_EQ(Engine::InputState::Current().queuedEvents(), 1u);
}

}  // namespace

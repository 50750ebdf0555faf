/*
 * Puts the platform layer's ads on screen through their own calls and checks where the overlay
 * code places them in a window and which part a press lands on. A test follows the path of a real
 * press: the layout or rectangle gives a point, HitOverlay names the part under it, AnswerOverlay
 * passes that on, and Platform::Update is stepped before the result is checked. The ads are state
 * shared by the whole process. Coordinates are pixels from the bottom-left.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/AdMediation.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/MrecView.h"
#include "engine/platform/Platform.h"
#include "render/OverlayLayout.h"

using namespace Render;

namespace {

// Resets the platform on both sides of a test, so an ad left open by one cannot take the presses
// of the next.
class OverlayLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Platform::Reset(); }
    void TearDown() override { Engine::Platform::Reset(); }

    // Puts an ad of `kind` on screen and records the answer it gets.
    void ShowAd(Engine::AdKind kind) {
        // ASSERT_TRUE leaves only this helper, not the calling test, so callers still check that a
        // layout exists.
        ASSERT_TRUE(Engine::AdOverlay::Reserve());
        Engine::AdOverlay::Open(kind, "reward_x3", [this](Engine::AdAnswer a) { answer = a; });
    }
    // Empty until the callback has run, which tells "no answer yet" apart from an answer of Close.
    std::optional<Engine::AdAnswer> answer;
};

TEST_F(OverlayLayoutTest, NothingOnScreenTakesNoPress) {
    EXPECT_FALSE(CurrentAdLayout(540, 960));
    EXPECT_EQ(HitOverlay(540, 960, {270, 480}), OverlayHit::None);
}

TEST_F(OverlayLayoutTest, RewardedVideoHasCloseAndWatch) {
    ShowAd(Engine::AdKind::Rewarded);
    const auto l = CurrentAdLayout(540, 960);
    ASSERT_TRUE(l);
    ASSERT_TRUE(l->watch);
    EXPECT_EQ(l->title, "Rewarded video");
    // The player reads what the video is for, not the game's name for the placement.
    EXPECT_EQ(l->subtitle.find("reward_x3"), std::string::npos);
    EXPECT_NE(l->subtitle.find("to get your reward"), std::string::npos);
    // Buttons sit inside the panel and do not overlap.
    EXPECT_EQ(l->panel.Intersect(l->close), l->close);
    // Cutting a button with the panel gives the button back unchanged only if it lies wholly
    // inside.
    EXPECT_EQ(l->panel.Intersect(*l->watch), *l->watch);
    EXPECT_LE(l->close.Intersect(*l->watch).width, 0);
    EXPECT_EQ(HitOverlay(540, 960, l->close.center()), OverlayHit::Close);
    EXPECT_EQ(HitOverlay(540, 960, l->watch->center()), OverlayHit::Watch);
    // Five pixels in from the panel's top-left corner, clear of both buttons: y grows upwards, so
    // the top edge is y + height.
    EXPECT_EQ(HitOverlay(540, 960, {l->panel.x + 5, l->panel.y + l->panel.height - 5}), OverlayHit::AdBody);
    EXPECT_EQ(HitOverlay(540, 960, {1, 1}), OverlayHit::Veil);

    AnswerOverlay(HitOverlay(540, 960, l->watch->center()));
    Engine::Platform::Update(0.016f);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, Engine::AdAnswer::Watch);
    EXPECT_FALSE(CurrentAdLayout(540, 960));
}

TEST_F(OverlayLayoutTest, InterstitialOnlyCloses) {
    ShowAd(Engine::AdKind::Interstitial);
    const auto l = CurrentAdLayout(1080, 1920);
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->watch);
    AnswerOverlay(HitOverlay(1080, 1920, l->close.center()));
    Engine::Platform::Update(0.016f);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, Engine::AdAnswer::Close);
}

TEST_F(OverlayLayoutTest, MediumRectangleIsCentredUntilPlaced) {
    Engine::MrecView::SetPixelDensity(1);
    auto view = Engine::MrecView::Create("mrec");
    view->LoadAd();
    // Loading takes simulated time: at most 200 steps of 0.05, or 10 seconds. The assertion after
    // the loop tells a finished load from a timeout.
    for (int i = 0; i < 200 && !view->Loaded(); ++i) Engine::Platform::Update(0.05f);
    ASSERT_TRUE(view->Loaded());
    view->Show();
    auto r = CurrentMrecRect(540, 960);
    ASSERT_TRUE(r);
    // Centred: (540 - 300) / 2 = 120 and (960 - 250) / 2 = 355.
    EXPECT_EQ(*r, (Engine::Rect{120, 355, 300, 250}));
    view->SetPosition(10, 300);  // top-left corner
    r = CurrentMrecRect(540, 960);
    ASSERT_TRUE(r);
    // The position names the view's top-left corner with y counted from the bottom, while a Rect
    // starts at its lower edge: 300 - 250 = 50.
    EXPECT_EQ(*r, (Engine::Rect{10, 50, 300, 250}));
    EXPECT_EQ(HitOverlay(540, 960, {20, 60}), OverlayHit::Mrec);
    view->Hide();
    EXPECT_FALSE(CurrentMrecRect(540, 960));
}

TEST_F(OverlayLayoutTest, BannerIsAStripAtTheFootAndItsTapIsTheBanners) {
    Engine::AdMediation::Init("vexlore-local");
    for (int i = 0; i < 40 && !Engine::AdMediation::IsInitialized(); ++i) Engine::Platform::Update(0.05f);
    Engine::AdMediation::LoadBanner();
    for (int i = 0; i < 40 && !Engine::AdMediation::IsBannerLoaded(); ++i) Engine::Platform::Update(0.05f);
    ASSERT_TRUE(Engine::AdMediation::IsBannerLoaded());
    EXPECT_FALSE(CurrentBannerRect(540, 960)) << "loaded but not displayed";
    int clicks = 0;
    Engine::AdMediation::Callbacks().onBannerClicked = [&] { ++clicks; };
    Engine::AdMediation::DisplayBanner();
    const auto r = CurrentBannerRect(540, 960);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (Engine::Rect{0, 0, 540, 75}));
    EXPECT_EQ(HitOverlay(540, 960, {270, 480}), OverlayHit::None) << "above the strip the game has the press";
    // Height 30 is inside the 75 pixel strip, where 480 was above it.
    const OverlayHit hit = HitOverlay(540, 960, {270, 30});
    ASSERT_EQ(hit, OverlayHit::Banner);
    AnswerOverlay(hit);
    Engine::Platform::Update(0.016f);
    EXPECT_EQ(clicks, 1);
    Engine::AdMediation::HideBanner();
    EXPECT_FALSE(CurrentBannerRect(540, 960));
    // A hidden banner must give its strip back, or the game would lose presses at the foot of the
    // window.
    EXPECT_EQ(HitOverlay(540, 960, {270, 30}), OverlayHit::None);
}

}  // namespace

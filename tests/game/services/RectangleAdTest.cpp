/*
 * Checks the controller of the rectangular ad: how it rounds, where it puts the native view over a
 * tagged placeholder, and how load, show, hide and tap requests act on that view. The tests look
 * up the controller in the running game that the shared fixture provides, call it directly, then
 * advance the game by frames or seconds so that ad results can arrive. Connection state and ad
 * availability are shared settings, changed before the call that depends on them.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/platform/MrecView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/services/RectangleAdController.h"
#include "tests/game/services/AdsFixture.h"

using namespace Vexlore;
using Vexlore::Testing::AdsTest;

namespace {
class RectangleTest : public AdsTest {
protected:
    RectangleAdController* controller() { return Engine::FindObjectOfType<RectangleAdController>(); }
};
}  // namespace

TEST(RectangleAd, RoundsHalvesToEven) {
    struct Case {
        float in;
        int out;
    };
    // An exact half goes to its even neighbour on both sides of zero, so std::round, which moves
    // halves away from zero, would fail on 0.5, 2.5 and -98.5.
    for (Case c :
         {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{-98.5f, -98}, Case{-97.5f, -98}, Case{3.4f, 3}})
        EXPECT_EQ(RectangleAdController::RoundHalfEven(c.in), c.out) << c.in;
}

TEST_F(RectangleTest, TheViewIsPlacedOverTheTaggedPlaceholder) {
    RectangleAdController* c = controller();
    c->SetBannerPosition();
    EXPECT_TRUE(game->Log().Contains("No banner placeholder tagged 'BannerMrec'"));

    Engine::Canvas* canvas = Engine::CreateCanvas("Home", 0);
    Engine::GameObject* slot = Engine::CreateWidget("MrecSlot", &canvas->transform());
    slot->tag = "BannerMrec";
    // The odd size can leave half a pixel over when the view is centred. With a 300x250 view, for
    // example, x is (301 - 300) / 2 = 0.5, which rounds to 0, and y is (253 - 250) / 2 - 100 =
    // -98.5, which rounds to -98.
    Engine::RectTransform::Of(*slot)->SetSizeDelta(Engine::Vec2(301, 253));
    c->CreateBannerView();
    game->Frame();
    const float s = canvas->scaleFactor();
    // The expected positions below subtract view pixels from canvas units, which only works while
    // one unit is one pixel.
    ASSERT_FLOAT_EQ(s, 1.f) << "a 1080-wide screen against the 1080-wide reference";
    c->SetBannerPosition();
    const int bw = c->_bannerView->WidthInPixels();
    const int bh = c->_bannerView->HeightInPixels();
    EXPECT_EQ(c->_bannerView->X(), RectangleAdController::RoundHalfEven((301.f - bw) / 2.f));
    EXPECT_EQ(c->_bannerView->Y(), RectangleAdController::RoundHalfEven((253.f - bh) / 2.f - 100.f));
    EXPECT_TRUE(c->_bannerView->HasPosition());
}

TEST_F(RectangleTest, ShowAndHideNeedTheConnection) {
    RectangleAdController* c = controller();
    config()->internetConnected = true;
    c->LoadAd();
    ASSERT_TRUE(game->RunUntil([c] { return c->bannerLoaded; }, 2));
    c->ShowBanner();
    EXPECT_TRUE(c->_bannerView->Visible());
    config()->internetConnected = false;
    c->HideBanner();
    EXPECT_TRUE(c->_bannerView->Visible()) << "offline: left as it is";
    config()->internetConnected = true;
    c->HideBanner();
    EXPECT_FALSE(c->_bannerView->Visible());
}

TEST_F(RectangleTest, HidingBeforeTheViewExistsHidesItOnceItDoes) {
    RectangleAdController* c = controller();
    config()->internetConnected = true;
    // With no view to act on, the hide request has to be remembered and applied to the view that
    // LoadAd makes.
    c->DestroyBannerView();
    c->HideBanner();
    c->LoadAd();
    c->_bannerView->Show();  // shown by someone else as soon as it was made
    ASSERT_TRUE(game->RunUntil([c] { return c->bannerLoaded; }, 2));
    EXPECT_FALSE(c->_bannerView->Visible()) << "the waiting hide came after";
}

TEST_F(RectangleTest, AFailedLoadAndATapAreRecorded) {
    RectangleAdController* c = controller();
    Engine::Settings::Mutable().mrecReady = false;
    c->LoadAd();
    game->Seconds(0.5f);
    EXPECT_FALSE(c->bannerLoaded);
    EXPECT_TRUE(game->Log().Contains("Banner view failed to load an ad with error : "));
    // The same controller loads again after the failure, so a failed load must not block the next
    // one.
    Engine::Settings::Mutable().mrecReady = true;
    c->LoadAd();
    ASSERT_TRUE(game->RunUntil([c] { return c->bannerLoaded; }, 2));
    c->_bannerView->Show();
    ASSERT_TRUE(c->_bannerView->Click());
    game->Frames(2);
    EXPECT_TRUE(config()->bannerClicked);
}

/*
 * Exercises the app-open ad and the MREC view, two kinds of ad used as objects that carry their
 * own callbacks. A test loads an object, lets its callbacks write into a list of strings, runs
 * frames so that the queued ones arrive, and compares the list. App-open ads take the shared
 * AdOverlay, so a second one cannot open beside the first, while a visible MREC view is found
 * through VisibleView. Settings decide whether a load is filled.
 */
#include <gtest/gtest.h>

#include "engine/platform/AdOverlay.h"
#include "engine/platform/AppOpenAd.h"
#include "engine/platform/MrecView.h"
#include "tests/engine/platform/PlatformFixture.h"

using namespace Engine;
using Engine::Testing::PlatformTest;
using Calls = std::vector<std::string>;

namespace {

class SecondaryAdsTest : public PlatformTest {
protected:
    // Loads an ad and runs the one frame its answer needs, checking that the answer does not come
    // from inside Load. The result is null when there is no fill. The callback writes to locals by
    // reference, so it must have run before the return, which the second check on answered
    // confirms.
    std::shared_ptr<AppOpenAd> LoadAppOpen(std::string* error = nullptr) {
        std::shared_ptr<AppOpenAd> loaded;
        bool answered = false;
        AppOpenAd::Load("unit-aoa", [&](std::shared_ptr<AppOpenAd> ad, const std::string& e) {
            answered = true;
            loaded = std::move(ad);
            if (error) *error = e;
        });
        EXPECT_FALSE(answered);
        Frames(1);
        EXPECT_TRUE(answered);
        return loaded;
    }
    // Hooked ads write into the same list, so a test hooks just the ad it wants to follow.
    void Hook(AppOpenAd& ad) {
        ad.onOpened = [this] { calls.push_back("opened"); };
        ad.onClosed = [this] { calls.push_back("closed"); };
        ad.onImpression = [this] { calls.push_back("impression"); };
        ad.onClicked = [this] { calls.push_back("clicked"); };
        ad.onFailedToOpen = [this](const std::string& e) { calls.push_back("failed:" + e); };
        ad.onPaid = [this](const AdValue& v) {
            // Micros are millionths of the currency unit: 2000 of them in USD are 0.002 USD and
            // read "paid:2000USD".
            calls.push_back("paid:" + std::to_string(v.valueMicros) + v.currencyCode);
        };
    }
    Calls calls;
};

}  // namespace

TEST_F(SecondaryAdsTest, AppOpenAdLoadsShowsOnceAndCloses) {
    auto ad = LoadAppOpen();
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShowAd());
    EXPECT_FALSE(ad->ResponseInfo().ToString().empty());
    Hook(*ad);
    ad->Show();
    // Show spends the ad at once, before the opened callback arrives.
    EXPECT_FALSE(ad->CanShowAd());
    Frames(1);
    EXPECT_EQ(calls, (Calls{"opened", "impression", "paid:2000USD"}));
    ASSERT_TRUE(AdOverlay::Current());
    EXPECT_EQ(AdOverlay::Current()->kind, AdKind::AppOpen);
    AdOverlay::Close();
    Frames(1);
    EXPECT_EQ(calls.back(), "closed");

    calls.clear();
    ad->Show();
    Frames(1);
    EXPECT_EQ(calls, (Calls{"failed:the ad was already shown or destroyed"}));
}

TEST_F(SecondaryAdsTest, AppOpenWithoutFillAndWhileAnotherAdShows) {
    Settings::Mutable().appOpenReady = false;
    std::string error;
    EXPECT_FALSE(LoadAppOpen(&error));
    EXPECT_FALSE(error.empty());

    Settings::Mutable().appOpenReady = true;
    // Two ads can be loaded side by side; it is showing that excludes the other. Only the second
    // is hooked, so the list holds its failure and nothing from the first.
    auto first = LoadAppOpen();
    auto second = LoadAppOpen();
    Hook(*second);
    first->Show();
    second->Show();
    Frames(1);
    EXPECT_EQ(calls, (Calls{"failed:another ad is showing"}));
}

TEST_F(SecondaryAdsTest, ADestroyedAdNeverOpens) {
    auto ad = LoadAppOpen();
    Hook(*ad);
    ad->Show();
    // Destroy comes between Show and the frame that would open the ad. It has to cancel the
    // opening, free the overlay and silence the callbacks, the failure one included.
    ad->Destroy();
    Frames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(AdOverlay::Busy());
    ad.reset();
}

TEST_F(SecondaryAdsTest, MrecLoadsShowsAndHides) {
    auto view = MrecView::Create("unit-mrec");
    Calls mrec;
    view->onLoaded = [&] { mrec.push_back("loaded"); };
    view->onLoadFailed = [&](const std::string& e) { mrec.push_back("failed:" + e); };
    view->onImpression = [&] { mrec.push_back("impression"); };
    view->onPaid = [&](const AdValue&) { mrec.push_back("paid"); };
    view->onClicked = [&] { mrec.push_back("clicked"); };

    view->Show();  // asked to show before it has loaded: it shows once it has
    EXPECT_FALSE(MrecView::VisibleView());
    view->LoadAd();
    Frames(1);
    EXPECT_EQ(mrec, (Calls{"loaded"}));
    EXPECT_EQ(MrecView::VisibleView(), view);
    // The impression and the payment come one frame after the view has become visible.
    Frames(1);
    EXPECT_EQ(mrec, (Calls{"loaded", "impression", "paid"}));
    EXPECT_TRUE(view->Click());
    Frames(1);
    EXPECT_EQ(mrec.back(), "clicked");
    EXPECT_EQ(view->WidthInPixels(), 300);
    EXPECT_EQ(view->HeightInPixels(), 250);
    // The density is set for the class and not for one view, and a view that exists follows at
    // once: 300 pixels wide before, 600 at density 2.
    MrecView::SetPixelDensity(2.f);
    EXPECT_EQ(view->WidthInPixels(), 600);
    view->SetPosition(10, 20);
    EXPECT_TRUE(view->HasPosition());
    view->Hide();
    EXPECT_FALSE(MrecView::VisibleView());
    EXPECT_FALSE(view->Click());

    Settings::Mutable().mrecReady = false;
    auto other = MrecView::Create("unit-mrec");
    std::string failed;
    other->onLoadFailed = [&](const std::string& e) { failed = e; };
    other->LoadAd();
    Frames(1);
    EXPECT_FALSE(failed.empty());
    EXPECT_FALSE(other->Loaded());
    view->Destroy();
    EXPECT_TRUE(view->Destroyed());
}

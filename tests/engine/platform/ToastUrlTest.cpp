/*
 * Checks three small services whose effects can be read back: toasts queue up and are shown in
 * turn as frames pass, opened addresses are only recorded, and device answers come from the
 * settings.
 */
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/platform/Toast.h"
#include "engine/platform/UrlOpener.h"
#include "tests/engine/platform/PlatformFixture.h"

using namespace Engine;
using Engine::Testing::PlatformTest;

using ToastTest = PlatformTest;

TEST_F(ToastTest, ToastsShowOneAfterAnother) {
    EXPECT_EQ(Toast::Visible(), "");
    Toast::Show("Video failed to show. Please retry");
    Toast::Show("Video failed to show. Please retry");
    Toast::Show("No internet connection. Try again");
    EXPECT_EQ(Toast::Recent().size(), 3u);
    EXPECT_EQ(Toast::Visible(), "Video failed to show. Please retry");
    // Each toast lasts 2 s, and equal texts are not merged: the twin follows at 2 s, the third
    // text at 4 s, and nothing is left at 6 s.
    Frames(1, 2.f);
    EXPECT_EQ(Toast::Visible(), "Video failed to show. Please retry");
    Frames(1, 2.f);
    EXPECT_EQ(Toast::Visible(), "No internet connection. Try again");
    Frames(1, 2.f);
    EXPECT_EQ(Toast::Visible(), "");
    EXPECT_EQ(Toast::Recent().back(), "No internet connection. Try again");
    for (int i = 0; i < 40; ++i) Toast::Show("t" + std::to_string(i));
    // The history is capped at 16, with the newest last: t24 to t39 remain of the 40.
    EXPECT_EQ(Toast::Recent().size(), 16u);
    EXPECT_EQ(Toast::Recent().back(), "t39");
}

TEST_F(ToastTest, OpenUrlRecordsWithoutRunningAnything) {
    // A shell given this address would run the touch command and create the file "ran", which the
    // last check looks for.
    const std::string nasty = "http://x/$(touch " + (dir.Path() / "ran").string() + ")";
    UrlOpener::Open("market://details?id=com.vexlore");
    UrlOpener::Open(nasty);
    ASSERT_EQ(UrlOpener::Opened().size(), 2u);
    EXPECT_EQ(UrlOpener::Opened()[1], nasty);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "ran"));
}

TEST_F(ToastTest, DeviceAnswersFromTheSettings) {
    EXPECT_TRUE(Device::NetworkReachable());
    Settings::Mutable().networkReachable = false;
    Settings::Mutable().advertisingId = "id-1";
    EXPECT_FALSE(Device::NetworkReachable());
    EXPECT_EQ(Device::AdvertisingId(), "id-1");
}

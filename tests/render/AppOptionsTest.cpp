/*
 * Checks how command-line arguments become AppOptions, and how a list of samples is reduced to a
 * median and a worst value. Parse reports a bad argument through the error string, where empty
 * means success, so the tests look at it before they rely on the other fields.
 */
#include <gtest/gtest.h>

#include "render/AppOptions.h"

using Render::AppOptions;

namespace {

TEST(AppOptionsTest, DefaultsAreAnInteractivePortraitWindow) {
    const AppOptions o = AppOptions::Parse({});
    EXPECT_TRUE(o.error.empty());
    EXPECT_FALSE(o.fixedSteps());
    EXPECT_EQ(o.width, 540);
    EXPECT_EQ(o.height, 960);
}

TEST(AppOptionsTest, ScreenshotRunWithScriptAndSize) {
    // Mixes the two accepted spellings, a value as the next argument and a value after an equals
    // sign.
    const AppOptions o = AppOptions::Parse({"--screenshot", "out.png", "--after=2.5", "--script", "s.txt",
                                            "--size", "1080x1920", "--pictures", "p.png"});
    ASSERT_TRUE(o.error.empty()) << o.error;
    EXPECT_EQ(o.pictures, "p.png");
    EXPECT_TRUE(o.fixedSteps());
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_DOUBLE_EQ(o.after, 2.5);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
}

TEST(AppOptionsTest, BenchOfABattle) {
    const AppOptions o = AppOptions::Parse({"--bench-frames", "300", "--bench-units=1000"});
    ASSERT_TRUE(o.error.empty()) << o.error;
    EXPECT_TRUE(o.fixedSteps());
    EXPECT_EQ(o.benchFrames, 300);
    EXPECT_EQ(o.benchUnits, 1000);
}

TEST(AppOptionsTest, BadArgumentsAreReported) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The rows cover missing values, malformed ones, numbers out of range and options that need
    // another one beside them. "3s" is refused although it starts with a number, and "8x8"
    // although its form is right.
    const Case cases[] = {
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot", "a.png", "--after", "-1"}, "--after needs seconds"},
        {{"--screenshot", "a.png", "--after", "3s"}, "--after needs seconds"},
        {{"--bench-frames", "0"}, "--bench-frames needs a frame count"},
        {{"--bench-frames", "ten"}, "--bench-frames needs a frame count"},
        {{"--size", "540"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "8x8"}, "--size needs WIDTHxHEIGHT"},
        {{"--fps", "0"}, "--fps needs 1 to 1000"},
        {{"--script", "s.txt"}, "--script needs --screenshot or --bench-frames"},
        {{"--bench-units", "1000"}, "--bench-units needs --bench-frames"},
        {{"--bench-frames", "10", "--bench-units", "1"}, "--bench-units needs 2 to 100000"},
        {{"--fullscreen"}, "unknown argument '--fullscreen'"},
    };
    for (const Case& c : cases) {
        const AppOptions o = AppOptions::Parse(c.args);
        // rfind with position 0 matches only at the start, so the message may go on after the
        // expected text.
        EXPECT_EQ(o.error.rfind(c.error, 0), 0u) << "got: " << o.error;
    }
}

TEST(AppOptionsTest, SummaryGivesMedianAndWorst) {
    auto odd = Render::Summarise({3, 1, 9, 2, 5});
    EXPECT_DOUBLE_EQ(odd.median, 3);
    EXPECT_DOUBLE_EQ(odd.worst, 9);
    // Sorted, the samples are 1, 2, 4, 8. With an even count the median is the mean of the middle
    // two, (2 + 4) / 2 = 3.
    auto even = Render::Summarise({4, 1, 2, 8});
    EXPECT_DOUBLE_EQ(even.median, 3);
    EXPECT_DOUBLE_EQ(even.worst, 8);
    auto none = Render::Summarise({});
    EXPECT_DOUBLE_EQ(none.worst, 0);
}

}  // namespace

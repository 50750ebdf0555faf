/*
 * Checks that random draws can be scripted or repeated from a seed, and that log captures nest.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

using namespace Engine;

TEST(Random, ScriptedValuesDriveRanges) {
    // Values are used up in order. 0 and 1 give both ends of a float range; for whole numbers 0.5
    // x 4 gives 2.
    Random::Inject(std::make_shared<ScriptedRandomSource>(std::deque<float>{0.f, 1.f, 0.5f, 1.f}));
    EXPECT_FLOAT_EQ(Random::Range(2.f, 4.f), 2.f);
    EXPECT_FLOAT_EQ(Random::Range(2.f, 4.f), 4.f);
    EXPECT_EQ(Random::Range(0, 4), 2);
    EXPECT_EQ(Random::Range(0, 4), 3) << "a draw of exactly 1 stays below the exclusive end";
    // An empty range returns its start.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::Seed(7);
}

TEST(Random, SameSeedSameSequence) {
    Random::Seed(42);
    float a = Random::Value(), b = Random::Value();
    Random::Seed(42);
    EXPECT_EQ(Random::Value(), a);
    EXPECT_EQ(Random::Value(), b);
}

TEST(Log, CaptureSeesLinesAndRestores) {
    {
        LogCapture capture;
        Log::Warning("first");
        Log::Info("second first");
        // Matching is by part of a line, so "second first" counts too.
        EXPECT_EQ(capture.Count("first"), 2u);
        {
            // The inner capture takes the lines while it lives; the outer one gets them again
            // afterwards.
            LogCapture inner;
            Log::Info("inner");
            EXPECT_FALSE(capture.Contains("inner"));
        }
        Log::Info("after");
        EXPECT_TRUE(capture.Contains("after"));
    }
}

/*
 * Checks the easing curves as plain functions of progress, with no tween running. A table pins
 * chosen points of many curves, a loop over the enum pins both ends of every curve up to
 * InOutFlash, and further tests cover the names and the optional parameters. Interior points are
 * compared with a small tolerance, the ends exactly.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace Engine;

namespace {
struct Sample {
    Ease ease;
    float t;
    float expected;
};
}  // namespace

TEST(Ease, KnownPoints) {
    // Values can be worked out by hand: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. In and Out
    // forms mirror each other, so InBack at 0.25 gives -0.0641366 and OutBack at 0.75 gives 1 +
    // 0.0641366.
    const Sample samples[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.25f, 0.0625f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.25f, -0.0641366f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBack, 0.75f, 1.0641366f},
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.25f, 0.9116117f},
        {Ease::InElastic, 0.75f, 0.0883883f},
        // Three flashes by default: up by 0.2, down by 0.4, up again by 0.6.
        {Ease::Flash, 0.2f, 1.f},
        {Ease::Flash, 0.4f, 0.f},
        {Ease::Flash, 0.3f, 0.5f},
    };
    for (const Sample& s : samples)
        EXPECT_NEAR(Evaluate(s.ease, s.t), s.expected, 1e-5f) << EaseName(s.ease) << " at " << s.t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number and relies on its values running without gaps from 0 to InOutFlash.
    // A curve declared after that one would not be reached.
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(e, 0.f), 0.f) << EaseName(e);
        // Exact on purpose: a finished tween should leave its end value itself, not one that is
        // off by rounding.
        EXPECT_EQ(Evaluate(e, 1.f), 1.f) << EaseName(e);
        EXPECT_EQ(Evaluate(e, -0.5f), 0.f) << EaseName(e) << " clamps below";
        EXPECT_EQ(Evaluate(e, 2.f), 1.f) << EaseName(e) << " clamps above";
    }
}

TEST(Ease, NamesFollowTheCurves) {
    EXPECT_STREQ(EaseName(Ease::Linear), "Linear");
    EXPECT_STREQ(EaseName(Ease::OutBack), "OutBack");
    EXPECT_STREQ(EaseName(Ease::InOutFlash), "InOutFlash");
}

// With zero overshoot, InBack at 0.5 is 0.5 cubed, 0.125. The flash comparison measures the
// distance from the straight line, because a blink may lie above or below it.
TEST(Ease, ParametersChangeTheCurve) {
    // No overshoot turns Back into a plain cubic.
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, {0.f, -1.f}), 0.125f, 1e-6f);
    // A larger elastic amplitude swings further than the default.
    float plain = Evaluate(Ease::OutElastic, 0.1f);
    float wide = Evaluate(Ease::OutElastic, 0.1f, {2.f, -1.f});
    EXPECT_GT(wide, plain);
    // One flash is a straight ramp.
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.3f, {1.f, -1.f}), 0.3f, 1e-6f);
    // InFlash blinks harder towards the end than OutFlash does.
    EXPECT_GT(std::abs(Evaluate(Ease::InFlash, 0.8f) - 0.8f),
              std::abs(Evaluate(Ease::OutFlash, 0.8f) - 0.8f));
}

#pragma once
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"

// Every test starts with an empty global manager and advances it by hand.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Tweens::Manager().Clear(); }
    void TearDown() override { Engine::Tweens::Manager().Clear(); }
    static void Step(float dt) { Engine::Tweens::Manager().Update(dt, dt); }
    static void Step(float scaled, float unscaled) { Engine::Tweens::Manager().Update(scaled, unscaled); }
};

#pragma once
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

// Every test gets a fresh world (and so an empty tween manager) and advances the tweens by hand.
class TweenTest : public ::testing::Test {
protected:
    static void Step(float dt) { Engine::Tweens::Manager().Update(dt, dt); }
    static void Step(float scaled, float unscaled) { Engine::Tweens::Manager().Update(scaled, unscaled); }
    Engine::WorldScope scope;
};

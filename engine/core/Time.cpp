/*
 * Reads and adjusts the clock of whichever world is current, looked up afresh on each call.
 * World::Tick advances the times; the setters change only the settings it works with.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Engine {
namespace {
TimeState& T() {
    return World::Current().time();
}
}  // namespace

float Time::deltaTime() {
    return T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::smoothDeltaTime() {
    return T().smoothDeltaTime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // Tick takes no fixed steps at all when the step is 0, so it is held above that.
    T().fixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // 0 stops scaled time while unscaled time runs on; a negative scale would turn the clock back.
    T().timeScale = std::max(scale, 0.0f);
}
float Time::maximumDeltaTime() {
    return T().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    T().maximumDeltaTime = std::max(seconds, 0.0001f);
}
float Time::time() {
    return static_cast<float>(T().time);
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtime);
}
int Time::frameCount() {
    return T().frameCount;
}
int Time::targetFrameRate() {
    return T().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    T().targetFrameRate = fps;
}
bool Time::inFixedStep() {
    return T().inFixedStep;
}

}  // namespace Engine

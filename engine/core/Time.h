#pragma once

namespace Engine {

// The current world's clock. Fed by World::Tick: the app passes wall time, tests fixed steps.
class Time {
public:
    // Scaled frame time (inside a fixed step: the fixed step).
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled frame time smoothed over recent frames.
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    // Longest frame the scaled clock accepts; longer frames are clamped (keeps fixed steps bounded).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Scaled time since start-up, at the start of this frame.
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    // Frames begun since start-up; 1 during the first Tick.
    static int frameCount();
    // Frame rate the app should aim for; -1 is the platform default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool inFixedStep();
};

// Per-world clock state behind Time.
struct TimeState {
    double time = 0, unscaledTime = 0, realtime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    double fixedAccumulator = 0;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

}  // namespace Engine

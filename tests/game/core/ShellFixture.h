#pragma once
// A clean run for the shell's own tests: a fresh world, a temporary data folder, the platform
// services reset (answering on the next frame), the shell's links emptied, and every log line
// kept. Frame() is one frame of the game loop, platform pump included.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "game/core/boot/ShellLinks.h"
#include "tests/support/ScratchFolder.h"

namespace Vexlore::Testing {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DataFolder::SetOverride(folder_.Path().string());
        Engine::Platform::Reset();
        auto& s = Engine::Settings::Mutable();
        s.serviceDelaySeconds = 0;
        s.serviceDelayFrames = 1;
        s.internetCheckUrl = "https://offline.invalid/";
        ShellLinks::Get() = ShellLinks{};
        world_ = std::make_unique<Engine::WorldScope>();
    }
    void TearDown() override {
        world_.reset();
        ShellLinks::Get() = ShellLinks{};
        Engine::Platform::Reset();
        Engine::DataFolder::SetOverride("");
    }

    // Web answers on their way are taken before the frame, so runs repeat.
    static void SettleWeb() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        while (Engine::WebRequest::InFlight() > 0 && std::chrono::steady_clock::now() < until) {
            Engine::WebRequest::Pump();
            if (Engine::WebRequest::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Frame(float dt = 1.f / 60.f) {
        SettleWeb();
        Engine::World::Current().Tick(dt);
        Engine::Platform::Update(dt);
    }
    void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    void Seconds(float s, float dt = 1.f / 60.f) { Frames(static_cast<int>(s / dt + 0.999f), dt); }
    // Frames until the condition holds, at most `limit` of them; false when it never did.
    bool Until(const std::function<bool()>& condition, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }

    ScratchFolder folder_{"shell"};
    Engine::LogCapture log_;
    std::unique_ptr<Engine::WorldScope> world_;
};

}  // namespace Vexlore::Testing

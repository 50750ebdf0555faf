#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "tests/support/ScratchFolder.h"

namespace Engine::Testing {

// A fresh folder under the system's temporary folder, removed again at the end.
class TempDir : public Vexlore::Testing::ScratchFolder {
public:
    TempDir() : ScratchFolder("platform") {}
    std::string Read(const std::string& name) const {
        std::ifstream in(Path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// Every platform test starts from nothing in its own data folder. Services answer on the next
// frame unless a test asks for a longer delay.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder::SetOverride(dir.Path().string());
        Platform::Reset();
        Settings::Mutable().serviceDelaySeconds = 0.f;
        Settings::Mutable().serviceDelayFrames = 1;
    }
    void TearDown() override {
        Platform::Reset();
        DataFolder::SetOverride("");
    }
    void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) Platform::Update(dt);
    }

    TempDir dir;
};

}  // namespace Engine::Testing

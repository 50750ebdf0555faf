#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

namespace Engine::Testing {

// A fresh folder under the system's temporary folder, removed again at the end.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("vexlore-platform-" + std::to_string(rd()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path path_;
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

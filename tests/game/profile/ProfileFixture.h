#pragma once
// A clean run for game tests that touch the profile: a fresh engine world of its own (so every
// singleton, the profile included, starts afresh), its own temporary data folder for save.dat, the preference
// store and the settings, and the device clock unless a test installs another. Everything is put
// back, and the folder removed, when the sandbox ends.
//
//   TEST_F(ProfileTest, Something) { Profile::SetCoinAmount(5); Frame(); ... }
//
// or, from any other test: `Vexlore::Testing::ProfileSandbox sandbox;` at the top of the test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "game/profile/Profile.h"
#include "game/profile/ProfileTime.h"
#include "game/profile/record/SaveRecordFile.h"
#include "tests/support/ScratchFolder.h"

namespace Vexlore::Testing {

class ProfileSandbox {
public:
    ProfileSandbox() : previousOverride_(Engine::DataFolder::Override()) {
        Engine::DataFolder::SetOverride(folder_.Path().string());
        Engine::Platform::Reset();
        world_ = std::make_unique<Engine::WorldScope>();
    }
    ~ProfileSandbox() {
        world_.reset();  // no lifecycle calls: nothing is written on the way out
        Engine::Platform::Reset();
        ProfileTime::SetClock({});
        SaveRecordFile::SetReplaceHook({});
        Engine::DataFolder::SetOverride(previousOverride_);
    }
    ProfileSandbox(const ProfileSandbox&) = delete;
    ProfileSandbox& operator=(const ProfileSandbox&) = delete;

    const std::filesystem::path& Folder() const { return folder_.Path(); }
    std::string SavePath() const { return (folder_ / "save.dat").string(); }

    // One frame of the game loop, and the saves it handed to the writer on disk.
    void Frame(float dt = 0.02f) {
        Engine::World::Current().Tick(dt);
        Engine::Platform::Update(dt);
        Profile::WaitForSaves();
    }
    // The next run of the game: the profile is made again and reads the file the last one wrote.
    void Restart() {
        world_.reset();
        Engine::Platform::Reset();
        world_ = std::make_unique<Engine::WorldScope>();
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

private:
    std::string previousOverride_;
    ScratchFolder folder_{"profile"};  // removed when the sandbox goes
    // A world of its own, gone with the sandbox: no world is left over for the end of the program.
    std::unique_ptr<Engine::WorldScope> world_;
};

class ProfileTest : public ::testing::Test {
protected:
    void Frame(float dt = 0.02f) { sandbox.Frame(dt); }
    std::string SavePath() const { return sandbox.SavePath(); }

    ProfileSandbox sandbox;
};

}  // namespace Vexlore::Testing

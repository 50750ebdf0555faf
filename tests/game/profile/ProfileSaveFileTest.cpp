/*
 * Checks how the profile reads, writes and replaces its save file, with real files in a temporary
 * folder. The first access to the profile loads the file, so each test puts its bytes in place
 * before that; changes then ask for a save, which a frame hands to a writer thread. The cases
 * cover files that cannot be read, keys that are absent or unknown, writes that fail halfway, and
 * temporaries left by other processes. A replace hook, called between writing the temporary and
 * renaming it, lets tests inspect, delay or fail a write. The last tests fix which thread does
 * what and how often a save is tried.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "game/profile/Profile.h"
#include "game/profile/crypto/SaveCipher.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/profile/SaveTestData.h"

namespace Vexlore {
namespace {

namespace fs = std::filesystem;
using Testing::ProfileSandbox;

class ProfileSaveFileTest : public Testing::ProfileTest {
protected:
    // Leaves out files with the .sha256 extension, so the result has just the kept saves.
    // Directory order is unspecified, so callers must not rely on which comes first.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(sandbox.Folder()))
            if (entry.path().filename().string().rfind("save.dat.unreadable-", 0) == 0 &&
                entry.path().extension() != ".sha256")
                found.push_back(entry.path());
        return found;
    }
    // Matches ".tmp" anywhere in the name, which covers both the plain suffix and the form with a
    // process id after it.
    std::vector<std::string> Temporaries() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(sandbox.Folder()))
            if (entry.path().filename().string().find(".tmp") != std::string::npos)
                found.push_back(entry.path().filename().string());
        return found;
    }
    static std::string Enciphered(const std::string& json, const char* passphrase = "Rovu5816") {
        return SaveCipher::Encrypt(json, passphrase).Value();
    }
};

TEST_F(ProfileSaveFileTest, ReadsAFileOfTheReferenceCipher) {
    // Must come before the first Profile call, because that call loads the file.
    ProfileSandbox::WriteFile(SavePath(), Testing::ReadSaveData("profile_midgame.save.dat"));
    EXPECT_EQ(Profile::CoinAmount(), 12345);
    EXPECT_EQ(Profile::Level(), 17);
    EXPECT_EQ(Profile::TakeDataCharacter(CardType::Sword), 7);
    EXPECT_EQ(Profile::GetCardCount(CardType::Sword), 4);
    EXPECT_EQ(Profile::GetLevelStat("Sharp Blade"), 2);
    EXPECT_EQ(Profile::Record()->ToJson(), Testing::ReadSaveData("profile_midgame.json"));
    EXPECT_FALSE(Profile::Instance()->_modifed) << "a good file is not rewritten for nothing";
}

TEST_F(ProfileSaveFileTest, AnUnreadableFileStartsANewProfileAndIsKeptAside) {
    const std::string good = Testing::ReadSaveData("profile_midgame.save.dat");
    std::string flipped = good;
    // Swaps one character for another Base64 letter. The length and alphabet stay valid, so the
    // damage has to be found after decoding.
    flipped[good.size() / 2] = flipped[good.size() / 2] == 'A' ? 'B' : 'A';
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The first five fail before any usable text comes out. The last three decipher correctly and
    // fail on their content, and a single value of the wrong type is enough to reject the whole
    // file.
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"damaged", flipped},
        {"not Base64", "this is not a save file"},
        {"empty", ""},
        {"wrong pass phrase", Enciphered(R"({"nCoins":5})", "Wxyz0000")},
        {"wrong-type value", Enciphered(R"({"nCoins":5,"level":"17"})")},
        {"newer build's shape", Enciphered(R"({"nCoins":5,"cardData":{"Sword":{"level":3}}})")},
        {"not JSON", Enciphered("nCoins=5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder and world inside the fixture's, so kept files from one
        // case are not counted in the next.
        ProfileSandbox run;
        ProfileSandbox::WriteFile(run.SavePath(), c.bytes);
        Engine::LogCapture log;

        EXPECT_EQ(Profile::Level(), 1);
        EXPECT_EQ(Profile::CoinAmount(), 0);
        EXPECT_EQ(Profile::Record()->listIndexDailyMission, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
        EXPECT_TRUE(log.Contains("cannot be read")) << "the reason is logged";
        EXPECT_EQ(ProfileSandbox::ReadFile(run.SavePath()), c.bytes) << "nothing moves before the first save";

        // This first save moves the old file aside and puts the new profile in its place.
        run.Frame();
        std::vector<fs::path> aside;
        // AsideFiles() looks in the fixture's folder, not in this run's. There is no extension
        // filter here, so a companion file would count as well.
        for (const auto& entry : fs::directory_iterator(run.Folder()))
            if (entry.path().filename().string().rfind("save.dat.unreadable-", 0) == 0)
                aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ProfileSandbox::ReadFile(aside[0].string()), c.bytes) << "the old bytes are kept";
        EXPECT_TRUE(log.Contains("Kept the unreadable save file as " + aside[0].string()));
        auto fresh = SaveRecordFile::Read(run.SavePath(), "Rovu5816");
        ASSERT_TRUE(fresh.Ok()) << "the new profile is saved in its place";
        EXPECT_EQ(fresh.Value().level, 1);
    }
}

TEST_F(ProfileSaveFileTest, TheAsideNameIsAUtcStampAndNeverOverwritesAnEarlierOne) {
    ProfileSandbox::WriteFile(SavePath(), "damaged once");
    Profile::Instance();
    Frame();
    sandbox.Restart();
    // Written after the restart but before the profile is first used, so the second run finds a
    // damaged file instead of the save the first run made.
    ProfileSandbox::WriteFile(SavePath(), "damaged twice");
    Profile::Instance();
    Frame();

    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents;
    for (const auto& p : aside) contents.push_back(ProfileSandbox::ReadFile(p.string()));
    // Sorted because the directory may list the two files in either order.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"damaged once", "damaged twice"}));
    // save.dat.unreadable-20261222T221500Z, perhaps with a -2 when two land in one second.
    const std::string name = aside[0].filename().string();
    // The stamp is 16 characters: eight digits, T, six digits, Z. Taking just those leaves out a
    // possible -2 suffix, and a shorter name is caught by the size check before it is indexed.
    const std::string stamp = name.substr(std::string("save.dat.unreadable-").size(), 16);
    ASSERT_EQ(stamp.size(), 16u) << name;
    for (size_t i : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 9u, 10u, 11u, 12u, 13u, 14u})
        EXPECT_TRUE(isdigit(stamp[i])) << name;
    EXPECT_EQ(stamp[8], 'T');
    EXPECT_EQ(stamp[15], 'Z');
}

TEST_F(ProfileSaveFileTest, NoFileStartsANewProfileWithNothingKeptAside) {
    Engine::LogCapture log;
    EXPECT_EQ(Profile::Level(), 1);
    Frame();
    EXPECT_TRUE(AsideFiles().empty());
    // An absent file is a normal first start, whereas an empty one counts as unreadable.
    EXPECT_FALSE(log.Contains("cannot be read"));
    EXPECT_TRUE(SaveRecordFile::Read(SavePath(), "Rovu5816").Ok());
}

TEST_F(ProfileSaveFileTest, AMissingKeyTakesItsNewProfileValue) {
    ProfileSandbox::WriteFile(SavePath(), Enciphered(R"({"nCoins":5,"level":4})"));
    const UserData& d = *Profile::Record();
    EXPECT_EQ(d.nCoins, 5);
    EXPECT_EQ(d.level, 4);
    // The keys left out of the file get a new profile's values, not zeros: the spin count is 1 and
    // the skin list holds "Boy".
    EXPECT_EQ(d.spinAbleTime, 1);
    EXPECT_EQ(d.LevelCardCollection, 1);
    EXPECT_EQ(d.skins, std::vector<std::string>{"Boy"});
    EXPECT_EQ(d.listIndexDailyMission, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(d.isFristOpenDailyCard);
    Frame();
    EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(ProfileSaveFileTest, AnUnknownKeyIsIgnored) {
    ProfileSandbox::WriteFile(
        SavePath(), Enciphered(R"({"nCoins":5,"petName":"Rex","pets":[{"a":1}],"level":3,"nGems":2})"));
    EXPECT_EQ(Profile::CoinAmount(), 5);
    EXPECT_EQ(Profile::Level(), 3);
    EXPECT_EQ(Profile::GemAmount(), 2);
    // The rewrite is requested explicitly, so the text examined below is one this build wrote.
    Profile::RequestSave();
    Frame();
    EXPECT_TRUE(AsideFiles().empty());
    const std::string json = SaveCipher::Decrypt(ProfileSandbox::ReadFile(SavePath()), "Rovu5816").Value();
    EXPECT_EQ(json.find("petName"), std::string::npos) << "this build writes only its own keys";
}

TEST_F(ProfileSaveFileTest, AWriteCutBeforeTheRenameLeavesTheOldFileWhole) {
    Profile::SetCoinAmount(1);
    Frame();
    const std::string oldFile = ProfileSandbox::ReadFile(SavePath());

    bool hookRan = false;
    // The hook runs on the writer thread, but Frame() waits for the saves, so the plain hookRan
    // variable can be read afterwards without a lock.
    SaveRecordFile::SetReplaceHook(
        [&](const std::string& temp, const std::string& path, std::error_code& ec) {
            hookRan = true;
            // The new text is complete on disk beside the old file, which is still untouched.
            EXPECT_EQ(SaveRecordFile::Read(temp, "Rovu5816").Value().nCoins, 2);
            EXPECT_EQ(ProfileSandbox::ReadFile(path), oldFile);
            // Setting the error makes the write count as failed: the rename does not happen and
            // the temporary is removed.
            ec = std::make_error_code(std::errc::io_error);
        });
    Profile::SetCoinAmount(2);
    Frame();
    ASSERT_TRUE(hookRan);
    EXPECT_EQ(ProfileSandbox::ReadFile(SavePath()), oldFile);
    EXPECT_TRUE(Temporaries().empty());

    SaveRecordFile::SetReplaceHook({});
    // The amount 2 is still in the profile's memory. The restart discards it, so the next read has
    // to come from the file.
    sandbox.Restart();
    EXPECT_EQ(Profile::CoinAmount(), 1) << "the next run reads the last whole save";
    EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(ProfileSaveFileTest, TemporariesLeftByDeadWritersAreRemovedAndALiveWritersKept) {
    Profile::SetCoinAmount(3);
    Frame();
    const pid_t dead = fork();
    // _exit ends the child at once, without running the test program's exit handlers or flushing
    // output buffers copied from the parent.
    if (dead == 0) _exit(0);
    ASSERT_GT(dead, 0);
    // Until it is waited for, an ended child still holds its process id and would look alive.
    // Reaping it makes the id belong to no process.
    ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
    const std::string ofDead = SavePath() + ".tmp-" + std::to_string(dead) + "-0";
    // The parent of the test process stands for a writer that is still running.
    const std::string ofLive = SavePath() + ".tmp-" + std::to_string(getppid()) + "-0";
    ProfileSandbox::WriteFile(ofDead, "half a sa");
    ProfileSandbox::WriteFile(SavePath() + ".tmp", "an older build's half save");
    ProfileSandbox::WriteFile(ofLive, "another game still writing");
    sandbox.Restart();
    // Loading the profile also clears the leftovers. The dead writer's file and the plain .tmp go,
    // while the one with a running process's id stays.
    EXPECT_EQ(Profile::CoinAmount(), 3);
    EXPECT_EQ(Temporaries(), std::vector<std::string>{fs::path(ofLive).filename().string()});
    Profile::SetCoinAmount(4);
    Frame();
    EXPECT_EQ(SaveRecordFile::Read(SavePath(), "Rovu5816").Value().nCoins, 4);
}

TEST_F(ProfileSaveFileTest, TheWriteRunsOffTheGamesThreadAndTheFrameDoesNotWaitForIt) {
    Profile::Instance();
    // Gets the new profile's own save out of the way, so the first write the hook sees is the one
    // for 8 coins.
    Frame();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> writing{false};
    std::thread::id writer;
    SaveRecordFile::SetReplaceHook([&](const std::string&, const std::string&, std::error_code&) {
        writer = std::this_thread::get_id();
        // Set after writer: the atomic store publishes the id, so the test thread can read it once
        // it sees writing as true.
        writing = true;
        released.wait();  // a slow disk
    });
    Profile::SetCoinAmount(8);
    // Tick is called directly because Frame() also waits for the saves, and the hook will not
    // return until release is set below.
    Engine::World::Current().Tick(0.02f);  // the frame hands the save over and returns
    // Gives the writer up to 500 x 10 ms, about five seconds, to start.
    for (int i = 0; i < 500 && !writing; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(writing) << "the save started";
    EXPECT_NE(writer, std::this_thread::get_id());
    Profile::SetCoinAmount(9);
    Engine::World::Current().Tick(0.02f);  // still not waiting, though the disk is busy
    // The shared future stays ready from here on, so the second save passes through the hook
    // without blocking. The hook leaves the error clear, and both renames go ahead.
    release.set_value();
    Profile::WaitForSaves();
    SaveRecordFile::SetReplaceHook({});
    EXPECT_EQ(SaveRecordFile::Read(SavePath(), "Rovu5816").Value().nCoins, 9) << "the newer save lands last";
}

TEST_F(ProfileSaveFileTest, QuittingOrPausingWritesTheSaveBeforeReturning) {
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        // The two passes use different amounts, so the quit pass cannot succeed on the file left
        // by the pause pass.
        Profile::SetCoinAmount(quit ? 11 : 10);
        if (quit)
            Profile::Instance()->OnApplicationQuit();
        else
            Profile::Instance()->OnApplicationPause(true);
        // Read with no frame or wait in between, so the save must be on disk when the call
        // returns.
        EXPECT_EQ(SaveRecordFile::Read(SavePath(), "Rovu5816").Value().nCoins, quit ? 11 : 10);
    }
}

TEST_F(ProfileSaveFileTest, TheWrittenHookRunsOnTheGamesThreadOncePerSave) {
    std::vector<std::string> written;
    std::vector<std::thread::id> threads;
    Profile::SetSaveWrittenHook([&](const std::string& path) {
        written.push_back(path);
        threads.push_back(std::this_thread::get_id());
    });
    Profile::SetCoinAmount(1);
    // Two changes before one frame share a single save. The second frame below has nothing to
    // write, so three frames give two entries.
    Profile::SetCoinAmount(2);
    Frame();
    Frame();
    Profile::SetGemAmount(3);
    Frame();
    // The hook refers to this test's local vectors, so it is removed before they go out of scope.
    Profile::SetSaveWrittenHook({});
    EXPECT_EQ(written, (std::vector<std::string>{SavePath(), SavePath()}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(ProfileSaveFileTest, AFailedWriteIsNotRetriedUntilTheNextChange) {
    Profile::Instance();
    // Writes the new profile's own save before the hook is installed; otherwise it would be
    // counted as an attempt.
    Frame();
    int attempts = 0;
    SaveRecordFile::SetReplaceHook([&](const std::string&, const std::string&, std::error_code& ec) {
        ++attempts;
        ec = std::make_error_code(std::errc::no_space_on_device);
    });
    Engine::LogCapture log;
    Profile::SetStarAmount(1);
    Frame();
    // The failed attempt does not leave the request standing, so this frame tries nothing. It
    // takes a new change, as with the star amount below, to start a second attempt.
    Frame();
    EXPECT_EQ(attempts, 1);
    EXPECT_TRUE(log.Contains("Profile not saved"));
    Profile::SetStarAmount(2);
    Frame();
    EXPECT_EQ(attempts, 2);
}

}  // namespace
}  // namespace Vexlore

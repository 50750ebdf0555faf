/*
 * Checks that a record written to disk reads back equal, and that trouble on the way comes out as
 * an error value. Files that cannot be used are laid down by hand in a scratch folder, and the
 * expected error names the stage that refuses them: file access, cipher text, JSON or field types.
 * The writing tests also look at the folder afterwards, because a write, whether it succeeds,
 * fails or runs beside another, must leave no temporary behind.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "game/profile/crypto/SaveCipher.h"
#include "game/profile/record/SaveRecordFile.h"
#include "tests/game/profile/SaveTestData.h"
#include "tests/support/ScratchFolder.h"

namespace Vexlore {
namespace {

namespace fs = std::filesystem;

class SaveRecordFileTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    Testing::ScratchFolder scratch_{"save"};
    // Must stay below scratch_: members are built in the order they are declared, and this one is
    // taken from it.
    const fs::path dir_ = scratch_.Path();
};

TEST_F(SaveRecordFileTest, AWrittenFileReadsBackAsAnEqualRecord) {
    auto midgame = UserData::FromJson(Testing::ReadSaveData("profile_midgame.json"));
    ASSERT_TRUE(midgame.Ok());
    const std::string path = Path("save.dat");
    ASSERT_TRUE(SaveRecordFile::Write(path, midgame.Value(), "Rovu5816").Ok());
    const std::string firstFile = SaveRecordFile::ReadText(path).Value();

    auto back = SaveRecordFile::Read(path, "Rovu5816");
    ASSERT_TRUE(back.Ok()) << back.Message();
    EXPECT_EQ(back.Value(), midgame.Value());

    // Saving the same record again replaces the file with a different one, and leaves no
    // temporary behind.
    ASSERT_TRUE(SaveRecordFile::Write(path, back.Value(), "Rovu5816").Ok());
    // Encrypt uses a fresh vector for each save, so equal records give different text. Equal files
    // here would mean that the second Write did not replace the first.
    EXPECT_NE(SaveRecordFile::ReadText(path).Value(), firstFile);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_EQ(SaveRecordFile::Read(path, "Rovu5816").Value(), midgame.Value());
}

TEST_F(SaveRecordFileTest, ReadsTheReferenceFiles) {
    auto r = SaveRecordFile::Read(Testing::SaveDataPath("profile_midgame.save.dat"),
                                  SaveCipher::DefaultPassphrase);
    ASSERT_TRUE(r.Ok()) << r.Message();
    EXPECT_EQ(r.Value().ToJson(), Testing::ReadSaveData("profile_midgame.json"));
}

TEST_F(SaveRecordFileTest, UnreadableFilesAreErrors) {
    EXPECT_EQ(SaveRecordFile::Read(Path("missing.dat"), "Rovu5816").Error(), SaveError::Io);
    EXPECT_EQ(SaveRecordFile::Read(dir_.string(), "Rovu5816").Error(), SaveError::Io);

    const std::string file = Testing::ReadSaveData("profile_new.save.dat");
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file
    // before Read opens it.
    std::ofstream(Path("truncated.dat"), std::ios::binary) << file.substr(0, file.size() / 2);
    // Only failure is asked for, since the exact error depends on where the halfway cut falls in a
    // Base64 group and a cipher block.
    EXPECT_FALSE(SaveRecordFile::Read(Path("truncated.dat"), "Rovu5816").Ok());
    // Opening the stream is what creates the file; nothing is written to it.
    std::ofstream(Path("empty.dat"), std::ios::binary).flush();
    EXPECT_EQ(SaveRecordFile::Read(Path("empty.dat"), "Rovu5816").Error(), SaveError::Truncated);

    // Deciphers, but holds a record the game cannot use.
    auto notRecord = SaveCipher::Encrypt(R"({"level":"seventeen"})", "Rovu5816");
    std::ofstream(Path("wrongtype.dat"), std::ios::binary) << notRecord.Value();
    EXPECT_EQ(SaveRecordFile::Read(Path("wrongtype.dat"), "Rovu5816").Error(), SaveError::WrongType);
    auto notJson = SaveCipher::Encrypt("not json", "Rovu5816");
    std::ofstream(Path("notjson.dat"), std::ios::binary) << notJson.Value();
    EXPECT_EQ(SaveRecordFile::Read(Path("notjson.dat"), "Rovu5816").Error(), SaveError::BadJson);
}

TEST_F(SaveRecordFileTest, TwoWritersIntoOneFolderNeverCollide) {
    // Two games on one data folder: each writer has a temporary of its own, so neither fails.
    const std::string path = Path("save.dat");
    const std::string a = SaveCipher::Encrypt(R"({"nCoins":1})", "Rovu5816").Value();
    const std::string b = SaveCipher::Encrypt(R"({"nCoins":2})", "Rovu5816").Value();
    std::atomic<int> failures{0};
    std::string firstFailure;
    std::mutex m;
    // Both threads run this on the same path, 150 times each, so that their writes overlap.
    auto writer = [&](const std::string& text) {
        for (int i = 0; i < 150; ++i) {
            auto w = SaveRecordFile::WriteText(path, text);
            // The counter goes up only when a write fails, and just the thread that finds it at
            // zero stores its message. Later failures are counted but do not overwrite the first
            // text.
            if (!w && failures++ == 0) {
                std::lock_guard<std::mutex> lock(m);
                firstFailure = w.Message();
            }
        }
    };
    std::thread one(writer, a), two(writer, b);
    one.join();
    // Both joins come before the checks, so firstFailure is read when no thread can still be
    // writing it.
    two.join();
    EXPECT_EQ(failures, 0) << firstFailure;
    const auto last = SaveRecordFile::Read(path, "Rovu5816");
    ASSERT_TRUE(last.Ok());
    // Either writer may finish last, so both values are right. What matters is that the file is
    // one whole save and not a mix of two.
    EXPECT_TRUE(last.Value().nCoins == 1 || last.Value().nCoins == 2);
    int left = 0;
    // The comparison adds 1 for each entry not named save.dat.
    for (const auto& entry : fs::directory_iterator(dir_)) left += entry.path().filename() != "save.dat";
    EXPECT_EQ(left, 0) << "no temporary is left behind";
}

TEST_F(SaveRecordFileTest, AFailedWriteKeepsThePreviousFile) {
    // The parent folders do not exist, and Write reports that instead of creating them.
    EXPECT_EQ(SaveRecordFile::Write(Path("no/such/folder/save.dat"), UserData{}, "Rovu5816").Error(),
              SaveError::Io);

    // The target is a folder: the write fails, and what was there is untouched.
    const std::string path = Path("save.dat");
    fs::create_directories(path);
    // A file inside the folder shows whether the failed write removed or replaced the target.
    fs::path marker = fs::path(path) / "keep";
    std::ofstream(marker).put('x');
    EXPECT_EQ(SaveRecordFile::Write(path, UserData{}, "Rovu5816").Error(), SaveError::Io);
    EXPECT_TRUE(fs::exists(marker));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

}  // namespace
}  // namespace Vexlore

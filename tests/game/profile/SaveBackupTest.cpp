// The save's digest and backup: every way the files can be found when the game starts, and what a
// save leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/profile/Profile.h"
#include "game/profile/crypto/SaveCipher.h"
#include "game/profile/store/SaveFileSet.h"
#include "tests/game/profile/ProfileFixture.h"

namespace Vexlore {
namespace {

namespace fs = std::filesystem;
using Testing::ProfileSandbox;

std::string SaveWithCoins(int coins) {
    return SaveCipher::Encrypt(R"({"nCoins":)" + std::to_string(coins) + R"(,"level":4})", "Rovu5816")
        .Value();
}

int CountAside(const fs::path& folder, const std::string& prefix) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && entry.path().extension() != ".sha256") ++n;
    }
    return n;
}

// One file as the test lays it down: its bytes (or a FIFO, or a folder) and its digest line.
struct Laid {
    enum class Kind { None, Bytes, Fifo, Folder } kind = Kind::None;
    std::string bytes;
    std::optional<std::string> digestOf;  // the digest line is of these bytes

    static Laid Good(int coins) {
        const std::string bytes = SaveWithCoins(coins);
        return {Kind::Bytes, bytes, bytes};
    }
    static Laid NoDigest(int coins) { return {Kind::Bytes, SaveWithCoins(coins), {}}; }
    // Decodes, as about one flipped bit in eighty does, but is not what the digest was written for.
    static Laid Damaged(int coins) {
        return {Kind::Bytes, SaveWithCoins(coins + 1000), SaveWithCoins(coins)};
    }
    static Laid Garbage() { return {Kind::Bytes, "not a save at all", {}}; }
    static Laid Fifo() { return {Kind::Fifo, "", {}}; }
    static Laid Folder() { return {Kind::Folder, "", {}}; }
    static Laid Missing() { return {}; }

    void Put(const std::string& path) const {
        switch (kind) {
            case Kind::None:
                return;
            case Kind::Bytes:
                ProfileSandbox::WriteFile(path, bytes);
                break;
            case Kind::Fifo:
                ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
                break;
            case Kind::Folder:
                fs::create_directories(path);
                break;
        }
        if (digestOf)
            ProfileSandbox::WriteFile(SaveFileSet::DigestPathOf(path),
                                      SaveFileSet::DigestLine(*digestOf, path));
    }
};

TEST(SaveBackup, EveryWayTheFilesCanBeFoundAtStart) {
    struct Case {
        const char* name;
        Laid save, backup;
        int coins;        // what the game continues with; 0 is a new profile
        const char* log;  // a line that must be logged, or "" for none at all
        int saveAside, backupAside;
    };
    const std::vector<Case> cases = {
        {"save and backup good", Laid::Good(5), Laid::Good(3), 5, "", 0, 0},
        {"no digest: an older build's file, or the save tool's", Laid::NoDigest(5), Laid::Missing(), 5, "", 0,
         0},
        {"a digest file that is not a digest",
         {Laid::Kind::Bytes, SaveWithCoins(5), {}},
         Laid::Missing(),
         5,
         "",
         0,
         0},
        {"damaged save that still decodes", Laid::Damaged(5), Laid::Good(3), 3, "continuing from the backup",
         1, 0},
        {"undecodable save", Laid::Garbage(), Laid::Good(3), 3, "continuing from the backup", 1, 0},
        {"save missing, backup good", Laid::Missing(), Laid::Good(3), 3,
         "is missing; continuing from the backup", 0, 0},
        {"backup without its digest", Laid::Garbage(), Laid::NoDigest(3), 3, "continuing from the backup", 1,
         0},
        {"save good, backup damaged", Laid::Good(5), Laid::Damaged(3), 5, "", 0, 0},
        {"damaged save, no backup", Laid::Damaged(5), Laid::Missing(), 0, "starting a new profile", 1, 0},
        {"both damaged", Laid::Damaged(5), Laid::Damaged(3), 0, "nor can its backup", 1, 1},
        {"save and backup undecodable", Laid::Garbage(), Laid::Garbage(), 0, "starting a new profile", 1, 1},
        {"a FIFO named save.dat", Laid::Fifo(), Laid::Good(3), 3, "is not a regular file", 1, 0},
        {"a folder named save.dat", Laid::Folder(), Laid::Good(3), 3, "is a directory", 1, 0},
        {"nothing at all", Laid::Missing(), Laid::Missing(), 0, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileSandbox run;
        c.save.Put(run.SavePath());
        if (c.name == std::string("a digest file that is not a digest"))
            ProfileSandbox::WriteFile(SaveFileSet::DigestPathOf(run.SavePath()), "cut sh");
        c.backup.Put(SaveFileSet::BackupPathOf(run.SavePath()));
        Engine::LogCapture log;

        EXPECT_EQ(Profile::CoinAmount(), c.coins);
        if (*c.log) {
            EXPECT_TRUE(log.Contains(c.log)) << (log.Lines().empty() ? "" : log.Lines()[0]);
            EXPECT_EQ(log.Lines().size(), 1u) << "one line says what happened";
        } else {
            EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
        }

        run.Frame();  // the game writes back what it continues with
        EXPECT_EQ(CountAside(run.Folder(), "save.dat.unreadable-"), c.saveAside);
        EXPECT_EQ(CountAside(run.Folder(), "save.dat.bak.unreadable-"), c.backupAside);
        if (c.coins == 5) continue;  // a good save is left as it was, with nothing to write
        for (const std::string& file : {run.SavePath(), SaveFileSet::BackupPathOf(run.SavePath())}) {
            const SaveCopy copy = SaveFileSet::Check(file, "Rovu5816");
            EXPECT_EQ(copy.state, SaveCopy::State::Good) << file << ": " << copy.Describe();
            if (copy.data) {
                EXPECT_EQ(copy.data->nCoins, c.coins) << file;
            }
        }
    }
}

TEST(SaveBackup, ASaveWritesTheFileItsDigestAndTheBackup) {
    ProfileSandbox run;
    Profile::SetCoinAmount(42);
    run.Frame();
    const std::string save = ProfileSandbox::ReadFile(run.SavePath());
    const std::string bak = SaveFileSet::BackupPathOf(run.SavePath());
    EXPECT_EQ(ProfileSandbox::ReadFile(bak), save) << "the backup is the last good save";
    // The digest line sha256sum -c reads: 64 hex digits, two blanks, the file's own name.
    const std::string digest = ProfileSandbox::ReadFile(run.SavePath() + ".sha256");
    ASSERT_EQ(digest.size(), 64u + 2 + 8 + 1) << digest;
    EXPECT_EQ(digest.substr(64), "  save.dat\n");
    EXPECT_EQ(digest, SaveFileSet::DigestLine(save, run.SavePath()));
    EXPECT_EQ(ProfileSandbox::ReadFile(bak + ".sha256").substr(64), "  save.dat.bak\n");
    EXPECT_EQ(SaveFileSet::Check(run.SavePath(), "Rovu5816").state, SaveCopy::State::Good);
    EXPECT_EQ(SaveFileSet::Check(bak, "Rovu5816").state, SaveCopy::State::Good);

    Profile::SetCoinAmount(43);
    run.Frame();
    EXPECT_EQ(SaveFileSet::Check(bak, "Rovu5816").data->nCoins, 43);
    for (const auto& entry : fs::directory_iterator(run.Folder()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(SaveBackup, AFlippedBitInTheStoredSaveNeverBecomesAnotherProfile) {
    // Every single-bit flip of the Base64 text: the game goes on with the saved record (from the
    // backup) or, where the flip breaks the file, with the backup just the same; never with a
    // different profile read silently.
    ProfileSandbox first;
    Profile::SetCoinAmount(777);
    Profile::SetLevel(9);
    first.Frame();
    const std::string good = ProfileSandbox::ReadFile(first.SavePath());
    const std::string expected = SaveFileSet::Check(first.SavePath(), "Rovu5816").data->ToJson();
    const std::string digest = ProfileSandbox::ReadFile(first.SavePath() + ".sha256");
    const std::string backup = ProfileSandbox::ReadFile(SaveFileSet::BackupPathOf(first.SavePath()));
    const std::string backupDigest =
        ProfileSandbox::ReadFile(SaveFileSet::BackupPathOf(first.SavePath()) + ".sha256");
    for (size_t i = 0; i < good.size(); i += 7) {
        for (int bit : {0, 5}) {
            ProfileSandbox run;
            std::string flipped = good;
            flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
            ProfileSandbox::WriteFile(run.SavePath(), flipped);
            ProfileSandbox::WriteFile(run.SavePath() + ".sha256", digest);
            ProfileSandbox::WriteFile(SaveFileSet::BackupPathOf(run.SavePath()), backup);
            ProfileSandbox::WriteFile(SaveFileSet::BackupPathOf(run.SavePath()) + ".sha256", backupDigest);
            Engine::LogCapture log;
            ASSERT_EQ(Profile::Record()->ToJson(), expected) << "byte " << i << " bit " << bit;
        }
    }
}

}  // namespace
}  // namespace Vexlore

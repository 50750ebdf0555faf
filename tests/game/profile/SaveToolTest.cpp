// Runs the built vexlore-save on the reference files, as a player or support would.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "game/profile/store/SaveFileSet.h"
#include "tests/game/profile/SaveTestData.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ToolRun.h"

namespace Vexlore {
namespace {

namespace fs = std::filesystem;

using Testing::ToolRun;

// Each test runs the tool as a separate process and judges it by exit code, standard output and
// standard error. Input files and the tool's data folder lie in a scratch folder that belongs to
// the one test, so settings written by one test do not reach the next.
class SaveToolTest : public ::testing::Test {
protected:
    ToolRun Tool(const std::vector<std::string>& args) {
#ifndef VEX_SAVE_TOOL
        // Fails the test instead of skipping it, so a build that forgets the path cannot look like
        // a pass.
        ADD_FAILURE() << "VEX_SAVE_TOOL is not defined: the build does not pass the tool's path";
        return {};
#else
        // The data folder is pinned so the machine's own settings cannot change the pass phrase.
        // A time limit, so a tool that hangs on a strange file fails the test instead of stalling it.
        return Testing::RunTool(
            VEX_SAVE_TOOL, args, dir_,
            "VEXLORE_DATA_DIR=" + Testing::ShellQuote((dir_ / "data").string()) + " timeout 30");
#endif
    }

    // Returns the full path, so a call can stand directly in an argument list. A name with a
    // folder in it needs that folder made first, because ofstream creates only the file.
    std::string Write(const std::string& name, const std::string& content) {
        const auto p = dir_ / name;
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }

    // Nothing ever writes to the pipe, so a tool that simply opened it for reading would wait
    // until the time limit ends it.
    std::string Fifo(const std::string& name) {
        const auto p = dir_ / name;
        EXPECT_EQ(::mkfifo(p.c_str(), 0644), 0);
        return p.string();
    }

    Testing::ScratchFolder scratch_{"save-tool"};
    const fs::path dir_ = scratch_.Path();
};

// The same bytes as TestSalt and TestIv, as text for the command line. They must stay equal to
// those, because the tool's output is compared with the same reference files.
const char* const Salt = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
const char* const Iv = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";

TEST_F(SaveToolTest, DecodePrintsTheRecordByteForByte) {
    for (const char* name : {"profile_new", "profile_midgame"}) {
        SCOPED_TRACE(name);
        auto r = Tool({"decode", Testing::SaveDataPath(std::string(name) + ".save.dat")});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, Testing::ReadSaveData(std::string(name) + ".json"));
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(SaveToolTest, EncodeWithTheFixedSaltAndVectorGivesTheFile) {
    for (const char* name : {"profile_new", "profile_midgame"}) {
        SCOPED_TRACE(name);
        // With both values given the output is repeatable, so it can be compared whole; even an
        // added line end would fail.
        auto r =
            Tool({"encode", Testing::SaveDataPath(std::string(name) + ".json"), "--salt", Salt, "--iv", Iv});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, Testing::ReadSaveData(std::string(name) + ".save.dat"));
    }
}

TEST_F(SaveToolTest, EncodeThenDecodeWithAnotherPassPhrase) {
    // The option stands before the command here and after the file name in the decode below, so
    // both positions are tried.
    auto encoded =
        Tool({"--passphrase", "Abcd1234", "encode", Testing::SaveDataPath("profile_midgame.json")});
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
    EXPECT_NE(encoded.out, Testing::ReadSaveData("profile_midgame.save.dat"));  // fresh salt and vector
    const std::string file = Write("save.dat", encoded.out);

    auto decoded = Tool({"decode", file, "--passphrase", "Abcd1234"});
    EXPECT_EQ(decoded.exitCode, 0) << decoded.err;
    EXPECT_EQ(decoded.out, Testing::ReadSaveData("profile_midgame.json"));

    // No option and no settings file in the data folder, so the tool falls back to a pass phrase
    // that does not fit. It must fail without printing any part of a record.
    auto wrong = Tool({"decode", file});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_EQ(wrong.out, "");
}

TEST_F(SaveToolTest, ThePassPhraseSettingIsUsedWhenNoneIsGiven) {
    auto encoded = Tool({"--passphrase", "Wxyz9876", "encode", Testing::SaveDataPath("profile_new.json")});
    ASSERT_EQ(encoded.exitCode, 0);
    const std::string file = Write("save.dat", encoded.out);
    fs::create_directories(dir_ / "data");
    // This is the data folder that Tool() names in VEXLORE_DATA_DIR, and it has to exist before
    // Write is called.
    Write("data/settings.json", R"({"savePassphrase":"Wxyz9876"})");
    // The file was encoded with "Wxyz9876" and no option is given, so only the setting can make it
    // readable.
    auto r = Tool({"check", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// Looks for fragments of the report, so the text around them may change. The figures are those of
// the profile_midgame record and must change with that file.
TEST_F(SaveToolTest, CheckSummarisesAReadableSave) {
    auto r = Tool({"check", Testing::SaveDataPath("profile_midgame.save.dat")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("readable save"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("level 17, coins 12345, gems 67, souls 89, hammers 4, keys 2"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("cards 3 (2 unlocked)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("talents 1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("missions in progress 1"), std::string::npos) << r.out;
}

TEST_F(SaveToolTest, CheckReportsTheFileItsDigestAndItsBackup) {
    const std::string good = Testing::ReadSaveData("profile_midgame.save.dat");
    const std::string other = Testing::ReadSaveData("profile_new.save.dat");
    // Made from the bytes of the good save. Beside other contents it is a digest that does not
    // match.
    const std::string digest = SaveFileSet::DigestLine(good, "save.dat");
    struct Case {
        const char* name;
        // An empty optional means that the file is not created at all, which the report words
        // differently from a file with bad contents.
        std::optional<std::string> save, saveDigest, backup, backupDigest;
        int exitCode;
        std::vector<const char*> lines;  // each must be in the report
    };
    // In the third case the save is a valid file of another profile beside the digest of the good
    // one. It decodes without error, so the digest is the only thing that can show the damage. A
    // good backup does not change the exit code: it stays 1 whenever the save itself cannot be
    // used.
    const std::vector<Case> cases = {
        {"save, digest and backup as the game writes them",
         good,
         digest,
         good,
         SaveFileSet::DigestLine(good, "save.dat.bak"),
         0,
         {"save.dat: readable save, digest matches", "level 17, coins 12345", "save.dat.sha256: matches",
          "save.dat.bak: readable save, digest matches (the same record)"}},
        {"a file of the tool, no digest, no backup",
         good,
         {},
         {},
         {},
         0,
         {"save.dat: readable save, no digest", "save.dat.sha256: none", "save.dat.bak: missing"}},
        {"a damaged save that still decodes, with a backup",
         other,
         digest,
         good,
         {},
         1,
         {"save.dat: damaged: the digest does not match", "save.dat.sha256: does not match",
          "save.dat.bak: readable save, no digest (level 17, coins 12345)"}},
        {"undecodable save, no backup",
         std::string("garbage"),
         {},
         {},
         {},
         1,
         {"save.dat: unreadable: bad Base64", "save.dat.bak: missing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from an empty folder, or the backup laid down by the first case would still be
        // there in the second, which expects it to be missing.
        fs::remove_all(dir_ / "set");
        fs::create_directories(dir_ / "set");
        auto put = [&](const char* name, const std::optional<std::string>& bytes) {
            if (bytes) Write(std::string("set/") + name, *bytes);
        };
        put("save.dat", c.save);
        put("save.dat.sha256", c.saveDigest);
        put("save.dat.bak", c.backup);
        put("save.dat.bak.sha256", c.backupDigest);
        auto r = Tool({"check", (dir_ / "set" / "save.dat").string()});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
        for (const char* line : c.lines)
            EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
        if (c.exitCode != 0) {
            // Tests whether a backup was laid down, not what it holds. With one, standard error
            // must point to it; without one, it must announce a new profile.
            EXPECT_NE(r.err.find(c.backup ? "continue from the backup" : "start a new profile"),
                      std::string::npos)
                << r.err;
        }
    }
}

TEST_F(SaveToolTest, BadInputGivesOneLineOnStandardErrorAndAnExitCode) {
    const std::string file = Testing::ReadSaveData("profile_midgame.save.dat");
    struct Case {
        std::string name;
        std::vector<std::string> args;
        int exitCode;
    };
    // Write and Fifo run while the table is built, so the input files exist before the first tool
    // starts. Exit code 1 stands for input that cannot be used and 2 for a wrong command line. The
    // rows with code 2 name a file "x" that is never created, so the arguments have to be refused
    // before the tool tries to open it.
    const std::vector<Case> cases = {
        {"garbage file", {"check", Write("garbage.dat", "\x01\x02not a save\xff")}, 1},
        {"garbage decode", {"decode", Write("garbage2.dat", "AAAA====")}, 1},
        {"truncated", {"check", Write("cut.dat", file.substr(0, file.size() / 3))}, 1},
        {"empty", {"decode", Write("empty.dat", "")}, 1},
        {"wrong pass phrase",
         {"check", Testing::SaveDataPath("profile_new.save.dat"), "--passphrase", "Nope0000"},
         1},
        {"missing file", {"decode", (dir_ / "nothing.dat").string()}, 1},
        {"a folder", {"check", dir_.string()}, 1},
        {"a FIFO", {"check", Fifo("fifo.dat")}, 1},
        {"a FIFO to decode", {"decode", Fifo("fifo2.dat")}, 1},
        {"encode of a save file", {"encode", Testing::SaveDataPath("profile_new.save.dat")}, 1},
        {"encode of a record with a wrong type", {"encode", Write("bad.json", R"({"level":"x"})")}, 1},
        {"no arguments", {}, 2},
        {"unknown command", {"print", "x"}, 2},
        {"unknown option", {"--verbose", "check", "x"}, 2},
        {"option without value", {"check", "x", "--passphrase"}, 2},
        {"salt without vector", {"encode", "x", "--salt", Salt}, 2},
        {"short salt", {"encode", "x", "--salt", "0011", "--iv", Iv}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = Tool(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        // The empty case comes first because args[0] must not be read when there are no arguments.
        if (c.args.empty() || c.args[0] != "check") {
            EXPECT_EQ(r.out, "");  // check reports what it found
        }
        // Has to stop the test here: for empty text, size() - 1 wraps round to the value of npos,
        // and the next check would pass.
        ASSERT_FALSE(r.err.empty());
        // The first line end is also the last character, so there is exactly one line and it is
        // complete.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(r.err.rfind("vexlore-save: ", 0), 0u) << r.err;
    }
}

}  // namespace
}  // namespace Vexlore

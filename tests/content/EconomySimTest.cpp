// Runs the built vexlore-sim's summon and levelup commands on save files, as support or a balancing
// script would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/profile/Profile.h"
#include "game/profile/record/SaveRecordFile.h"
#include "tests/game/profile/SaveTestData.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ToolRun.h"

namespace Vexlore {
namespace {

namespace fs = std::filesystem;

// Cases here write a save into a scratch folder, run the tool on it through the shell, then
// compare three things: the exit code, the JSON line on standard output, and the save file itself.
// The expected codes are 0 for a completed command, 1 for one that was refused or found no save,
// and 2 for bad usage.
class EconomySimTest : public ::testing::Test {
protected:
    // The mid-game profile with `coins` coins, written as a save file.
    fs::path SaveWithCoins(int coins) {
        auto data = SaveRecordFile::Decode(Testing::ReadSaveData("profile_midgame.save.dat"), "Rovu5816");
        EXPECT_TRUE(data.Ok());
        UserData record = data.Value();
        // Coins are the one field changed, so the other figures the tests rely on, such as Sword's
        // 4 copies, come from the stored profile.
        record.nCoins = coins;
        // The amount is part of the file name, so the 950 and 949 saves of one test do not
        // overwrite each other.
        const fs::path file = dir_ / ("coins" + std::to_string(coins) + ".dat");
        EXPECT_TRUE(SaveRecordFile::Write(file.string(), record, "Rovu5816").Ok());
        return file;
    }
    UserData Read(const fs::path& file) {
        auto data = SaveRecordFile::Read(file.string(), "Rovu5816");
        EXPECT_TRUE(data.Ok());
        return data.Value();
    }
    // Adds up the owned copies over the current cards, which lets a draw be checked by its size
    // without knowing which cards came up.
    static int Copies(const UserData& d) {
        int n = 0;
        for (const auto& c : d.listCardInfoCurrentCards) n += c.currentCardOwn;
        return n;
    }

    struct Run {
        // Stays -1 when the tool could not be run, which matches none of the codes the tests
        // expect.
        int exitCode = -1;
        nlohmann::json line;
        std::string err;
    };
    // The arguments reach the shell as they are, so callers put the single quotes round save paths
    // themselves.
    Run Sim(const std::string& args) {
#ifndef VEX_SIM_TOOL
        ADD_FAILURE() << "VEX_SIM_TOOL is not defined";
        return {};
#else
        const Testing::ToolRun run =
            Testing::RunShell("VEXLORE_DATA_DIR=" + Testing::ShellQuote((dir_ / "data").string()) + " " +
                                  Testing::ShellQuote(VEX_SIM_TOOL) + " " + args,
                              dir_);
        Run r;
        r.exitCode = run.exitCode;
        const std::string& out = run.out;
        // With exceptions turned off, empty or malformed output gives a discarded value instead of
        // throwing, so a usage error can still be checked by its exit code and error text.
        r.line = nlohmann::json::parse(out, nullptr, false);
        r.err = run.err;
        if (!out.empty()) {
            // The first newline has to be the last character: for "{}" plus a newline it is at
            // index 2 of 3. A second line or a missing newline fails.
            EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line: " << out;
        }
        return r;
#endif
    }

    // Has to stay above dir_, because members are initialised in declaration order and dir_ is
    // read from it.
    Testing::ScratchFolder scratch_{"economy-sim"};
    const fs::path dir_ = scratch_.Path();
};

}  // namespace

TEST_F(EconomySimTest, TenCardsFor950CoinsAndNothingFor949) {
    const fs::path rich = SaveWithCoins(950);
    const UserData before = Read(rich);
    Run run = Sim("summon cards10 --save '" + rich.string() + "' --seed 7");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.line["ok"].get<bool>());
    EXPECT_EQ(run.line["drawn"].size(), 10u);
    EXPECT_EQ(run.line["before"]["coins"], 950);
    EXPECT_EQ(run.line["after"]["coins"], 0);
    const UserData after = Read(rich);
    EXPECT_EQ(after.nCoins, 0);
    EXPECT_EQ(Copies(after), Copies(before) + 10);
    // Level 2 needs 20: 6 + 10 stays on level 2.
    EXPECT_EQ(after.LevelCardCollection, 2);
    EXPECT_EQ(after.amountCardLevelCollection, before.amountCardLevelCollection + 10);

    const fs::path poor = SaveWithCoins(949);
    // Taken before the command, so a refused summon is shown to leave the file identical byte for
    // byte.
    const std::string bytes = Testing::ReadWholeFile(poor);
    run = Sim("summon cards10 --save '" + poor.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.line["ok"].get<bool>());
    EXPECT_NE(run.line["reason"].get<std::string>().find("not enough coins"), std::string::npos);
    EXPECT_EQ(Testing::ReadWholeFile(poor), bytes);
}

TEST_F(EconomySimTest, LevelUpSpendsCopiesAndRefusesWithoutThem) {
    const fs::path file = SaveWithCoins(0);
    // Sword: level 7 with 4 of the 6 copies it needs.
    const std::string bytes = Testing::ReadWholeFile(file);
    Run run = Sim("levelup Sword --save '" + file.string() + "'");
    // The save has no coins either, yet the reason expected below is the lack of copies.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.line["reason"], "not enough copies: 6 needed, 4 held");
    EXPECT_EQ(Testing::ReadWholeFile(file), bytes);
    run = Sim("levelup Dragon --save '" + file.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Testing::ReadWholeFile(file), bytes);
}

TEST_F(EconomySimTest, BadUsageExitsTwo) {
    const fs::path file = SaveWithCoins(950);
    // The last case names a save this test never creates. Expecting 2, not the 1 that a missing
    // save gives below, means the unknown card name has to be caught first.
    const std::vector<std::string> cases = {
        "summon", "summon cards3 --save '" + file.string() + "'", "summon cards1",
        "summon cards1 --save '" + file.string() + "' --seed -1", "levelup NoSuchCard --save x"};
    for (const std::string& args : cases) {
        Run run = Sim(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.err.find("usage"), std::string::npos) << args;
    }
    // This command is well formed, so the missing save is reported as a failed result in JSON and
    // not as a usage error.
    Run missing = Sim("summon cards1 --save '" + (dir_ / "none.dat").string() + "'");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(missing.line["ok"].get<bool>());
}

}  // namespace Vexlore

// Runs the built `vexlore-sim campaign` as a designer or a balancing script would: whole levels
// played one after another on a fresh profile, the profile written back to a save file, bad
// arguments refused, and memory that holds over a long stretch of levels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "game/profile/record/SaveRecordFile.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ToolRun.h"

namespace {

namespace fs = std::filesystem;

struct SimRun {
    int exitCode = -1;
    std::vector<nlohmann::json> levels;  // one per level played, in order
    nlohmann::json summary;
    std::string err;
};

class CampaignCommand : public ::testing::Test {
protected:
    SimRun Sim(const std::vector<std::string>& args) {
        SimRun r;
#ifndef VEX_SIM_TOOL
        ADD_FAILURE() << "VEX_SIM_TOOL is not defined: the build does not pass the simulator's path";
#else
        const Vexlore::Testing::ToolRun run = Vexlore::Testing::RunTool(VEX_SIM_TOOL, args, dir_);
        r.exitCode = run.exitCode;
        std::istringstream out(run.out);
        for (std::string line; std::getline(out, line);) {
            nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << "not a JSON line: " << line;
            if (j.is_discarded()) continue;
            (j.contains("summary") ? r.summary : r.levels.emplace_back()) = j;
        }
        r.err = run.err;
#endif
        return r;
    }

    Vexlore::Testing::ScratchFolder scratch_{"campaign"};
    const fs::path dir_ = scratch_.Path();
};

TEST_F(CampaignCommand, BadArgumentsGetOneLineAndExitTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"campaign"},
        {"campaign", "3"},
        {"campaign", "5", "3"},
        {"campaign", "0", "3"},
        {"campaign", "1", "nan"},
        {"campaign", "1", "2", "--tries", "0"},
        {"campaign", "1", "2", "--tries"},
        {"campaign", "1", "2", "--seed", "-1"},
        {"campaign", "1", "2", "--max-seconds", "0"},
        {"campaign", "1", "2", "--bogus", "1"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.size() > 1 ? args[1] + " " + (args.size() > 2 ? args[2] : "") : "no levels");
        const SimRun r = Sim(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.levels.empty());
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.rfind("campaign: ", 0), 0u) << r.err;
    }
}

TEST_F(CampaignCommand, LevelsFollowEachOtherWithTheProfileCarriedAndSaved) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "three whole levels of the sanitized game take minutes; the release build plays them";
#endif
    const std::string save = (dir_ / "player.save.dat").string();
    const SimRun r = Sim({"campaign", "1", "3", "--seed", "7", "--save", save});
    ASSERT_FALSE(r.summary.is_null()) << r.err;
    ASSERT_FALSE(r.levels.empty());
    // Each level is played until it is won or its tries run out, in order, tries counted from 1.
    int expectedLevel = 1, expectedTry = 1;
    long long lastSouls = 0;
    for (const auto& l : r.levels) {
        EXPECT_EQ(l["level"], expectedLevel);
        EXPECT_EQ(l["try"], expectedTry);
        EXPECT_TRUE(l["result"] == "win" || l["result"] == "lose") << l.dump();
        EXPECT_GT(l["allies"].get<int>(), 0);
        EXPECT_GT(l["enemies"].get<int>(), 0);
        // Souls are only ever earned, and they carry over from level to level.
        EXPECT_GE(l["souls"].get<long long>(), lastSouls);
        EXPECT_GE(l["coins"].get<long long>(), 0);
        lastSouls = l["souls"];
        const bool next = l["result"] == "win" || expectedTry == 3;
        expectedLevel += next;
        expectedTry = next ? 1 : expectedTry + 1;
    }
    EXPECT_EQ(r.summary["totalTries"], static_cast<int>(r.levels.size()));
    EXPECT_EQ(r.exitCode, r.summary["allCleared"].get<bool>() ? 0 : 1);
    const auto& first = r.levels.front();
    EXPECT_EQ(first["level"], 1);
    EXPECT_EQ(first["result"], "win") << "the first level is a lesson a new player always wins";

    // The profile went back into the save file in the game's own format.
    const auto stored = Vexlore::SaveRecordFile::Read(save, Engine::PlatformSettings().savePassphrase);
    ASSERT_TRUE(stored.Ok()) << stored.Message();
    EXPECT_EQ(stored.Value().nSouls, lastSouls);
    EXPECT_EQ(stored.Value().nCoins, r.levels.back()["coins"].get<long long>());
    EXPECT_GE(stored.Value().level, 2);
}

TEST_F(CampaignCommand, ALongSessionShowsTheArmyAFreshBootOfTheSameSaveShows) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "seven whole levels of the sanitized game take minutes; the release build plays them";
#endif
    // Levels 1-4 in one session, against levels 1-3 saved and level 4 after a fresh boot of that
    // save: the same profile stands behind level 4, so its army and the hero's bonuses are the
    // same (units the pool hands out again must not keep the numbers of earlier levels).
    const std::string save = (dir_ / "player.save.dat").string();
    const SimRun whole = Sim({"campaign", "1", "4", "--tries", "1", "--seed", "5"});
    const SimRun saved = Sim({"campaign", "1", "3", "--tries", "1", "--seed", "5", "--save", save});
    const SimRun booted = Sim({"campaign", "4", "4", "--tries", "1", "--seed", "5", "--save", save});
    ASSERT_EQ(whole.levels.size(), 4u) << whole.err;
    ASSERT_EQ(saved.levels.size(), 3u) << saved.err;
    ASSERT_EQ(booted.levels.size(), 1u) << booted.err;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_EQ(whole.levels[i]["home"], saved.levels[i]["home"]);
        EXPECT_EQ(whole.levels[i]["coins"], saved.levels[i]["coins"]);
    }
    const auto& home = booted.levels[0]["home"];
    EXPECT_EQ(whole.levels[3]["home"], home);
    EXPECT_EQ(whole.levels[3]["spent"], booted.levels[0]["spent"]) << "the meta bot sees the same profile";
    // The hero had earned talents by then, and the army stands with its full numbers.
    ASSERT_TRUE(home["hero"].is_array());
    EXPECT_GT(home["hero"][0].get<double>(), 0);
    EXPECT_GT(home["allies"][0].get<int>(), 0);
    EXPECT_GT(home["allies"][1].get<double>(), 0);
}

// Its own ctest entry (campaign_memory, with a longer time limit); the content test run skips it.
using CampaignMemory = CampaignCommand;

TEST_F(CampaignMemory, HoldsOverALongStretch) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "resident memory says nothing under the address sanitizer";
#endif
    if (!std::getenv("VEX_CAMPAIGN_MEMORY")) GTEST_SKIP() << "runs as the campaign_memory test";
    // The thirty templates wrap around; a level lost once is left behind so the stretch goes on.
    constexpr size_t kLevels = 100;
    const SimRun r = Sim({"campaign", "1", std::to_string(kLevels), "--tries", "1", "--seed", "3"});
    ASSERT_FALSE(r.summary.is_null()) << r.err;
    ASSERT_FALSE(r.summary["stuck"].get<bool>()) << r.err;
    ASSERT_EQ(r.levels.size(), kLevels);
    // By level 50 every template and kind has been met and the pools hold what they keep between
    // levels (a bounded number of copies each). From there on a session holds: the last level
    // may not stand 5 % above level 50, in resident memory or in live objects.
    const auto& at50 = r.levels[49];
    const auto& last = r.levels.back();
    const long rss = at50["rssKb"].get<long>(), objects = at50["objects"].get<long>();
    ASSERT_GT(rss, 0);
    EXPECT_LE(last["rssKb"].get<long>(), rss * 105 / 100) << "resident memory grew from " << rss << " KiB";
    EXPECT_LE(last["objects"].get<long>(), objects * 105 / 100) << "live objects grew from " << objects;
}

}  // namespace

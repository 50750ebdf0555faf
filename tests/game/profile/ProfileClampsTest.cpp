/*
 * Checks that numbers loaded from a save are brought into range before the game uses them, and
 * that money arithmetic stops at its limit. Each hostile case edits a default record, writes it as
 * a real save file and reads it back through a restarted profile, so the clamps are tested as part
 * of loading. The case also says whether that load should leave the profile marked for saving. The
 * remaining tests load ordinary values, calculate with clamped ones and call Money directly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>

#include "game/profile/Profile.h"
#include "game/profile/ProfileClamps.h"
#include "game/util/Money.h"
#include "tests/game/profile/ProfileFixture.h"

namespace Vexlore {
namespace {

constexpr int32_t kMax = ProfileClamps::kCountMax;

struct Hostile {
    const char* name;
    std::function<void(UserData&)> write;
    std::function<void(const UserData&)> check;
    // Whether the load has to change the record and so raise _modifed. It is false for values that
    // look odd but are in range, such as a coin debt of -30.
    bool outOfRange = true;
};

class ProfileClampsTest : public Testing::ProfileTest {
protected:
    // Writes the record as a save file and lets a new run of the profile load it.
    const UserData& Load(const UserData& stored) {
        // The pass phrase must be the one the profile reads with; otherwise the file counts as
        // unreadable and a new profile takes its place.
        EXPECT_TRUE(SaveRecordFile::Write(SavePath(), stored, "Rovu5816").Ok());
        sandbox.Restart();
        // This first access after the restart makes the profile read the file. The record belongs
        // to the current world, so use the reference before the next Load replaces that world.
        return *Profile::Record();
    }
};

TEST_F(ProfileClampsTest, HostileCountsAreBroughtIntoRangeWhenASaveIsLoaded) {
    // The ranges differ by field. Counts run from 0 to kMax, money from -kLimit to kLimit, and
    // spinAbleTime may go down to -kMax. A currentSkin of 40 falls back to 0, not to the nearest
    // valid index.
    const Hostile cases[] = {
        {"rolls", [](UserData& d) { d.numStatRolled = 1073741824; },
         [](const UserData& d) { EXPECT_EQ(d.numStatRolled, kMax); }},
        {"negative rolls", [](UserData& d) { d.numStatRolled = INT32_MIN; },
         [](const UserData& d) { EXPECT_EQ(d.numStatRolled, 0); }},
        {"level", [](UserData& d) { d.level = INT32_MAX; },
         [](const UserData& d) { EXPECT_EQ(d.level, kMax); }},
        {"coins", [](UserData& d) { d.nCoins = INT32_MAX; },
         [](const UserData& d) { EXPECT_EQ(d.nCoins, Money::kLimit); }},
        {"debt", [](UserData& d) { d.nCoins = INT32_MIN; },
         [](const UserData& d) { EXPECT_EQ(d.nCoins, -Money::kLimit); }},
        {"a loss's debt is kept", [](UserData& d) { d.nCoins = -30; },
         [](const UserData& d) { EXPECT_EQ(d.nCoins, -30); }, false},
        {"gems souls hammers",
         [](UserData& d) {
             d.nGems = INT32_MAX;
             d.nSouls = INT32_MAX;
             d.nHammers = INT32_MIN;
         },
         [](const UserData& d) {
             EXPECT_EQ(d.nGems, Money::kLimit);
             EXPECT_EQ(d.nSouls, Money::kLimit);
             EXPECT_EQ(d.nHammers, -Money::kLimit);
         }},
        {"keys stars days",
         [](UserData& d) {
             d.countKeyCollected = INT32_MAX;
             d.starAmount = -5;
             d.indexDailyReward = INT32_MAX;
             // Each field is clamped by itself. This one ends at 0 while indexDailyReward ends at
             // kMax, and the two are not reconciled.
             d.maxIndexDailyReward = INT32_MIN;
         },
         [](const UserData& d) {
             EXPECT_EQ(d.countKeyCollected, kMax);
             EXPECT_EQ(d.starAmount, 0);
             EXPECT_EQ(d.indexDailyReward, kMax);
             EXPECT_EQ(d.maxIndexDailyReward, 0);
         }},
        {"video spins keep their sign", [](UserData& d) { d.spinAbleTime = -3; },
         [](const UserData& d) { EXPECT_EQ(d.spinAbleTime, -3); }, false},
        {"spins", [](UserData& d) { d.spinAbleTime = INT32_MIN; },
         [](const UserData& d) { EXPECT_EQ(d.spinAbleTime, -kMax); }},
        {"card level and copies",
         [](UserData& d) {
             d.cardData = {CardInformation(CardType::Chicken, true, INT32_MAX)};
             d.listCardInfoCurrentCards = {CardInfoCurrentCard(CardType::Chicken, INT32_MAX)};
             d.statCard = {CardHeroInfo(CardHeroType::Attack, true, INT32_MAX, INT32_MIN, "Atk")};
         },
         [](const UserData& d) {
             // at() throws if the load dropped the entry, so a lost record fails the test instead
             // of being read past the end of the list.
             EXPECT_EQ(d.cardData.at(0).currentLevel, kMax);
             EXPECT_EQ(d.listCardInfoCurrentCards.at(0).currentCardOwn, kMax);
             EXPECT_EQ(d.statCard.at(0).currentLevel, kMax);
             EXPECT_EQ(d.statCard.at(0).currentOwn, 0);
         }},
        {"missions",
         [](UserData& d) {
             // An excessive progress is clamped and its record kept, but a record with index 7 or
             // an unknown type is dropped whole. The lists below are filtered in the same way and
             // keep their order: {5, 6, -1, 0} becomes {5, 0}.
             d.listDoingMission = {CurrentMissionInfo(0, TypeMission::KillSpiders, INT32_MAX),
                                   CurrentMissionInfo(7, TypeMission::WinBattles, 1),
                                   CurrentMissionInfo(1, static_cast<TypeMission>(99), 1)};
             d.listDailyMissionFinished = {TypeMission::WinBattles, static_cast<TypeMission>(-1)};
             d.listIndexDailyMission = {5, 6, -1, 0};
         },
         [](const UserData& d) {
             // A failed ASSERT leaves just this lambda, which is why it must return void. The loop
             // still goes on to its _modifed check.
             ASSERT_EQ(d.listDoingMission.size(), 1u);
             EXPECT_EQ(d.listDoingMission[0].currentProgress, kMax);
             EXPECT_EQ(d.listDailyMissionFinished, std::vector<TypeMission>{TypeMission::WinBattles});
             EXPECT_EQ(d.listIndexDailyMission, (std::vector<int32_t>{5, 0}));
         }},
        {"skin index", [](UserData& d) { d.currentSkin = 40; },
         [](const UserData& d) { EXPECT_EQ(d.currentSkin, 0); }},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh default record for each case, so the flag checked below can be raised only by
        // the fields that this case wrote.
        UserData stored;
        c.write(stored);
        const UserData& loaded = Load(stored);
        c.check(loaded);
        // Read before any frame runs, because a frame would write the save and clear the flag.
        EXPECT_EQ(Profile::Instance()->_modifed, c.outOfRange);
    }
}

TEST_F(ProfileClampsTest, ASaveTheGameWroteLoadsUnchanged) {
    UserData stored;
    stored.nCoins = 123456;
    stored.level = 48;
    stored.numStatRolled = 12;
    stored.spinAbleTime = -1;
    stored.listDoingMission = {CurrentMissionInfo(2, TypeMission::CollectCards, 9)};
    const UserData& loaded = Load(stored);
    EXPECT_EQ(loaded, stored);
    // Equal records alone would not reveal a needless rewrite, so the flag is checked too.
    EXPECT_FALSE(Profile::Instance()->_modifed);
}

TEST_F(ProfileClampsTest, WhatTheGameWorksOutFromALoadedSaveStaysInRange) {
    UserData stored;
    stored.numStatRolled = 1073741824;
    stored.level = INT32_MAX;
    stored.nCoins = INT32_MAX;
    Load(stored);
    // The hero summon's price (2 x rolls + 1) and the next level no longer overflow.
    EXPECT_EQ(2 * Profile::CountStatRolled() + 1, 2 * ProfileClamps::kCountMax + 1);
    EXPECT_EQ(Profile::Level() + 1, ProfileClamps::kCountMax + 1);
    // A win's reward on top of the largest balance stops at the limit.
    EXPECT_EQ(Money::Add(Profile::CoinAmount(), 5000), Money::kLimit);
}

TEST(MoneyTest, SumsAndProductsSaturate) {
    struct Case {
        // The operands are 64-bit so that a sum such as INT32_MAX + INT32_MAX, 4294967294, exists
        // before it is cut to the limit.
        int64_t a, b;
        int32_t sum;
    };
    const Case sums[] = {{1, 2, 3},
                         {Money::kLimit, 1, Money::kLimit},
                         {INT32_MAX, INT32_MAX, Money::kLimit},
                         {-Money::kLimit, -1, -Money::kLimit},
                         {-30, 0, -30}};
    for (const Case& c : sums) EXPECT_EQ(Money::Add(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(Money::Sub(-Money::kLimit, INT32_MAX), -Money::kLimit);
    // Products are truncated toward zero: 112.5 gives 112, and -7.5 below gives -7, not -8.
    EXPECT_EQ(Money::Times(1.5, 75), 112);
    EXPECT_EQ(Money::Times(3, Money::kLimit), Money::kLimit);
    EXPECT_EQ(Money::Times(-2.5, 3), -7);
    // An infinite factor gives 0 rather than the limit.
    EXPECT_EQ(Money::Times(std::numeric_limits<double>::infinity(), 3), 0);
}

}  // namespace
}  // namespace Vexlore

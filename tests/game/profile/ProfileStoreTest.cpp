/*
 * Checks how the profile keeps its record in memory and when that record reaches save.dat. Setters
 * change the record and mark the profile as modified; the next frame, a pause or a quit then
 * writes the file once for all pending changes. The first use of Profile in a test loads the file
 * or makes a new record, so files, clock and settings must be prepared before it. Many tests run
 * one frame first to get a new profile's own save out of the way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/platform/Settings.h"
#include "game/core/EventManager.h"
#include "game/profile/Profile.h"
#include "game/profile/crypto/SaveCipher.h"
#include "tests/game/profile/ProfileFixture.h"

namespace Vexlore {
namespace {

using Testing::ProfileSandbox;

// Each handler logs a fixed event type, so seen holds both the number and the order of the
// deliveries.
class Counter : public Engine::Behaviour {
public:
    std::vector<EventType> seen;
    void OnCoins() { seen.push_back(EventType::CoinAmountChanged); }
    void OnGems() { seen.push_back(EventType::GemAmountChanged); }
    void OnSouls() { seen.push_back(EventType::SoulAmountChanged); }
    void OnHammers() { seen.push_back(EventType::HammerAmountChanged); }
};

class ProfileStoreTest : public Testing::ProfileTest {
protected:
    // Counts the writes that reach the point of replacing save.dat.
    void CountWrites() {
        // The hook leaves the error code unset, and the replacement still goes ahead: the test
        // that counts writes also reads the new values back from disk. The lambda uses the
        // fixture, so it must not run once the fixture is gone.
        SaveRecordFile::SetReplaceHook(
            [this](const std::string&, const std::string&, std::error_code&) { ++writes; });
    }
    int writes = 0;
};

TEST_F(ProfileStoreTest, LevelNeverGoesBelowOne) {
    // The last value is the smallest int, written as a subtraction because 2147483648 does not fit
    // in an int literal.
    for (int value : {0, -1, -2147483647 - 1}) {
        // Starting from 7 shows that the 1 comes from the limit and is not left over from an
        // earlier round.
        Profile::SetLevel(7);
        Profile::SetLevel(value);
        EXPECT_EQ(Profile::Level(), 1) << value;
        EXPECT_EQ(Profile::Record()->level, 1);
    }
    Profile::SetLevel(12);
    EXPECT_EQ(Profile::Level(), 12);
}

// Events are queued per change, while writing is a single flag that the frame checks. Three
// announced changes and one silent one therefore give three events but one write.
TEST_F(ProfileStoreTest, ChangesInOneFrameAnnounceEachButWriteOnce) {
    Profile::Instance();
    Frame();  // the new profile's own first save
    CountWrites();
    auto* counter = Engine::GameObject::Create("counter")->AddComponent<Counter>();
    EventManager::Subscribe(EventType::CoinAmountChanged, {counter, &Counter::OnCoins});
    EventManager::Subscribe(EventType::GemAmountChanged, {counter, &Counter::OnGems});
    EventManager::Subscribe(EventType::SoulAmountChanged, {counter, &Counter::OnSouls});
    EventManager::Subscribe(EventType::HammerAmountChanged, {counter, &Counter::OnHammers});

    Profile::SetCoinAmount(100);
    Profile::SetGemAmount(5);
    Profile::SetSoulAmount(7);
    Profile::SetCountKeyCollected(2);  // keys announce nothing
    EXPECT_EQ(writes, 0) << "nothing is written before the frame";
    EXPECT_EQ(EventManager::Instance()->PendingCount(), 3u);
    // Extra frames let the queued events arrive and show that later frames add no write of their
    // own.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(counter->seen,
              (std::vector<EventType>{EventType::CoinAmountChanged, EventType::GemAmountChanged,
                                      EventType::SoulAmountChanged}));

    Profile::SetHammerAmount(3);
    Frame();
    Frame();
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(counter->seen.back(), EventType::HammerAmountChanged);
    Frame();
    EXPECT_EQ(writes, 2) << "no change, no write";

    // Reading the file back shows that the single write carried all the changes, including the
    // keys that announced nothing.
    auto onDisk = SaveRecordFile::Read(SavePath(), SaveCipher::DefaultPassphrase);
    ASSERT_TRUE(onDisk.Ok()) << onDisk.Message();
    EXPECT_EQ(onDisk.Value().nCoins, 100);
    EXPECT_EQ(onDisk.Value().nGems, 5);
    EXPECT_EQ(onDisk.Value().nSouls, 7);
    EXPECT_EQ(onDisk.Value().nHammers, 3);
    EXPECT_EQ(onDisk.Value().countKeyCollected, 2);
}

TEST_F(ProfileStoreTest, AFileWrittenByOneRunIsReadByTheNext) {
    Profile::SetCoinAmount(1234);
    Profile::SetLevel(9);
    Profile::SetIsTutorialLevel2(true);
    Profile::CreateDataCard(CardType::Sword, true, 4);
    Profile::CreateDataTalent(CardHeroType::Hp, true, 3, "Vitality");
    Profile::AddDailyMissionDoing(1, TypeMission::KillSpiders, 4);
    Frame();
    // A copy, not a reference, because the restart below replaces the profile that owns the
    // record.
    const UserData written = *Profile::Record();
    const std::string firstFile = ProfileSandbox::ReadFile(SavePath());

    sandbox.Restart();
    ASSERT_NE(Profile::Record(), nullptr);
    EXPECT_EQ(*Profile::Record(), written);
    EXPECT_EQ(Profile::TakeDataCharacter(CardType::Sword), 4);

    // Saving the same record again gives another file: a fresh vector (the salt is the session's).
    Profile::RequestSave();
    Frame();
    const std::string secondFile = ProfileSandbox::ReadFile(SavePath());
    EXPECT_NE(secondFile, firstFile);
    // A difference somewhere in the file would not show which part changed; this slice ties it to
    // the vector.
    EXPECT_NE(secondFile.substr(44, 40), firstFile.substr(44, 40)) << "the vector differs";
    EXPECT_EQ(SaveRecordFile::Decode(secondFile, "Rovu5816").Value(), written);
}

TEST_F(ProfileStoreTest, ANewProfileHasTheNewProfileValues) {
    // The clock is fixed before the first Profile call, because creating the profile stamps
    // firstTime.
    ProfileTime::SetClock([] { return *ProfileTime::Make(2026, 12, 22, 22, 15, 0); });
    const UserData& d = *Profile::Record();
    EXPECT_EQ(d.level, 1);
    EXPECT_EQ(d.skins, std::vector<std::string>{"Boy"});
    EXPECT_EQ(d.currentSkin, 0);
    EXPECT_EQ(d.spinAbleTime, 1);
    EXPECT_EQ(d.LevelCardCollection, 1);
    EXPECT_EQ(d.listIndexDailyMission, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(d.firstTime, "12/22/2026 22:15:00");
    EXPECT_TRUE(d.firstAoa);
    EXPECT_TRUE(d.isFristOpenDailyCard);
    EXPECT_TRUE(Profile::Instance()->_modifed) << "a new profile asks to be saved";
    Frame();
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_FALSE(Profile::Instance()->_modifed);
}

// The file is written before the first Profile call so that loading finds it. Skin index 3 would
// point past the one restored skin, so it goes back to 0. The 50 coins show that the record was
// repaired, not replaced by a new one, and the modified flag lets the repair reach the file.
TEST_F(ProfileStoreTest, RepairsARecordWithoutSkinsOrWithLevelZero) {
    UserData old;
    old.skins.clear();
    old.currentSkin = 3;
    old.level = 0;
    old.nCoins = 50;
    ASSERT_TRUE(SaveRecordFile::Write(SavePath(), old, "Rovu5816").Ok());
    const UserData& d = *Profile::Record();
    EXPECT_EQ(d.skins, std::vector<std::string>{"Boy"});
    EXPECT_EQ(d.currentSkin, 0);
    EXPECT_EQ(d.level, 1);
    EXPECT_EQ(d.nCoins, 50);
    EXPECT_TRUE(Profile::Instance()->_modifed);
}

// Setting a value that is already stored leaves the modified flag alone. The opening frame
// matters, because a new profile starts with the flag set.
TEST_F(ProfileStoreTest, FirstAoaAndIsPlayedSaveOnlyAChange) {
    Profile::Instance();
    Frame();
    EXPECT_FALSE(Profile::Instance()->_modifed);
    Profile::SetFirstAoa(true);  // already true
    Profile::SetIsPlayed(false);
    EXPECT_FALSE(Profile::Instance()->_modifed);
    Profile::SetIsPlayed(true);
    EXPECT_TRUE(Profile::IsPlayed());
    EXPECT_TRUE(Profile::Instance()->_modifed);
}

// Checks the record's fields directly, since several setters and fields have different names, such
// as SetCheckTimeSpinWheel and spinAbleTime.
TEST_F(ProfileStoreTest, CountersAndFlagsReachTheirFields) {
    Profile::SetInterCount(3);
    Profile::SetStarAmount(30);
    Profile::SetCountStatRolled(4);
    Profile::SetRewardIndex(2);
    Profile::SetIndexDailyReward(5);
    Profile::SetMaxIndexDailyReward(6);
    // Unlike the level, this counter has no lower limit, so a negative value is stored as given.
    Profile::SetCheckTimeSpinWheel(-2);
    Profile::SetLevelCardCollection(3);
    Profile::SetAmountCardLevelCollection(40);
    Profile::SetPlayCount(8);
    Profile::SetIsTutorialRotateCamera(true);
    Profile::SetIsBuyDailyCardRare(true);
    Profile::SetIsFristOpenDailyCardTalent(false);
    Profile::SetDailySummonCard(CardType::Sword);
    Profile::SetDailyCardRarityTanlent(CardRarity::Epic);
    Profile::SetListIndexDailyMission({2, 5});
    const UserData& d = *Profile::Record();
    EXPECT_EQ(d.interCount, 3);
    EXPECT_EQ(d.starAmount, 30);
    EXPECT_EQ(d.numStatRolled, 4);
    EXPECT_EQ(d.indexReward, 2);
    EXPECT_EQ(d.indexDailyReward, 5);
    EXPECT_EQ(d.maxIndexDailyReward, 6);
    EXPECT_EQ(d.spinAbleTime, -2);
    EXPECT_EQ(d.LevelCardCollection, 3);
    EXPECT_EQ(d.amountCardLevelCollection, 40);
    EXPECT_EQ(d.playCount, 8);
    EXPECT_TRUE(d.isTutorialRotateCamera);
    EXPECT_TRUE(d.isBuyDailyCardRare);
    EXPECT_FALSE(d.isFristOpenDailyCardTalent);
    // Enums are kept in the record as plain ints and turned back by the getter.
    EXPECT_EQ(d._dailySummonCard, static_cast<int>(CardType::Sword));
    EXPECT_EQ(Profile::DailySummonCard(), CardType::Sword);
    EXPECT_EQ(d._dailyCardRarityTanlent, static_cast<int>(CardRarity::Epic));
    EXPECT_EQ(Profile::ListIndexDailyMission(), (std::vector<int32_t>{2, 5}));
}

// No frame runs after either change, so only the pause and the quit can have written them.
TEST_F(ProfileStoreTest, APendingChangeIsWrittenWhenTheAppPausesOrQuits) {
    Profile::Instance();
    Frame();
    auto gemsOnDisk = [this] { return SaveRecordFile::Read(SavePath(), "Rovu5816").Value().nGems; };
    Profile::SetGemAmount(77);
    Engine::World::Current().SetPaused(true);
    EXPECT_EQ(gemsOnDisk(), 77);
    // Unpaused again so that 78 reaches the file through the quit and not through another pause.
    Engine::World::Current().SetPaused(false);
    Profile::SetGemAmount(78);
    Engine::World::Current().Quit();
    EXPECT_EQ(gemsOnDisk(), 78);
}

TEST_F(ProfileStoreTest, AGoneProfileAnswersDefaultsAndChangesNothing) {
    Profile::SetCoinAmount(10);
    Profile::CreateDataCard(CardType::Dino, true, 5);
    // The frame after this call lets the destruction take effect before the checks.
    Engine::Destroy(Profile::Instance()->gameObject());
    Frame();
    Engine::LogCapture quiet;
    EXPECT_EQ(Profile::Record(), nullptr);
    // The 10 coins and the Dino level 5 set above must not show through. Most getters fall back to
    // 0 or empty, but levels and the spin counter fall back to 1.
    EXPECT_EQ(Profile::CoinAmount(), 0);
    EXPECT_EQ(Profile::Level(), 1);
    EXPECT_EQ(Profile::CheckTimeSpinWheel(), 1);
    EXPECT_EQ(Profile::TakeDataCharacter(CardType::Dino), 1);
    EXPECT_TRUE(Profile::ListCardInfo().empty());
    Profile::SetLevel(5);  // must not crash
    EXPECT_EQ(Profile::Level(), 1);
}

// A file opens only with the passphrase it was written with; any other gives an error. Changing
// the setting therefore makes existing saves unreadable.
TEST_F(ProfileStoreTest, ThePassPhraseComesFromTheSetting) {
    Engine::Settings::Mutable().savePassphrase = "Abcd1234";
    Profile::SetCoinAmount(9);
    Frame();
    EXPECT_FALSE(SaveRecordFile::Read(SavePath(), "Rovu5816").Ok());
    EXPECT_EQ(SaveRecordFile::Read(SavePath(), "Abcd1234").Value().nCoins, 9);
}

}  // namespace
}  // namespace Vexlore

/*
 * Checks the lists a profile keeps of cards, copies, talents, loadout slots and missions, through
 * the static calls that read and change them. Each test starts from a new profile whose first save
 * is already written, so a raised _modifed flag can be traced to the calls under test. Many cases
 * pin down what happens when a record is absent or exists twice, since the calls differ on whether
 * they add, ignore or still ask for a save. The talent tests also cover the map from names to
 * records, which has to follow changes in the list behind it, and the later ones bring in the
 * catalogues that supply kinds and default values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/data/DataContainer.h"
#include "game/data/DataHero.h"
#include "game/profile/Profile.h"
#include "tests/game/profile/ProfileFixture.h"

namespace Vexlore {
namespace {

class ProfileInventoryTest : public Testing::ProfileTest {
protected:
    void SetUp() override {
        // Creating the profile asks for a save, and the frame after it writes that save and lowers
        // the flag. Without both steps SaveRequested() would be true before a test had done
        // anything.
        Profile::Instance();
        Frame();  // the new profile's own save; later tests look at fresh requests
    }
    bool SaveRequested() const { return Profile::Instance()->_modifed; }
    // Lowers the flag without writing a file, so the next SaveRequested() reports just the calls
    // made after this one.
    void ClearRequest() { Profile::Instance()->_modifed = false; }
};

TEST_F(ProfileInventoryTest, CardRecords) {
    EXPECT_EQ(Profile::TakeDataCharacter(CardType::Sword), 1) << "no record: level 1";
    // The outputs start at values the call must overwrite, so an untouched argument would be
    // noticed.
    bool unlock = true;
    int level = 0;
    Profile::TakeDataCharacter(CardType::Sword, unlock, level);
    EXPECT_FALSE(unlock);
    EXPECT_EQ(level, 1);
    bool isCheck = true;
    EXPECT_FALSE(Profile::CheckDataCardIsUnlock(CardType::Sword, isCheck));
    EXPECT_FALSE(isCheck);

    // SaveDataCard updates an existing record and does not add one. CreateDataCard is the
    // opposite: it adds a record and leaves an existing one alone, so the later attempt with level
    // 9 neither changes the list nor asks for a save.
    Profile::SaveDataCard(CardType::Sword, true, 3);
    EXPECT_TRUE(Profile::ListCardInfo().empty()) << "no record, nothing to change";
    EXPECT_FALSE(SaveRequested());

    Profile::CreateDataCard(CardType::Sword, false, 0);
    EXPECT_TRUE(SaveRequested());
    EXPECT_EQ(Profile::TakeDataCharacter(CardType::Sword), 0) << "a stored level 0 is not replaced by 1";
    ClearRequest();
    Profile::CreateDataCard(CardType::Sword, true, 9);
    EXPECT_FALSE(SaveRequested());
    ASSERT_EQ(Profile::ListCardInfo().size(), 1u);

    Profile::SaveDataCard(CardType::Sword, true, 6);
    EXPECT_TRUE(SaveRequested());
    Profile::TakeDataCharacter(CardType::Sword, unlock, level);
    EXPECT_TRUE(unlock);
    EXPECT_EQ(level, 6);
    EXPECT_TRUE(Profile::CheckDataCardIsUnlock(CardType::Sword, isCheck));
    EXPECT_TRUE(isCheck);
    EXPECT_EQ(Profile::ListCardInfo()[0].idCard, 0);
}

TEST_F(ProfileInventoryTest, CopiesAddAndMayGoNegative) {
    EXPECT_EQ(Profile::GetCardCount(CardType::Dino), 0);
    Profile::SetCardCount(CardType::Dino, 5, true);
    Profile::SetCardCount(CardType::Dino, -3, false);
    EXPECT_EQ(Profile::GetCardCount(CardType::Dino), 2);
    // A type without a record counts from 0, so taking 3 copies stores a record of -3.
    Profile::SetCardCount(CardType::Bee, -3, false);
    EXPECT_EQ(Profile::GetCardCount(CardType::Bee), -3);
    ASSERT_EQ(Profile::ListCardInfoCurrentCards().size(), 2u);
    EXPECT_TRUE(SaveRequested());

    // Dino holds 2 here, so the sum would be 2147483649. The count stops at the largest 32-bit
    // value instead of wrapping to a negative one.
    Profile::SetCardCount(CardType::Dino, 2147483647, false);
    EXPECT_EQ(Profile::GetCardCount(CardType::Dino), 2147483647) << "stays a 32-bit number";
}

TEST_F(ProfileInventoryTest, TalentRecordsByName) {
    EXPECT_EQ(Profile::GetCardStatCount("Blade"), 0);
    EXPECT_EQ(Profile::GetLevelStat("Blade"), 0);
    EXPECT_FALSE(Profile::GetUnLockStat("Blade"));

    // The number passed is the copies owned; the level of a new talent starts at 0.
    Profile::CreateDataTalent(CardHeroType::Attack, false, 2, "Blade");
    EXPECT_EQ(Profile::GetCardStatCount("Blade"), 2);
    EXPECT_EQ(Profile::GetLevelStat("Blade"), 0);
    ClearRequest();
    // The name alone decides whether the talent exists, so the other kind, lock state and count
    // are ignored. Unlike CreateDataCard, this call still asks for a save.
    Profile::CreateDataTalent(CardHeroType::Hp, true, 9, "Blade");
    EXPECT_TRUE(SaveRequested()) << "asks for a save even when nothing changed";
    ASSERT_EQ(Profile::_statCardList().size(), 1u);
    EXPECT_EQ(Profile::_statCardList()[0], CardHeroInfo(CardHeroType::Attack, false, 0, 2, "Blade"));

    // SetLevelStat takes no level: each call raises the stored one by one and unlocks the talent,
    // so two calls give level 2.
    Profile::SetLevelStat("Blade");
    Profile::SetLevelStat("Blade");
    EXPECT_EQ(Profile::GetLevelStat("Blade"), 2);
    EXPECT_TRUE(Profile::GetUnLockStat("Blade"));
}

TEST_F(ProfileInventoryTest, TheNameMapFollowsTheListAsItGrows) {
    Profile::CreateDataTalent(CardHeroType::Attack, false, 0, "T0");
    // The map holds pointers into the talent list. Growing the vector moves its elements, so the
    // map has to be rebuilt after appends, and it is fetched again below before its entries are
    // used.
    const auto& early = Profile::StatCardDict();
    EXPECT_EQ(early.size(), 1u);
    // Enough appends to move the list's storage several times.
    for (int i = 1; i < 40; ++i)
        Profile::CreateDataTalent(CardHeroType::Hp, false, i, "T" + std::to_string(i));
    EXPECT_EQ(Profile::GetCardStatCount("T0"), 0);
    EXPECT_EQ(Profile::GetCardStatCount("T39"), 39);
    const auto& map = Profile::StatCardDict();
    ASSERT_EQ(map.size(), 40u);
    EXPECT_EQ(map.at("T17")->currentOwn, 17);
    // Compares addresses, not contents: a pointer into the old storage, or to a copy with equal
    // values, would fail here.
    EXPECT_EQ(map.at("T17"), &Profile::_statCardList()[17]);

    // A list replaced from outside is noticed too.
    Profile::Record()->statCard = {CardHeroInfo(CardHeroType::Hp, true, 4, 1, "Solo")};
    // No call to UpdateStatCardDict comes before this, so the lookup itself has to notice that the
    // list was replaced.
    EXPECT_EQ(Profile::GetLevelStat("Solo"), 4);
    EXPECT_EQ(Profile::GetLevelStat("T17"), 0);
}

TEST_F(ProfileInventoryTest, DuplicateTalentNamesKeepTheFirstRecord) {
    Profile::Record()->statCard = {CardHeroInfo(CardHeroType::Attack, true, 3, 1, "Twin"),
                                   CardHeroInfo(CardHeroType::Hp, true, 8, 5, "Twin")};
    // The capture has to exist before the map is rebuilt, because the rebuild is what logs the
    // duplicate.
    Engine::LogCapture log;
    Profile::UpdateStatCardDict();
    EXPECT_TRUE(log.Contains("Two talent records are named \"Twin\""));
    EXPECT_EQ(Profile::GetLevelStat("Twin"), 3);
    // The change goes through the map and so reaches the first "Twin", taking it from 3 to 4. The
    // second stays at 8.
    Profile::SetLevelStat("Twin");
    EXPECT_EQ(Profile::_statCardList()[0].currentLevel, 4);
    EXPECT_EQ(Profile::_statCardList()[1].currentLevel, 8);
}

TEST_F(ProfileInventoryTest, LevellingATalentWithoutARecordTakesItsKindFromTheCatalogue) {
    auto hero = std::make_shared<DataHero>();
    CardHeroConfig row;
    row.cardType = CardHeroType::CritDmg;
    row.nameCard = "Fury";
    hero->listCardHeroConfig = {row};
    DataContainer::Instance()->listData = {hero};

    // There is no record to level, so the name is looked up in the catalogue. The new record takes
    // its kind from there and starts unlocked at level 1 with no copies.
    Profile::SetLevelStat("Fury");
    ASSERT_EQ(Profile::_statCardList().size(), 1u);
    EXPECT_EQ(Profile::_statCardList()[0], CardHeroInfo(CardHeroType::CritDmg, true, 1, 0, "Fury"));

    ClearRequest();
    Engine::LogCapture log;
    // A name found in neither place adds nothing and asks for no save; the log is the one sign of
    // it.
    Profile::SetLevelStat("Nobody");
    EXPECT_EQ(Profile::_statCardList().size(), 1u);
    EXPECT_FALSE(SaveRequested());
    EXPECT_TRUE(log.Contains("No talent named \"Nobody\""));
}

TEST_F(ProfileInventoryTest, HeroStatsReadTheProfilesTalents) {
    DataHero hero;
    CardHeroConfig a, b;
    a.nameCard = "A";
    a.baseStat = 5;
    a.bonusStatPerLv = 1;
    b.nameCard = "B";
    b.baseStat = 3;
    b.bonusStatPerLv = 2;
    hero.listCardHeroConfig = {a, b};
    Profile::Record()->statCard = {CardHeroInfo(CardHeroType::Attack, true, 3, 0, "A"),
                                   CardHeroInfo(CardHeroType::Attack, true, 1, 0, "B")};
    // A talent counts as its base plus the bonus for each level above the first. A at level 3
    // gives 5 + 2 x 1 = 7 and B at level 1 gives 3, together 10. The second argument adds levels
    // to each: with 1 they give 8 and 5, together 13.
    EXPECT_FLOAT_EQ(hero.GetStatBuff(CardHeroType::Attack, 0), 10);
    EXPECT_FLOAT_EQ(hero.GetStatBuff(CardHeroType::Attack, 1), 13);
    Profile::Record()->statCard[1].isUnlock = false;
    EXPECT_FLOAT_EQ(hero.GetStatBuff(CardHeroType::Attack, 0), 7) << "a locked talent adds nothing";
    // Neither talent is of the Hp kind, so the result is the hero's own base value.
    EXPECT_FLOAT_EQ(hero.GetStats(CardHeroType::Hp), hero.baseStat.hp);
}

TEST_F(ProfileInventoryTest, Loadout) {
    EXPECT_TRUE(Profile::TakeListSelectedCard().empty());
    EXPECT_FALSE(Profile::HasSelectedCard(2));
    // An empty slot reads as Plus_1, the same answer as a slot that holds that card.
    // HasSelectedCard is what tells the two apart.
    EXPECT_EQ(Profile::TakeInformationSelectedCard(2), CardType::Plus_1);

    Profile::SaveInformationSelectedCard(2, CardType::Dragon);
    Profile::SaveInformationSelectedCard(0, CardType::Bee);
    // Slot 2 already has a record, so its card is replaced in place. The list therefore keeps the
    // order in which slots were first saved, 2 and then 0, not the order of their numbers.
    Profile::SaveInformationSelectedCard(2, CardType::Golem);
    Profile::AddCardSelected(2, CardType::Fox);  // a second record of slot 2 is shadowed by the first
    const auto slots = Profile::TakeListSelectedCard();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0], SelectedCardInfo(2, CardType::Golem));
    EXPECT_EQ(slots[1], SelectedCardInfo(0, CardType::Bee));
    EXPECT_EQ(Profile::TakeInformationSelectedCard(2), CardType::Golem);
    EXPECT_TRUE(Profile::HasSelectedCard(0));
    EXPECT_TRUE(SaveRequested());
}

TEST_F(ProfileInventoryTest, DailyMissions) {
    Profile::AddDailyMissionDoing(0, TypeMission::WinBattles, 0);
    Profile::AddDailyMissionDoing(1, TypeMission::KillSpiders, 2);
    Profile::AddDailyMissionDoing(2, TypeMission::WinBattles, 7);
    Profile::SaveDailyMissionDoing(TypeMission::WinBattles, 3);
    // This is a copy. It serves below to show that a call changed nothing, and has to be fetched
    // again after a removal.
    auto doing = Profile::TakeListMissionDoing();
    ASSERT_EQ(doing.size(), 3u);
    EXPECT_EQ(doing[0].currentProgress, 3) << "the first record of the type";
    EXPECT_EQ(doing[2].currentProgress, 7);

    ClearRequest();
    Profile::SaveDailyMissionDoing(TypeMission::LoseBattles, 9);
    EXPECT_FALSE(SaveRequested()) << "not in progress: nothing to store";
    EXPECT_EQ(Profile::TakeListMissionDoing(), doing);

    // Takes out just the first record of the type. Of the three, KillSpiders and the second
    // WinBattles remain.
    Profile::RemoveDailyMissionDoing(TypeMission::WinBattles);
    Profile::AddDailyMissionFinished(TypeMission::WinBattles);
    doing = Profile::TakeListMissionDoing();
    ASSERT_EQ(doing.size(), 2u);
    EXPECT_EQ(doing[0].typeMission, TypeMission::KillSpiders);
    EXPECT_EQ(Profile::TakeListMissionFinish(), std::vector<TypeMission>{TypeMission::WinBattles});
    ClearRequest();
    Profile::RemoveDailyMissionDoing(TypeMission::CollectCards);  // none: nothing removed
    // Removing a type that is not there leaves the list alone but still asks for a save, unlike
    // SaveDailyMissionDoing above.
    EXPECT_EQ(Profile::TakeListMissionDoing().size(), 2u);
    EXPECT_TRUE(SaveRequested());

    Profile::ClearListMission();
    EXPECT_TRUE(Profile::TakeListMissionDoing().empty());
    EXPECT_TRUE(Profile::TakeListMissionFinish().empty());
}

TEST_F(ProfileInventoryTest, RecordsFollowTheCataloguesAndAppendWhatTheyAddLater) {
    std::vector<CardData> cards(3);
    cards[0].cardType = CardType::Plus_1;
    cards[0].defaultUnlock = true;
    cards[1].cardType = CardType::Sword;
    cards[2].cardType = CardType::Dino;
    Profile::CreateDataCard(CardType::Sword, true, 7);  // an earlier record stays as it is
    // Sword has a record already and is skipped, keeping its level 7 and first place. The other
    // two are appended in catalogue order at level 1, with the lock state taken from
    // defaultUnlock.
    Profile::CreateDataCardsFromCatalogue(cards);
    const auto& list = Profile::ListCardInfo();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], CardInformation(CardType::Sword, true, 7));
    EXPECT_EQ(list[1], CardInformation(CardType::Plus_1, true, 1));
    EXPECT_EQ(list[2], CardInformation(CardType::Dino, false, 1));

    std::vector<CardHeroConfig> talents(2);
    talents[0].nameCard = "A";
    talents[1].nameCard = "B";
    talents[1].cardType = CardHeroType::AtkSpeed;
    Profile::CreateDataTalentsFromCatalogue(talents);
    talents.emplace_back();
    talents[2].nameCard = "C";
    // The second pass sees A and B again and appends C alone, so running it on a longer catalogue
    // does not duplicate records.
    Profile::CreateDataTalentsFromCatalogue(talents);
    const auto& stat = Profile::_statCardList();
    ASSERT_EQ(stat.size(), 3u);
    // A talent made from the catalogue starts locked at level 0, while a card starts at level 1.
    EXPECT_EQ(stat[1], CardHeroInfo(CardHeroType::AtkSpeed, false, 0, 0, "B"));
    EXPECT_EQ(stat[2].cardName, "C");
}

}  // namespace
}  // namespace Vexlore

/*
 * Checks that a UserData record survives the trip between memory and JSON text. FromJson returns a
 * result that holds either the record or an error code with a message, so the tests assert Ok()
 * before they use Value(). Two saved files, a new profile and one from mid-game, serve as
 * references. The later tests feed in hand-written JSON with missing keys, unknown keys, wrong
 * types and broken syntax, and the last one covers the creation time that CreateNew puts into a
 * new record.
 */
#include <gtest/gtest.h>

#include "game/profile/record/UserData.h"
#include "tests/game/profile/SaveTestData.h"

namespace Vexlore {
namespace {

using Testing::ReadSaveData;

TEST(UserData, RewritesTheReferenceRecordsByteForByte) {
    for (const char* name : {"profile_new.json", "profile_midgame.json"}) {
        SCOPED_TRACE(name);
        const std::string json = ReadSaveData(name);
        auto data = UserData::FromJson(json);
        ASSERT_TRUE(data.Ok()) << data.Message();
        // Comparing whole texts also catches changes in whitespace, key order and number format,
        // which a comparison of parsed values would let through.
        EXPECT_EQ(data.Value().ToJson(), json);
    }
}

TEST(UserData, ANewProfileIsTheReferenceNewProfile) {
    // Field order, key names and every new-profile value at once.
    UserData fresh;
    fresh.firstTime = "12/22/2026 21:48:32";
    EXPECT_EQ(fresh.ToJson(), ReadSaveData("profile_new.json"));
}

TEST(UserData, ReadsEveryKindOfField) {
    auto read = UserData::FromJson(ReadSaveData("profile_midgame.json"));
    ASSERT_TRUE(read.Ok()) << read.Message();
    const UserData& d = read.Value();
    EXPECT_EQ(d.nCoins, 12345);
    EXPECT_EQ(d.level, 17);
    EXPECT_EQ(d.spinAbleTime, -1);
    EXPECT_TRUE(d.isPlayed);
    EXPECT_FALSE(d.firstAoa);
    EXPECT_EQ(d.firstTime, "12/22/2026 21:48:32");
    // Sizes are asserted before elements are read: indexing past the end of a vector is undefined
    // behaviour, and a failed ASSERT leaves the test first.
    ASSERT_EQ(d.cardData.size(), 3u);
    EXPECT_EQ(d.cardData[1], CardInformation(CardType::Sword, true, 7));
    EXPECT_EQ(d.cardData[2].cardType, CardType::Spider2099);
    ASSERT_EQ(d.statCard.size(), 1u);
    EXPECT_EQ(d.statCard[0], CardHeroInfo(CardHeroType::Attack, true, 2, 1, "Sharp Blade"));
    ASSERT_EQ(d.listDoingMission.size(), 1u);
    EXPECT_EQ(d.listDoingMission[0], CurrentMissionInfo(0, TypeMission::KillSpiders, 2));
    // The parentheses keep the commas inside the braces from being read as separators between
    // macro arguments.
    EXPECT_EQ(d.listIndexDailyMission, (std::vector<int32_t>{1, 3, 5}));
    ASSERT_EQ(d.listCardSelected.size(), 2u);
    EXPECT_EQ(d.listCardSelected[1], SelectedCardInfo(1, CardType::Sword));
    ASSERT_EQ(d.listCardInfoCurrentCards.size(), 1u);
    EXPECT_EQ(d.listCardInfoCurrentCards[0], CardInfoCurrentCard(CardType::Sword, 4));
}

TEST(UserData, WritesWhatItReads) {
    UserData d = UserData::CreateNew(0);
    d.nCoins = INT32_MAX;
    d.nGems = INT32_MIN;
    // Quote, backslash and tab have to be escaped in JSON, and é takes more than one byte in
    // UTF-8, so a writer that copies strings raw fails here.
    d.logoutTime = "quote \" backslash \\ tab \t é";
    d.skins = {"Boy", "Girl"};
    d.listDailyMissionFinished = {TypeMission::LoseBattles, TypeMission::WinBattles};
    d.statCard.emplace_back(CardHeroType::AtkSpeed, 3, 9, "Swift \"Boots\"");
    d.cardData.emplace_back(CardType::KnightHorse, false, 0);
    d.listCardInfoCurrentCards.emplace_back(CardType::Plus_6_M, -2);
    auto back = UserData::FromJson(d.ToJson());
    ASSERT_TRUE(back.Ok()) << back.Message();
    EXPECT_EQ(back.Value(), d);
}

TEST(UserData, MissingKeysTakeTheirNewProfileValues) {
    auto empty = UserData::FromJson("{}");
    ASSERT_TRUE(empty.Ok());
    EXPECT_EQ(empty.Value(), UserData{});

    auto some = UserData::FromJson(
        R"({"nCoins":5,"cardData":[{"cardType":3}],"statCard":[{"cardName":"Iron Skin"}]})");
    ASSERT_TRUE(some.Ok()) << some.Message();
    const UserData& d = some.Value();
    EXPECT_EQ(d.nCoins, 5);
    EXPECT_EQ(d.level, 1);
    EXPECT_EQ(d.spinAbleTime, 1);
    EXPECT_EQ(d.LevelCardCollection, 1);
    EXPECT_EQ(d.skins, std::vector<std::string>{"Boy"});
    EXPECT_EQ(d.listIndexDailyMission, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(d.isFristOpenDailyCardTalent);
    ASSERT_EQ(d.cardData.size(), 1u);
    // Defaults apply inside list elements too: {"cardType":3} alone reads as a Sword card with
    // false and 0 for the rest.
    EXPECT_EQ(d.cardData[0], CardInformation(CardType::Sword, false, 0));
    ASSERT_EQ(d.statCard.size(), 1u);
    EXPECT_EQ(d.statCard[0], CardHeroInfo(CardHeroType::Attack, false, 0, 0, "Iron Skin"));
}

TEST(UserData, UnknownKeysAreIgnored) {
    auto r = UserData::FromJson(
        R"({"zzz":{"a":[1,2]},"nCoins":3,"cardData":[{"extra":null,"cardType":2,"isUnlock":true}],"skins":["A"]})");
    ASSERT_TRUE(r.Ok()) << r.Message();
    EXPECT_EQ(r.Value().nCoins, 3);
    EXPECT_EQ(r.Value().cardData, std::vector<CardInformation>{CardInformation(CardType::Shield, true, 0)});
    // Unknown keys are dropped on reading, so writing the record back loses them, both at the top
    // level and inside list elements.
    EXPECT_EQ(r.Value().ToJson().find("zzz"), std::string::npos);
    EXPECT_EQ(r.Value().ToJson().find("extra"), std::string::npos);
}

TEST(UserData, AValueOfTheWrongTypeMakesTheRecordUnreadable) {
    struct Case {
        const char* json;
        const char* path;  // named in the message
    };
    // Numbers are held strictly to 32-bit integers: 2.0 is refused although it is whole, and
    // 2147483648 is INT32_MAX + 1. The paths show how deep the message points, down to an element
    // index and the key inside it.
    const std::vector<Case> cases = {
        {R"({"nCoins":"5"})", "nCoins"},
        {R"({"nCoins":1.5})", "nCoins"},
        {R"({"nCoins":2.0})", "nCoins"},
        {R"({"nCoins":2147483648})", "nCoins"},
        {R"({"nCoins":-2147483649})", "nCoins"},
        {R"({"level":true})", "level"},
        {R"({"firstPlay":1})", "firstPlay"},
        {R"({"firstTime":null})", "firstTime"},
        {R"({"firstTime":12})", "firstTime"},
        {R"({"skins":"Boy"})", "skins"},
        {R"({"skins":["Boy",1]})", "skins[1]"},
        {R"({"cardData":{}})", "cardData"},
        {R"({"cardData":[5]})", "cardData[0]"},
        {R"({"cardData":[{"cardType":"Sword"}]})", "cardData[0].cardType"},
        {R"({"statCard":[{"cardName":3}]})", "statCard[0].cardName"},
        {R"({"listDoingMission":[{"typeMission":[]}]})", "listDoingMission[0].typeMission"},
        {R"({"listDailyMissionFinished":[false]})", "listDailyMissionFinished[0]"},
        {R"({"listIndexDailyMission":[0,"1"]})", "listIndexDailyMission[1]"},
        {R"({"listCardSelected":[{"idSlot":0.5}]})", "listCardSelected[0].idSlot"},
        {R"({"listCardInfoCurrentCards":[{"currentCardOwn":false}]})",
         "listCardInfoCurrentCards[0].currentCardOwn"},
        {R"({"interCount":null})", "interCount"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto r = UserData::FromJson(c.json);
        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(r.Error(), SaveError::WrongType);
        // rfind with start position 0 can match only at the very beginning, so this is a
        // starts-with test. The colon matters: without it, the path skins would also accept a
        // message about skins[1].
        EXPECT_EQ(r.Message().rfind(std::string(c.path) + ":", 0), 0u) << r.Message();
    }
    // The 32-bit edges themselves are fine.
    auto edges = UserData::FromJson(R"({"nCoins":2147483647,"nGems":-2147483648})");
    ASSERT_TRUE(edges.Ok()) << edges.Message();
    EXPECT_EQ(edges.Value().nCoins, INT32_MAX);
    EXPECT_EQ(edges.Value().nGems, INT32_MIN);
}

TEST(UserData, TextThatIsNotAJsonObjectIsUnreadable) {
    // Some of these are valid JSON, such as [] and 5, but the top level has to be an object. The
    // last text holds the byte 0xFF, which cannot occur in UTF-8. All give BadJson, whereas a
    // wrong type inside an object gives WrongType.
    for (const char* text : {"", "null", "[]", "5", "\"x\"", "{", R"({"nCoins":1}x)", R"({"nCoins":1,})",
                             "{\"firstTime\":\"\xff\"}"}) {
        auto r = UserData::FromJson(text);
        EXPECT_FALSE(r.Ok()) << text;
        EXPECT_EQ(r.Error(), SaveError::BadJson) << text;
    }
}

TEST(UserData, ANewProfileCarriesItsCreationTime) {
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so 11 is December.
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 22;
    when.tm_hour = 21;
    when.tm_min = 48;
    when.tm_sec = 32;
    // -1 lets mktime work out whether daylight saving applies; the 0 left by the initialiser would
    // claim that it does not.
    when.tm_isdst = -1;
    // mktime reads the fields as local time, so the text below matches in any time zone only if
    // FormatInvariantTime formats in local time too.
    const std::time_t t = std::mktime(&when);
    EXPECT_EQ(UserData::FormatInvariantTime(t), "12/22/2026 21:48:32");
    const UserData d = UserData::CreateNew(t);
    EXPECT_EQ(d.firstTime, "12/22/2026 21:48:32");
    EXPECT_EQ(d.ToJson(), ReadSaveData("profile_new.json"));
}

}  // namespace
}  // namespace Vexlore

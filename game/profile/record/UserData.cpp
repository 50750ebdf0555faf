/*
 * Turns the whole profile into JSON text and back. ToJson writes each field under its own key and
 * hands nested records to their Write methods; FromJson starts from a default profile and lets a
 * RecordReader overwrite the fields whose keys are present. The two key lists must stay in step: a
 * key on one side only is either never read back or never saved. Parse errors, wrong types and
 * exceptions all come back from FromJson as a failed result.
 */
#include "game/profile/record/UserData.h"

#include <nlohmann/json.hpp>

#include "game/profile/record/RecordReader.h"

namespace Vexlore {
namespace {

// Builds a JSON array by calling Write on each item; T needs `void Write(nlohmann::ordered_json&)
// const`.
template <class T>
nlohmann::ordered_json Records(const std::vector<T>& list) {
    // Created as an array explicitly, so that an empty list is written as [] and not as null,
    // which RecordReader would refuse as not a list.
    auto array = nlohmann::ordered_json::array();
    for (const auto& item : list) {
        // Starting as an object gives RecordReader the type it expects even if an item wrote no
        // keys.
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        item.Write(object);
        array.push_back(std::move(object));
    }
    return array;
}

// The counterpart of RecordReader::EnumList: each enumerator becomes its integer value, in list
// order.
template <class E>
nlohmann::ordered_json EnumValues(const std::vector<E>& list) {
    auto array = nlohmann::ordered_json::array();
    for (E e : list) array.push_back(static_cast<int32_t>(e));
    return array;
}

}  // namespace

UserData UserData::CreateNew(std::time_t now) {
    UserData data;
    // The only field that differs from the initialisers; the other times stay empty.
    data.firstTime = FormatInvariantTime(now);
    return data;
}

std::string UserData::FormatInvariantTime(std::time_t time) {
    std::tm local{};
    // The reentrant form fills a caller-owned struct, so concurrent calls do not share a static
    // buffer.
    localtime_r(&time, &local);
    char text[32];
    // These conversions are purely numeric and zero-padded, so the locale does not affect them.
    // With a four-digit year the text is 19 characters, well inside the buffer.
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

std::string UserData::ToJson() const {
    // The ordered type keeps keys in insertion order, whereas plain nlohmann::json sorts them. The
    // order of the assignments below is therefore the order in the file.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["nCoins"] = nCoins;
    j["nGems"] = nGems;
    j["nSouls"] = nSouls;
    j["nHammers"] = nHammers;
    j["level"] = level;
    j["playCount"] = playCount;
    j["firstTime"] = firstTime;
    j["firstOpenTime"] = firstOpenTime;
    j["firstPlay"] = firstPlay;
    j["isPlayed"] = isPlayed;
    // Lists of strings and of integers convert directly; lists of records or enumerators need the
    // helpers above.
    j["skins"] = skins;
    j["currentSkin"] = currentSkin;
    j["isTutorialLevel2"] = isTutorialLevel2;
    j["isTutorialDailyMission"] = isTutorialDailyMission;
    j["isTutorialSelectCard"] = isTutorialSelectCard;
    j["cardData"] = Records(cardData);
    j["statCard"] = Records(statCard);
    j["numStatRolled"] = numStatRolled;
    j["countKeyCollected"] = countKeyCollected;
    j["indexReward"] = indexReward;
    j["timeFirstLogin"] = timeFirstLogin;
    j["timeTodayLogin"] = timeTodayLogin;
    j["indexDailyReward"] = indexDailyReward;
    j["maxIndexDailyReward"] = maxIndexDailyReward;
    j["logoutTime"] = logoutTime;
    j["spinAbleTime"] = spinAbleTime;
    j["progressBigReward"] = progressBigReward;
    j["listDailyMissionFinished"] = EnumValues(listDailyMissionFinished);
    j["listDoingMission"] = Records(listDoingMission);
    j["listIndexDailyMission"] = listIndexDailyMission;
    j["listCardSelected"] = Records(listCardSelected);
    j["starAmount"] = starAmount;
    j["firstAoa"] = firstAoa;
    j["LevelCardInfo"] = LevelCardInfo;
    j["LevelCardCollection"] = LevelCardCollection;
    j["amountCardLevelCollection"] = amountCardLevelCollection;
    j["isTutorialUpgradeHero"] = isTutorialUpgradeHero;
    j["isTutorialUpgradeCard"] = isTutorialUpgradeCard;
    j["isTutorialRotateCamera"] = isTutorialRotateCamera;
    j["isBuyDailyCard"] = isBuyDailyCard;
    j["isBuyDailyCardRare"] = isBuyDailyCardRare;
    j["isBuyDailyCardTalent"] = isBuyDailyCardTalent;
    j["isFristOpenDailyCard"] = isFristOpenDailyCard;
    j["isFristOpenDailyCardRare"] = isFristOpenDailyCardRare;
    j["isFristOpenDailyCardTalent"] = isFristOpenDailyCardTalent;
    // Keys are matched by exact spelling. Renaming one, even to tidy it, makes the value in
    // existing saves an unknown key, and the field falls back to its default on the next load.
    j["_dailySummonCard"] = _dailySummonCard;
    j["_dailyRareCard"] = _dailyRareCard;
    j["_dailyCardRarityTanlent"] = _dailyCardRarityTanlent;
    j["interCount"] = interCount;
    j["listCardInfoCurrentCards"] = Records(listCardInfoCurrentCards);
    // A text that is not UTF-8 (a talent name from a bad catalogue) is written with replacement
    // characters rather than failing the save.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The record is filled in a local and handed out only on success, so a caller never receives a
// half-read profile.
SaveResult<UserData> UserData::FromJson(std::string_view text) {
    using Result = SaveResult<UserData>;
    try {
        // With exceptions turned off, malformed text yields a discarded value, tested next. Key
        // order does not matter on reading, so the plain sorted type is enough.
        const auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (j.is_discarded()) return Result::Failure(SaveError::BadJson, "not JSON text");
        // Tested before the reader is made, so that text such as [] is reported as BadJson and not
        // as WrongType.
        if (!j.is_object()) return Result::Failure(SaveError::BadJson, "not a JSON object");

        UserData d;
        std::string error;
        // The empty root path makes top-level errors start with the key itself, such as "nCoins:
        // expected a whole number".
        RecordReader r(j, "", &error);
        r.Int("nCoins", d.nCoins);
        r.Int("nGems", d.nGems);
        r.Int("nSouls", d.nSouls);
        r.Int("nHammers", d.nHammers);
        r.Int("level", d.level);
        r.Int("playCount", d.playCount);
        r.Text("firstTime", d.firstTime);
        r.Text("firstOpenTime", d.firstOpenTime);
        r.Bool("firstPlay", d.firstPlay);
        r.Bool("isPlayed", d.isPlayed);
        // The default list is replaced, not extended: a file with an empty list gives no skins,
        // while a file without the key keeps the default one.
        r.TextList("skins", d.skins);
        r.Int("currentSkin", d.currentSkin);
        r.Bool("isTutorialLevel2", d.isTutorialLevel2);
        r.Bool("isTutorialDailyMission", d.isTutorialDailyMission);
        r.Bool("isTutorialSelectCard", d.isTutorialSelectCard);
        r.RecordList("cardData", d.cardData);
        r.RecordList("statCard", d.statCard);
        r.Int("numStatRolled", d.numStatRolled);
        r.Int("countKeyCollected", d.countKeyCollected);
        r.Int("indexReward", d.indexReward);
        r.Text("timeFirstLogin", d.timeFirstLogin);
        r.Text("timeTodayLogin", d.timeTodayLogin);
        r.Int("indexDailyReward", d.indexDailyReward);
        r.Int("maxIndexDailyReward", d.maxIndexDailyReward);
        r.Text("logoutTime", d.logoutTime);
        r.Int("spinAbleTime", d.spinAbleTime);
        r.Int("progressBigReward", d.progressBigReward);
        r.EnumList("listDailyMissionFinished", d.listDailyMissionFinished);
        r.RecordList("listDoingMission", d.listDoingMission);
        // Neither the length nor the values of the list are checked here, so code using it as
        // indices cannot assume the six defaults.
        r.IntList("listIndexDailyMission", d.listIndexDailyMission);
        r.RecordList("listCardSelected", d.listCardSelected);
        r.Int("starAmount", d.starAmount);
        r.Bool("firstAoa", d.firstAoa);
        r.Int("LevelCardInfo", d.LevelCardInfo);
        r.Int("LevelCardCollection", d.LevelCardCollection);
        r.Int("amountCardLevelCollection", d.amountCardLevelCollection);
        r.Bool("isTutorialUpgradeHero", d.isTutorialUpgradeHero);
        r.Bool("isTutorialUpgradeCard", d.isTutorialUpgradeCard);
        r.Bool("isTutorialRotateCamera", d.isTutorialRotateCamera);
        r.Bool("isBuyDailyCard", d.isBuyDailyCard);
        r.Bool("isBuyDailyCardRare", d.isBuyDailyCardRare);
        r.Bool("isBuyDailyCardTalent", d.isBuyDailyCardTalent);
        // Defaults to true, so a save lacking this key reads as true, not false.
        r.Bool("isFristOpenDailyCard", d.isFristOpenDailyCard);
        r.Bool("isFristOpenDailyCardRare", d.isFristOpenDailyCardRare);
        r.Bool("isFristOpenDailyCardTalent", d.isFristOpenDailyCardTalent);
        r.Int("_dailySummonCard", d._dailySummonCard);
        r.Int("_dailyRareCard", d._dailyRareCard);
        r.Int("_dailyCardRarityTanlent", d._dailyCardRarityTanlent);
        r.Int("interCount", d.interCount);
        r.RecordList("listCardInfoCurrentCards", d.listCardInfoCurrentCards);
        // One check covers all the calls above, because the reader ignores further keys after its
        // first failure.
        if (!r.Ok()) return Result::Failure(SaveError::WrongType, error);
        return Result::Success(std::move(d));
    } catch (const std::exception& e) {
        return Result::Failure(SaveError::BadJson, e.what());
    }
}

}  // namespace Vexlore

#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/crypto/SaveResult.h"
#include "game/profile/record/CardHeroInfo.h"
#include "game/profile/record/CardInfoCurrentCard.h"
#include "game/profile/record/CardInformation.h"
#include "game/profile/record/CurrentMissionInfo.h"
#include "game/profile/record/SelectedCardInfo.h"
#include "game/profile/record/TypeMission.h"

namespace Vexlore {

// The whole saved profile. The field order is the key order of the save file's JSON text, and the
// initialisers are the values of a new profile (also taken by a key missing from a file).
struct UserData {
    int32_t nCoins = 0;
    int32_t nGems = 0;
    int32_t nSouls = 0;
    int32_t nHammers = 0;
    int32_t level = 1;
    int32_t playCount = 0;
    std::string firstTime;  // "MM/dd/yyyy HH:mm:ss", set by CreateNew
    std::string firstOpenTime;
    bool firstPlay = true;
    bool isPlayed = false;
    std::vector<std::string> skins{"Boy"};
    int32_t currentSkin = 0;
    bool isTutorialLevel2 = false;
    bool isTutorialDailyMission = false;
    bool isTutorialSelectCard = false;
    std::vector<CardInformation> cardData;
    std::vector<CardHeroInfo> statCard;
    int32_t numStatRolled = 0;
    int32_t countKeyCollected = 0;
    int32_t indexReward = 0;
    std::string timeFirstLogin;
    std::string timeTodayLogin;
    int32_t indexDailyReward = 0;
    int32_t maxIndexDailyReward = 0;
    std::string logoutTime;
    int32_t spinAbleTime = 1;
    int32_t progressBigReward = 0;
    std::vector<TypeMission> listDailyMissionFinished;
    std::vector<CurrentMissionInfo> listDoingMission;
    std::vector<int32_t> listIndexDailyMission{0, 1, 2, 3, 4, 5};
    std::vector<SelectedCardInfo> listCardSelected;
    int32_t starAmount = 0;
    bool firstAoa = true;
    int32_t LevelCardInfo = 0;
    int32_t LevelCardCollection = 1;
    int32_t amountCardLevelCollection = 0;
    bool isTutorialUpgradeHero = false;
    bool isTutorialUpgradeCard = false;
    bool isTutorialRotateCamera = false;
    bool isBuyDailyCard = false;
    bool isBuyDailyCardRare = false;
    bool isBuyDailyCardTalent = false;
    bool isFristOpenDailyCard = true;
    bool isFristOpenDailyCardRare = true;
    bool isFristOpenDailyCardTalent = true;
    int32_t _dailySummonCard = 0;
    int32_t _dailyRareCard = 0;
    int32_t _dailyCardRarityTanlent = 0;
    int32_t interCount = 0;
    std::vector<CardInfoCurrentCard> listCardInfoCurrentCards;

    // A new profile created at `now` (local time).
    static UserData CreateNew(std::time_t now);
    // The culture-invariant general form of a local time: "MM/dd/yyyy HH:mm:ss".
    static std::string FormatInvariantTime(std::time_t time);

    // Compact JSON, keys in field order, no spaces or line breaks.
    std::string ToJson() const;
    // Unknown keys are ignored and missing ones keep their new-profile value; text that is not a
    // JSON object, or a known key holding the wrong type, makes the record unreadable.
    static SaveResult<UserData> FromJson(std::string_view text);

    bool operator==(const UserData&) const = default;
};

}  // namespace Vexlore

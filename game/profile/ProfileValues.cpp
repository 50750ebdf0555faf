// The profile's currencies, counters, flags and times.
#include <algorithm>

#include "engine/platform/PreferenceStore.h"
#include "game/core/EventManager.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {

// This date lives in the preference store, not in the save record. Changing the key would orphan
// dates already stored under it.
constexpr const char* kLastRandomDate = "LastRandomDate";

// Reads one field by member pointer and returns it by value. The fallback covers only a missing
// record; a stored value is returned as it is. T is deduced from both arguments, so the fallback
// must have the field's exact type.
template <class T>
T Get(T UserData::*field, T fallback) {
    const UserData* d = Profile::Record();
    return d ? d->*field : fallback;
}

// Stores the value when there is a record and asks for a save.
template <class T>
void Put(T UserData::*field, T value) {
    // Without a record the value is dropped and no save is requested.
    if (UserData* d = Profile::Record()) {
        d->*field = std::move(value);
        Profile::RequestSave();
    }
}

// Stores and saves only a change.
void PutIfChanged(bool UserData::*field, bool value) {
    UserData* d = Profile::Record();
    // Repeating the current value ends here, so code that sets a flag again and again does not
    // cause a save each time.
    if (!d || d->*field == value) return;
    d->*field = value;
    Profile::RequestSave();
}

// Stores first and announces second, so a listener that reads the balance back sees the new
// amount. The event and the save request follow even when the amount is the same or no record is
// loaded.
void PutCurrency(int32_t UserData::*field, int value, EventType changed) {
    if (UserData* d = Profile::Record()) d->*field = value;
    EventManager::Annouce(changed);
    Profile::RequestSave();
}

}  // namespace

// ---- currencies and counters ----

int Profile::CoinAmount() {
    return Get(&UserData::nCoins, 0);
}
// Takes the new balance, not a difference: to add 50 coins, pass CoinAmount() + 50. The gem, soul
// and hammer setters work the same way, each with its own event.
void Profile::SetCoinAmount(int v) {
    PutCurrency(&UserData::nCoins, v, EventType::CoinAmountChanged);
}
int Profile::GemAmount() {
    return Get(&UserData::nGems, 0);
}
void Profile::SetGemAmount(int v) {
    PutCurrency(&UserData::nGems, v, EventType::GemAmountChanged);
}
int Profile::SoulAmount() {
    return Get(&UserData::nSouls, 0);
}
void Profile::SetSoulAmount(int v) {
    PutCurrency(&UserData::nSouls, v, EventType::SoulAmountChanged);
}
int Profile::HammerAmount() {
    return Get(&UserData::nHammers, 0);
}
void Profile::SetHammerAmount(int v) {
    PutCurrency(&UserData::nHammers, v, EventType::HammerAmountChanged);
}

// The counters from here on use plain Get and Put. They are saved like the currencies, but no
// event tells listeners about a change.
int Profile::CountKeyCollected() {
    return Get(&UserData::countKeyCollected, 0);
}
void Profile::SetCountKeyCollected(int v) {
    Put(&UserData::countKeyCollected, v);
}
int Profile::Level() {
    return Get(&UserData::level, 1);
}
void Profile::SetLevel(int v) {
    // Keeps the level at 1 or above: 0 and -3 are both stored as 1, matching the getter's answer
    // without a record.
    Put(&UserData::level, std::max(v, 1));
}
int Profile::PlayCount() {
    return Get(&UserData::playCount, 0);
}
void Profile::SetPlayCount(int v) {
    Put(&UserData::playCount, v);
}
int Profile::InterCount() {
    return Get(&UserData::interCount, 0);
}
void Profile::SetInterCount(int v) {
    Put(&UserData::interCount, v);
}
int Profile::StarAmount() {
    return Get(&UserData::starAmount, 0);
}
void Profile::SetStarAmount(int v) {
    Put(&UserData::starAmount, v);
}
int Profile::CountStatRolled() {
    return Get(&UserData::numStatRolled, 0);
}
void Profile::SetCountStatRolled(int v) {
    Put(&UserData::numStatRolled, v);
}
int Profile::RewardIndex() {
    return Get(&UserData::indexReward, 0);
}
void Profile::SetRewardIndex(int v) {
    Put(&UserData::indexReward, v);
}
int Profile::IndexDailyReward() {
    return Get(&UserData::indexDailyReward, 0);
}
void Profile::SetIndexDailyReward(int v) {
    Put(&UserData::indexDailyReward, v);
}
int Profile::MaxIndexDailyReward() {
    return Get(&UserData::maxIndexDailyReward, 0);
}
void Profile::SetMaxIndexDailyReward(int v) {
    Put(&UserData::maxIndexDailyReward, v);
}
int Profile::CheckTimeSpinWheel() {
    // Falls back to 1 rather than 0 without a record, as Level and LevelCardCollection do.
    return Get(&UserData::spinAbleTime, 1);
}
void Profile::SetCheckTimeSpinWheel(int v) {
    Put(&UserData::spinAbleTime, v);
}
int Profile::LevelCardCollection() {
    return Get(&UserData::LevelCardCollection, 1);
}
void Profile::SetLevelCardCollection(int v) {
    Put(&UserData::LevelCardCollection, v);
}
int Profile::AmountCardLevelCollection() {
    return Get(&UserData::amountCardLevelCollection, 0);
}
void Profile::SetAmountCardLevelCollection(int v) {
    Put(&UserData::amountCardLevelCollection, v);
}

// ---- flags ----

bool Profile::IsTutorialLevel2() {
    // The tutorial flags read as false without a record. Their setters request a save on every
    // call, even when the value stays the same.
    return Get(&UserData::isTutorialLevel2, false);
}
void Profile::SetIsTutorialLevel2(bool v) {
    Put(&UserData::isTutorialLevel2, v);
}
bool Profile::IsTutorialDailyMission() {
    return Get(&UserData::isTutorialDailyMission, false);
}
void Profile::SetIsTutorialDailyMission(bool v) {
    Put(&UserData::isTutorialDailyMission, v);
}
bool Profile::IsTutorialSelectCard() {
    return Get(&UserData::isTutorialSelectCard, false);
}
void Profile::SetIsTutorialSelectCard(bool v) {
    Put(&UserData::isTutorialSelectCard, v);
}
bool Profile::IsTutorialUpgradeHero() {
    return Get(&UserData::isTutorialUpgradeHero, false);
}
void Profile::SetIsTutorialUpgradeHero(bool v) {
    Put(&UserData::isTutorialUpgradeHero, v);
}
bool Profile::IsTutorialUpgradeCard() {
    return Get(&UserData::isTutorialUpgradeCard, false);
}
void Profile::SetIsTutorialUpgradeCard(bool v) {
    Put(&UserData::isTutorialUpgradeCard, v);
}
bool Profile::IsTutorialRotateCamera() {
    return Get(&UserData::isTutorialRotateCamera, false);
}
void Profile::SetIsTutorialRotateCamera(bool v) {
    Put(&UserData::isTutorialRotateCamera, v);
}
bool Profile::FirstAoa() {
    // Reads as true without a record, the opposite of IsPlayed and the tutorial flags.
    return Get(&UserData::firstAoa, true);
}
void Profile::SetFirstAoa(bool v) {
    PutIfChanged(&UserData::firstAoa, v);
}
bool Profile::IsPlayed() {
    return Get(&UserData::isPlayed, false);
}
void Profile::SetIsPlayed(bool v) {
    PutIfChanged(&UserData::isPlayed, v);
}

// ---- daily offers ----

CardType Profile::DailySummonCard() {
    // The record keeps the card as a plain number, so renumbering CardType would change what
    // existing saves mean. Without a record the result is whichever card has the value 0.
    return static_cast<CardType>(Get(&UserData::_dailySummonCard, 0));
}
void Profile::SetDailySummonCard(CardType v) {
    Put(&UserData::_dailySummonCard, static_cast<int32_t>(v));
}
CardType Profile::DailyRareCard() {
    return static_cast<CardType>(Get(&UserData::_dailyRareCard, 0));
}
void Profile::SetDailyRareCard(CardType v) {
    Put(&UserData::_dailyRareCard, static_cast<int32_t>(v));
}
CardRarity Profile::DailyCardRarityTanlent() {
    // Stored as a number like the two daily cards, with the same dependence on the enum's values.
    return static_cast<CardRarity>(Get(&UserData::_dailyCardRarityTanlent, 0));
}
void Profile::SetDailyCardRarityTanlent(CardRarity v) {
    Put(&UserData::_dailyCardRarityTanlent, static_cast<int32_t>(v));
}
bool Profile::IsBuyDailyCard() {
    // The three purchase flags read as false without a record, while the three first-open flags
    // below read as true.
    return Get(&UserData::isBuyDailyCard, false);
}
void Profile::SetIsBuyDailyCard(bool v) {
    Put(&UserData::isBuyDailyCard, v);
}
bool Profile::IsBuyDailyCardRare() {
    return Get(&UserData::isBuyDailyCardRare, false);
}
void Profile::SetIsBuyDailyCardRare(bool v) {
    Put(&UserData::isBuyDailyCardRare, v);
}
bool Profile::IsBuyDailyCardTalent() {
    return Get(&UserData::isBuyDailyCardTalent, false);
}
void Profile::SetIsBuyDailyCardTalent(bool v) {
    Put(&UserData::isBuyDailyCardTalent, v);
}
bool Profile::IsFristOpenDailyCard() {
    return Get(&UserData::isFristOpenDailyCard, true);
}
void Profile::SetIsFristOpenDailyCard(bool v) {
    Put(&UserData::isFristOpenDailyCard, v);
}
bool Profile::IsFristOpenDailyCardRare() {
    return Get(&UserData::isFristOpenDailyCardRare, true);
}
void Profile::SetIsFristOpenDailyCardRare(bool v) {
    Put(&UserData::isFristOpenDailyCardRare, v);
}
bool Profile::IsFristOpenDailyCardTalent() {
    return Get(&UserData::isFristOpenDailyCardTalent, true);
}
void Profile::SetIsFristOpenDailyCardTalent(bool v) {
    Put(&UserData::isFristOpenDailyCardTalent, v);
}

const std::vector<int32_t>& Profile::ListIndexDailyMission() {
    // Taken from a default UserData, so a missing record gives the same list as a newly made one.
    // It is static because the function returns a reference.
    static const std::vector<int32_t> fallback = UserData{}.listIndexDailyMission;
    const UserData* d = Record();
    return d ? d->listIndexDailyMission : fallback;
}
void Profile::SetListIndexDailyMission(std::vector<int32_t> v) {
    // Replaces the whole list. Iterators or element references taken earlier from
    // ListIndexDailyMission must not be used afterwards.
    Put(&UserData::listIndexDailyMission, std::move(v));
}

// ---- times ----

DateTime Profile::LogOutTime() {
    const UserData* d = Record();
    if (d)
        if (auto parsed = ProfileTime::Parse(d->logoutTime)) return *parsed;
    // With no readable logout time, the current time is returned, so a caller working out the time
    // away gets about zero instead of a huge span.
    return ProfileTime::Now();
}

void Profile::SetLogOutTime(DateTime time) {
    Put(&UserData::logoutTime, ProfileTime::FormatGeneral(time));
}

// Tells whether a logout time was ever stored, which LogOutTime cannot show because it falls back
// to the current time. It does not test whether the text can be parsed.
bool Profile::CheckLogoutTime() {
    const UserData* d = Record();
    return d && !d->logoutTime.empty();
}

void Profile::CreateTimeFirstLogin() {
    UserData* d = Record();
    // Runs its work once per profile: a first login already noted is kept, and the daily reward
    // indexes are not reset again.
    if (!d || !d->timeFirstLogin.empty()) return;
    d->timeFirstLogin = ProfileTime::FormatGeneral(ProfileTime::Now());
    d->indexDailyReward = 0;
    d->maxIndexDailyReward = 0;
    RequestSave();
}

// Reading can also write: without a usable login day it stores today's midnight in the record, but
// requests no save itself. That first call returns the current time and later ones the stored
// midnight, for example 15:30 and then 00:00 of the same day.
DateTime Profile::TakeTimeLoginToday() {
    UserData* d = Record();
    if (d && !d->timeTodayLogin.empty())
        if (auto parsed = ProfileTime::Parse(d->timeTodayLogin)) return *parsed;
    // No login day yet, or one this build cannot read: today starts the count afresh.
    if (d) d->timeTodayLogin = ProfileTime::FormatGeneral(ProfileTime::Today());
    return ProfileTime::Now();
}

void Profile::SaveTimeLoginToday(DateTime date) {
    // Changes only the loaded record and leaves the save request to others, unlike SetLogOutTime.
    if (UserData* d = Record()) d->timeTodayLogin = ProfileTime::FormatGeneral(date);
}

DateTime Profile::LastRandomDate() {
    auto& prefs = Engine::PreferenceStore::Main();
    if (auto parsed = ProfileTime::Parse(prefs.GetString(kLastRandomDate, ""))) return *parsed;
    // Year 1 lies before any date the device clock gives, so an unreadable stamp never looks like
    // today's.
    return ProfileTime::MinValue();
}

void Profile::SetLastRandomDate(DateTime date) {
    // Goes straight to the preference store, so it works without a loaded record. The year-first
    // text is what Parse tries first when LastRandomDate reads it back.
    Engine::PreferenceStore::Main().SetString(kLastRandomDate, ProfileTime::FormatSortable(date));
}

}  // namespace Vexlore

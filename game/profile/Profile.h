#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "game/data/CardData.h"
#include "game/data/CardHeroConfig.h"
#include "game/data/SpecialAbi.h"
#include "game/profile/ProfileTime.h"
#include "game/profile/record/UserData.h"

namespace Vexlore {

class PlayerProgress;
class SaveWriter;

// Everything the game remembers about the player between runs. It loads save.dat from the data
// folder when it is made and writes it back at most once a frame: a change only requests a save,
// and the next Update writes the file. Everyone else goes through the static members; they answer
// fixed defaults, and change nothing, once the profile is gone.
class Profile : public Singleton<Profile> {
public:
    using UserData = Vexlore::UserData;
    using CardInformation = Vexlore::CardInformation;
    using CardHeroInfo = Vexlore::CardHeroInfo;
    using CardInfoCurrentCard = Vexlore::CardInfoCurrentCard;
    using SelectedCardInfo = Vexlore::SelectedCardInfo;
    using CurrentMissionInfo = Vexlore::CurrentMissionInfo;

    // Appended to the data folder's path.
    static constexpr std::string_view SaveFile = "/save.dat";
    // The file's pass phrase: the savePassphrase setting, "Rovu5816" unless a build changes it.
    static std::string Passphase();
    // The save file of this run's data folder.
    static std::string SavePath();

    Profile();
    ~Profile() override;
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    void Awake() override;
    // Writes the file when a save was requested since the last write.
    void Update() override;
    // A pending change is written when the app goes to the background or quits, where the next
    // frame may never come.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Reads save.dat, or, when it is missing, damaged (its digest does not match) or does not
    // decode, its backup save.dat.bak, with one log line saying so. Only when neither checks out
    // does a new profile start. A file that was refused is kept aside as
    // "save.dat.unreadable-<UTC time>" (the backup as "save.dat.bak.unreadable-...") before
    // anything is written over it.
    void LoadLocal();
    // Hands the record to the save writer, which enciphers it and replaces save.dat, its digest and
    // its backup off the game's thread. Failures are logged on a later frame, leave the file as it
    // was and are not retried until the next change.
    void SaveLocal();
    static void RequestSave();
    // Blocks until every save handed to the writer is on disk; the quit and pause paths use it, as
    // do tests that read the files.
    static void WaitForSaves();
    // Runs on the game's thread after each save that reached the disk, with the save file's path
    // (the web build syncs its storage here). One hook; an empty one removes it.
    static void SetSaveWrittenHook(std::function<void(const std::string& savePath)> hook);

    // The live record, or null once the profile is gone.
    static UserData* Record();

    // ---- currencies and counters ----
    static int CoinAmount();
    static void SetCoinAmount(int value);  // announces CoinAmountChanged
    static int GemAmount();
    static void SetGemAmount(int value);  // announces GemAmountChanged
    static int SoulAmount();
    static void SetSoulAmount(int value);  // announces SoulAmountChanged
    static int HammerAmount();
    static void SetHammerAmount(int value);  // announces HammerAmountChanged
    static int CountKeyCollected();
    static void SetCountKeyCollected(int value);
    // The number of the level to play next; never below 1.
    static int Level();
    static void SetLevel(int value);
    static int PlayCount();
    static void SetPlayCount(int value);
    static int InterCount();
    static void SetInterCount(int value);
    static int StarAmount();
    static void SetStarAmount(int value);
    static int CountStatRolled();
    static void SetCountStatRolled(int value);
    static int RewardIndex();
    static void SetRewardIndex(int value);
    static int IndexDailyReward();
    static void SetIndexDailyReward(int value);
    static int MaxIndexDailyReward();
    static void SetMaxIndexDailyReward(int value);
    static int CheckTimeSpinWheel();
    static void SetCheckTimeSpinWheel(int value);
    static int LevelCardCollection();
    static void SetLevelCardCollection(int value);
    static int AmountCardLevelCollection();
    static void SetAmountCardLevelCollection(int value);

    // ---- flags ----
    static bool IsTutorialLevel2();
    static void SetIsTutorialLevel2(bool value);
    static bool IsTutorialDailyMission();
    static void SetIsTutorialDailyMission(bool value);
    static bool IsTutorialSelectCard();
    static void SetIsTutorialSelectCard(bool value);
    static bool IsTutorialUpgradeHero();
    static void SetIsTutorialUpgradeHero(bool value);
    static bool IsTutorialUpgradeCard();
    static void SetIsTutorialUpgradeCard(bool value);
    static bool IsTutorialRotateCamera();
    static void SetIsTutorialRotateCamera(bool value);
    // These two save only when the value changes.
    static bool FirstAoa();
    static void SetFirstAoa(bool value);
    static bool IsPlayed();
    static void SetIsPlayed(bool value);

    // ---- daily offers ----
    static CardType DailySummonCard();
    static void SetDailySummonCard(CardType value);
    static CardType DailyRareCard();
    static void SetDailyRareCard(CardType value);
    static CardRarity DailyCardRarityTanlent();
    static void SetDailyCardRarityTanlent(CardRarity value);
    static bool IsBuyDailyCard();
    static void SetIsBuyDailyCard(bool value);
    static bool IsBuyDailyCardRare();
    static void SetIsBuyDailyCardRare(bool value);
    static bool IsBuyDailyCardTalent();
    static void SetIsBuyDailyCardTalent(bool value);
    static bool IsFristOpenDailyCard();
    static void SetIsFristOpenDailyCard(bool value);
    static bool IsFristOpenDailyCardRare();
    static void SetIsFristOpenDailyCardRare(bool value);
    static bool IsFristOpenDailyCardTalent();
    static void SetIsFristOpenDailyCardTalent(bool value);
    static const std::vector<int32_t>& ListIndexDailyMission();
    static void SetListIndexDailyMission(std::vector<int32_t> value);

    // ---- times ----
    // The last time the game was left; now when none is stored or it cannot be read.
    static DateTime LogOutTime();
    static void SetLogOutTime(DateTime time);
    static bool CheckLogoutTime();
    // Stamps the first daily login and restarts the reward calendar, once per profile.
    static void CreateTimeFirstLogin();
    // The stored login day; without one (or an unreadable one) stores today's date, without a
    // save request, and gives the current time.
    static DateTime TakeTimeLoginToday();
    static void SaveTimeLoginToday(DateTime date);  // no save request
    // The daily card's stamp, kept in the preference store; the smallest date when missing.
    static DateTime LastRandomDate();
    static void SetLastRandomDate(DateTime date);

    // ---- battle cards ----
    static const std::vector<CardInformation>& ListCardInfo();
    static const std::vector<CardInfoCurrentCard>& ListCardInfoCurrentCards();
    // The player's level of a card: the stored level, or 1 without a record.
    static int TakeDataCharacter(CardType type);
    static void TakeDataCharacter(CardType type, bool& unlock, int& level);  // false and 1 without a record
    // Whether the card is unlocked (false without a record), also written to `isCheck`.
    static bool CheckDataCardIsUnlock(CardType type, bool& isCheck);
    // Appends a record unless the type has one.
    static void CreateDataCard(CardType type, bool unlock, int level);
    // Changes the type's record; nothing (and no save) without one.
    static void SaveDataCard(CardType type, bool unlock, int level);
    static int GetCardCount(CardType type);
    // Adds to the owned copies (may be negative), making the copy record when there is none.
    static void SetCardCount(CardType type, int countCardBonus, bool canUpgrade = false);

    // ---- hero talents (identified by name) ----
    static const std::vector<CardHeroInfo>& _statCardList();
    // Talent records by name, rebuilt after every change of the list (so the entries are valid
    // until the next one). Of two records with one name the first is kept.
    static const std::map<std::string, const CardHeroInfo*>& StatCardDict();
    static void UpdateStatCardDict();
    // Appends a level-0 record unless the name has one; requests a save either way.
    static void CreateDataTalent(CardHeroType type, bool unlock, int copies, const std::string& name);
    static int GetCardStatCount(const std::string& name);
    static int GetLevelStat(const std::string& name);
    static bool GetUnLockStat(const std::string& name);
    // Unlocks the talent and raises its level by 1.
    static void SetLevelStat(const std::string& name);

    // ---- loadout ----
    static std::vector<SelectedCardInfo> TakeListSelectedCard();
    static void SaveInformationSelectedCard(int slot, CardType type);
    static void AddCardSelected(int slot, CardType type);
    // The card of the slot's first record; Plus_1 when the slot has none (see HasSelectedCard).
    static CardType TakeInformationSelectedCard(int slot);
    static bool HasSelectedCard(int slot);

    // ---- daily missions ----
    static void AddDailyMissionFinished(TypeMission type);
    static void AddDailyMissionDoing(int slot, TypeMission type, int progress);
    // Sets the progress of the type's first mission in progress; nothing without one.
    static void SaveDailyMissionDoing(TypeMission type, int progress);
    static void RemoveDailyMissionDoing(TypeMission type);
    static std::vector<TypeMission> TakeListMissionFinish();
    static std::vector<CurrentMissionInfo> TakeListMissionDoing();
    static void ClearListMission();

    // ---- new-profile records ----
    // A record for every catalogue card (its default unlock, level 1) when the counts differ, and
    // a level-0 locked record for every talent likewise; existing records are left alone.
    static void CreateDataCardsFromCatalogue(const std::vector<CardData>& collectionCard);
    static void CreateDataTalentsFromCatalogue(const std::vector<CardHeroConfig>& listCardHeroConfig);

    // ---- card stat curves at the player's level of the card ----
    // List forms (unit stats): 1 without a row, the level-1 value when countLevel is false, else
    // grown to min(maxLv, level), by the percent growth when it is above 0.
    static float GetCardAtkBuff(CardType type, const std::vector<CardData>& list, bool countLevel);
    static float GetCardHpBuff(CardType type, const std::vector<CardData>& list, bool countLevel);
    static float GetCardCritDamageBuff(CardType type, const std::vector<CardData>& list, bool countLevel);
    static float GetCardCritChangeBuff(CardType type, const std::vector<CardData>& list, bool countLevel);
    static float GetCardAtkSpeedBuff(CardType type, const std::vector<CardData>& list, bool countLevel);
    // Single-row forms (the card row's own stats): 0 without a row or past maxLv.
    static float GetCardAtkBuff(CardType type, const CardData* row);
    static float GetCardHpBuff(CardType type, const CardData* row);
    static float GetCardCritDmgBuff(CardType type, const CardData* row);
    static float GetCardCritChangeBuff(CardType type, const CardData* row);
    static float GetCardRangeBuff(CardType type, const CardData* row);
    static float GetCardAtkSpeedBuff(CardType type, const CardData* row);
    // Per-unit copies of the card's abilities, in entry order, with their strength at the card's
    // level (the base strength when countLevel is false); everything else comes from each entry's
    // asset. Entries without an asset are skipped. The battle makes the live abilities from these.
    static std::vector<SpecialAbiAsset> GetCardSpecialBuff(CardType type, const std::vector<CardData>& list,
                                                           bool countLevel);
    static float GetStatBonus(float up, int n);
    static float GetStatPercentBonus(float base, float pct, int n);
    static float GetStatBonusPerLevel(float up, int n);

    // ---- instance state ----
    std::optional<UserData> _data;  // never empty after loading
    bool _modifed = false;

private:
    static Profile* Live();
    void EnsureLoaded();
    // Moves the refused files out of the way; false when save.dat is still in the way.
    bool KeepUnreadableAside();
    void FlushPendingSave();
    // Logs the saves the writer finished and runs the written hook.
    void ReportFinishedSaves();
    void WaitAndReport();
    const std::map<std::string, const CardHeroInfo*>& TalentMap();

    bool loaded_ = false;
    std::string savePath_;
    std::string passphrase_;
    std::string unreadableReason_;        // not empty: save.dat could not be read and is still in place
    std::string backupUnreadableReason_;  // the same for save.dat.bak
    std::unique_ptr<SaveWriter> writer_;
    std::map<std::string, const CardHeroInfo*> _statCardDict;
    bool statCardDictValid_ = false;
    const CardHeroInfo* statCardDictStorage_ = nullptr;
    size_t statCardDictSize_ = 0;
    std::shared_ptr<PlayerProgress> progress_;
};

}  // namespace Vexlore

// The profile's records of owned cards, talents, loadout slots and daily missions.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/Log.h"
#include "game/data/DataContainer.h"
#include "game/data/DataHero.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {

// One shared empty list per element type. It is static because the list getters return references,
// which must stay valid when no record is loaded.
template <class T>
const std::vector<T>& Empty() {
    static const std::vector<T> none;
    return none;
}

// Scans in list order, so the first record of a type wins. The pointer leads into cardData and
// goes stale once that list grows, as it does in CreateDataCard.
CardInformation* FindCard(UserData& d, CardType type) {
    for (auto& card : d.cardData)
        if (card.cardType == type) return &card;
    return nullptr;
}

// Copies can be spent below zero by design; the sum only has to stay a 32-bit number.
int32_t AddClamped(int32_t a, int32_t b) {
    // Widening one operand first makes the addition 64-bit. 2147483647 + 1 gives 2147483648 here
    // and is then cut back to 2147483647, where a 32-bit sum would overflow.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// ---- battle cards ----

const std::vector<CardInformation>& Profile::ListCardInfo() {
    // The reference is to the record's own list, so a later CreateDataCard can move its elements
    // while a caller still holds it.
    const UserData* d = Record();
    return d ? d->cardData : Empty<CardInformation>();
}

const std::vector<CardInfoCurrentCard>& Profile::ListCardInfoCurrentCards() {
    const UserData* d = Record();
    return d ? d->listCardInfoCurrentCards : Empty<CardInfoCurrentCard>();
}

// A card without a record counts as level 1, which lets the stat curves ask for any card without
// checking first.
int Profile::TakeDataCharacter(CardType type) {
    UserData* d = Record();
    const CardInformation* card = d ? FindCard(*d, type) : nullptr;
    return card ? card->currentLevel : 1;
}

// Both outputs are written on every path: a card without a record reads as locked at level 1.
void Profile::TakeDataCharacter(CardType type, bool& unlock, int& level) {
    UserData* d = Record();
    const CardInformation* card = d ? FindCard(*d, type) : nullptr;
    unlock = card ? card->isUnlock : false;
    level = card ? card->currentLevel : 1;
}

// Gives the same answer twice, through isCheck and as the return value.
bool Profile::CheckDataCardIsUnlock(CardType type, bool& isCheck) {
    UserData* d = Record();
    const CardInformation* card = d ? FindCard(*d, type) : nullptr;
    isCheck = card && card->isUnlock;
    return isCheck;
}

// Adds a record only for a type that has none. An existing card keeps its level and unlock state,
// so the catalogue can be run through this again without resetting progress.
void Profile::CreateDataCard(CardType type, bool unlock, int level) {
    UserData* d = Record();
    if (!d || FindCard(*d, type)) return;
    d->cardData.emplace_back(type, unlock, level);
    RequestSave();
}

// The counterpart of CreateDataCard: it overwrites an existing record and never adds one. An
// unknown type changes nothing and requests no save.
void Profile::SaveDataCard(CardType type, bool unlock, int level) {
    UserData* d = Record();
    CardInformation* card = d ? FindCard(*d, type) : nullptr;
    if (!card) return;
    card->currentLevel = level;
    card->isUnlock = unlock;
    RequestSave();
}

int Profile::GetCardCount(CardType type) {
    for (const auto& copies : ListCardInfoCurrentCards())
        if (copies.cardType == type) return copies.currentCardOwn;
    return 0;
}

// The count is a difference, not a new total: with 3 copies owned, -5 leaves -2 and 4 leaves 7. A
// type seen for the first time starts at the difference itself.
void Profile::SetCardCount(CardType type, int countCardBonus, bool /*canUpgrade*/) {
    UserData* d = Record();
    if (!d) return;
    auto& list = d->listCardInfoCurrentCards;
    auto it = std::find_if(list.begin(), list.end(), [type](const auto& c) { return c.cardType == type; });
    if (it != list.end())
        it->currentCardOwn = AddClamped(it->currentCardOwn, countCardBonus);
    else
        list.emplace_back(type, countCardBonus);
    RequestSave();
}

// ---- hero talents ----

const std::vector<CardHeroInfo>& Profile::_statCardList() {
    const UserData* d = Record();
    return d ? d->statCard : Empty<CardHeroInfo>();
}

// The map holds pointers into the talent list. Fetch it again after CreateDataTalent or
// SetLevelStat instead of keeping an entry, because both can move the records.
const std::map<std::string, const CardHeroInfo*>& Profile::StatCardDict() {
    static const std::map<std::string, const CardHeroInfo*> none;
    Profile* profile = Live();
    return profile ? profile->TalentMap() : none;
}

// Forces a rebuild. It is needed after a record is renamed in place or the list is refilled in the
// same storage at the same size, since TalentMap notices only a new address or count by itself.
void Profile::UpdateStatCardDict() {
    if (Profile* profile = Live()) {
        profile->statCardDictValid_ = false;
        profile->TalentMap();
    }
}

const std::map<std::string, const CardHeroInfo*>& Profile::TalentMap() {
    // Also rebuilt when the list was replaced or resized behind the profile's back, so the map
    // never points into storage the list has left.
    const CardHeroInfo* storage = _data ? _data->statCard.data() : nullptr;
    const size_t count = _data ? _data->statCard.size() : 0;
    // The cached map is reused only if nobody has dropped it and the list still has the address
    // and length it was built from. Level and copy changes need no rebuild, as the entries point
    // at the live records.
    if (statCardDictValid_ && storage == statCardDictStorage_ && count == statCardDictSize_)
        return _statCardDict;
    statCardDictStorage_ = storage;
    statCardDictSize_ = count;
    _statCardDict.clear();
    if (_data) {
        // Iterating by reference matters here: the map must store addresses of the list's own
        // elements, not of a loop copy.
        for (const auto& talent : _data->statCard) {
            // Lookups elsewhere take the first record of a name; so does the map.
            if (!_statCardDict.emplace(talent.cardName, &talent).second)
                Engine::Log::Warning("Two talent records are named \"" + talent.cardName +
                                     "\"; the first one is used");
        }
    }
    statCardDictValid_ = true;
    return _statCardDict;
}

// A new talent starts at level 0 with the given copies. Talents are identified by name, unlike
// cards, so a name already in the map leaves its record untouched.
void Profile::CreateDataTalent(CardHeroType type, bool unlock, int copies, const std::string& name) {
    Profile* profile = Live();
    if (!profile || !profile->_data) return;
    if (!profile->TalentMap().contains(name)) {
        // Growing the list moves its records: the map is rebuilt on its next use.
        profile->_data->statCard.emplace_back(type, unlock, 0, copies, name);
        profile->statCardDictValid_ = false;
    }
    RequestSave();
}

// An unknown name reads as 0 copies, just as GetLevelStat gives level 0 and GetUnLockStat gives
// locked.
int Profile::GetCardStatCount(const std::string& name) {
    const auto& map = StatCardDict();
    auto it = map.find(name);
    return it != map.end() ? it->second->currentOwn : 0;
}

int Profile::GetLevelStat(const std::string& name) {
    const auto& map = StatCardDict();
    auto it = map.find(name);
    return it != map.end() ? it->second->currentLevel : 0;
}

bool Profile::GetUnLockStat(const std::string& name) {
    const auto& map = StatCardDict();
    auto it = map.find(name);
    return it != map.end() && it->second->isUnlock;
}

// Raises the talent by one level and unlocks it; there is no level to pass in. A talent at level 3
// becomes 4, and one without a record starts at level 1.
void Profile::SetLevelStat(const std::string& name) {
    Profile* profile = Live();
    if (!profile || !profile->_data) return;
    auto& list = profile->_data->statCard;
    // Searches the list itself because the lookup map hands out pointers to const records, which
    // cannot be changed through it.
    auto it =
        std::find_if(list.begin(), list.end(), [&](const CardHeroInfo& t) { return t.cardName == name; });
    if (it != list.end()) {
        it->SetUnlock(true);
        it->currentLevel = AddClamped(it->currentLevel, 1);
    } else {
        // Records come from the catalogue before any talent is drawn; a talent the catalogue added
        // since still gets its kind from there, never a guessed one that would raise another stat.
        const DataContainer* container = DataContainer::Instance();
        const DataHero* hero = container ? container->GetData<DataHero>() : nullptr;
        // A missing container, a missing hero table and an unknown name all end as a null row, so
        // one check below covers the three.
        const CardHeroConfig* row = hero ? hero->FindTalent(name) : nullptr;
        if (!row) {
            Engine::Log::Warning("No talent named \"" + name + "\" to level up");
            return;
        }
        // Unlocked, level 1, no copies: the same state as a fresh level 0 record raised once.
        list.emplace_back(row->cardType, true, 1, 0, name);
    }
    // The append above may have moved every record, so the old pointers are dropped and the map is
    // rebuilt at once.
    profile->statCardDictValid_ = false;
    profile->TalentMap();
    RequestSave();
}

// ---- loadout ----

std::vector<SelectedCardInfo> Profile::TakeListSelectedCard() {
    // Hands out a copy and leaves the loadout as it is, so changes made to the result do not reach
    // the profile.
    const UserData* d = Record();
    return d ? d->listCardSelected : std::vector<SelectedCardInfo>{};
}

// Keeps one record per slot by overwriting the card already there. Only a slot without a record
// goes on to AddCardSelected.
void Profile::SaveInformationSelectedCard(int slot, CardType type) {
    UserData* d = Record();
    if (!d) return;
    auto& list = d->listCardSelected;
    auto it = std::find_if(list.begin(), list.end(), [slot](const auto& s) { return s.idSlot == slot; });
    if (it != list.end())
        it->cardType = type;
    else
        AddCardSelected(slot, type);
    RequestSave();
}

// Appends without looking for the slot. A second record for the same slot would stay hidden behind
// the first, which is the one the lookups return, so use SaveInformationSelectedCard to change a
// slot.
void Profile::AddCardSelected(int slot, CardType type) {
    UserData* d = Record();
    if (!d) return;
    d->listCardSelected.emplace_back(slot, type);
    RequestSave();
}

CardType Profile::TakeInformationSelectedCard(int slot) {
    if (const UserData* d = Record())
        for (const auto& s : d->listCardSelected)
            if (s.idSlot == slot) return s.cardType;
    // An empty slot gives the same answer as a slot that really holds Plus_1. Ask HasSelectedCard
    // when the difference matters.
    return CardType::Plus_1;
}

bool Profile::HasSelectedCard(int slot) {
    const UserData* d = Record();
    return d && std::any_of(d->listCardSelected.begin(), d->listCardSelected.end(),
                            [slot](const auto& s) { return s.idSlot == slot; });
}

// ---- daily missions ----

void Profile::AddDailyMissionFinished(TypeMission type) {
    UserData* d = Record();
    if (!d) return;
    // Only notes the mission as finished. Its entry in the doing list stays until
    // RemoveDailyMissionDoing is called.
    d->listDailyMissionFinished.push_back(type);
    RequestSave();
}

void Profile::AddDailyMissionDoing(int slot, TypeMission type, int progress) {
    UserData* d = Record();
    if (!d) return;
    d->listDoingMission.emplace_back(slot, type, progress);
    RequestSave();
}

// Progress is the new total, not an amount to add. Only the first mission of the type is updated,
// and an unknown type requests no save.
void Profile::SaveDailyMissionDoing(TypeMission type, int progress) {
    UserData* d = Record();
    if (!d) return;
    for (auto& mission : d->listDoingMission) {
        if (mission.typeMission == type) {
            mission.currentProgress = progress;
            RequestSave();
            return;
        }
    }
}

void Profile::RemoveDailyMissionDoing(TypeMission type) {
    UserData* d = Record();
    if (!d) return;
    auto& list = d->listDoingMission;
    auto it = std::find_if(list.begin(), list.end(), [type](const auto& m) { return m.typeMission == type; });
    // Erases at most one entry, the first of its type; the rest keep their order.
    if (it != list.end()) list.erase(it);
    RequestSave();
}

std::vector<TypeMission> Profile::TakeListMissionFinish() {
    const UserData* d = Record();
    return d ? d->listDailyMissionFinished : std::vector<TypeMission>{};
}

std::vector<CurrentMissionInfo> Profile::TakeListMissionDoing() {
    const UserData* d = Record();
    return d ? d->listDoingMission : std::vector<CurrentMissionInfo>{};
}

void Profile::ClearListMission() {
    UserData* d = Record();
    if (!d) return;
    d->listDailyMissionFinished.clear();
    d->listDoingMission.clear();
    RequestSave();
}

// ---- new-profile records ----

void Profile::CreateDataCardsFromCatalogue(const std::vector<CardData>& collectionCard) {
    // Equal sizes count as already filled and skip the scan. With 40 records and 42 rows the loop
    // runs, but CreateDataCard passes over the 40 known types and adds just the two new ones at
    // level 1.
    if (ListCardInfo().size() == collectionCard.size()) return;
    for (const CardData& row : collectionCard) CreateDataCard(row.cardType, row.defaultUnlock, 1);
}

void Profile::CreateDataTalentsFromCatalogue(const std::vector<CardHeroConfig>& listCardHeroConfig) {
    // Works like the card version, but matches by name. New talents start locked, at level 0 and
    // without copies.
    if (_statCardList().size() == listCardHeroConfig.size()) return;
    for (const CardHeroConfig& talent : listCardHeroConfig)
        CreateDataTalent(talent.cardType, false, 0, talent.nameCard);
}

}  // namespace Vexlore

/*
 * Numbers the kinds of event the bus carries and lists them in an array that shapes the bus's
 * storage. EventManager makes one handler list per array entry and finds a kind's list by its
 * position there, not by its number. A kind left out of the array can still be queued, but
 * Subscribe refuses it with a warning and Dispatch drops it.
 */
#pragma once
#include <string>
#include <string_view>

namespace Vexlore {

// Kinds of notification on the event bus. 0 and 9 to 11 are unused numbers.
enum class EventType : int {
    ProfileReloaded = 1,
    CharacterSkinChanged = 2,
    ThemeChanged = 3,
    CoinAmountChanged = 4,
    GemAmountChanged = 5,
    KeyAmountChanged = 6,
    LevelComplete = 7,
    RestartLevel = 8,
    // The numbers jump here, so value and position drift apart: ConfigsLoaded is 12 but sits at
    // index 8 of kAllEventTypes.
    ConfigsLoaded = 12,
    AvaibleItem = 13,
    NewItem = 14,
    LevelPregressChanged = 15,
    ShowBackgroundGameplay = 16,
    BuyCharacter = 17,
    HeroBuffUpgrade = 18,
    SoulAmountChanged = 19,
    ChangePower = 20,
    CheckPower = 21,
    CollectCoin = 22,
    HammerAmountChanged = 23,
    StartCombat = 24,
    SummonCardClose = 25,
    SummonHeroClose = 26,
};

// Every value, in value order.
inline constexpr EventType kAllEventTypes[] = {
    EventType::ProfileReloaded,
    EventType::CharacterSkinChanged,
    EventType::ThemeChanged,
    EventType::CoinAmountChanged,
    EventType::GemAmountChanged,
    EventType::KeyAmountChanged,
    EventType::LevelComplete,
    EventType::RestartLevel,
    EventType::ConfigsLoaded,
    EventType::AvaibleItem,
    EventType::NewItem,
    EventType::LevelPregressChanged,
    EventType::ShowBackgroundGameplay,
    EventType::BuyCharacter,
    EventType::HeroBuffUpgrade,
    EventType::SoulAmountChanged,
    EventType::ChangePower,
    EventType::CheckPower,
    EventType::CollectCoin,
    EventType::HammerAmountChanged,
    EventType::StartCombat,
    EventType::SummonCardClose,
    EventType::SummonHeroClose,
};

std::string ToString(EventType type);
bool TryParse(std::string_view name, EventType& out);

}  // namespace Vexlore

/*
 * Converts event kinds to text and back through a single table, so both directions use the same
 * spelling. EventManager puts the text into its log lines for subscribing, unsubscribing and
 * unknown events.
 */
#include "game/core/EventType.h"

#include "game/util/EnumNames.h"

namespace Vexlore {
namespace {
// Names repeat the enumerators letter for letter, AvaibleItem and LevelPregressChanged included;
// changing one here changes both the text written and the text parsed. The compiler does not tie
// this table to kAllEventTypes, so a new event kind needs an entry in both.
constexpr EnumName<EventType> kNames[] = {
    {EventType::ProfileReloaded, "ProfileReloaded"},
    {EventType::CharacterSkinChanged, "CharacterSkinChanged"},
    {EventType::ThemeChanged, "ThemeChanged"},
    {EventType::CoinAmountChanged, "CoinAmountChanged"},
    {EventType::GemAmountChanged, "GemAmountChanged"},
    {EventType::KeyAmountChanged, "KeyAmountChanged"},
    {EventType::LevelComplete, "LevelComplete"},
    {EventType::RestartLevel, "RestartLevel"},
    {EventType::ConfigsLoaded, "ConfigsLoaded"},
    {EventType::AvaibleItem, "AvaibleItem"},
    {EventType::NewItem, "NewItem"},
    {EventType::LevelPregressChanged, "LevelPregressChanged"},
    {EventType::ShowBackgroundGameplay, "ShowBackgroundGameplay"},
    {EventType::BuyCharacter, "BuyCharacter"},
    {EventType::HeroBuffUpgrade, "HeroBuffUpgrade"},
    {EventType::SoulAmountChanged, "SoulAmountChanged"},
    {EventType::ChangePower, "ChangePower"},
    {EventType::CheckPower, "CheckPower"},
    {EventType::CollectCoin, "CollectCoin"},
    {EventType::HammerAmountChanged, "HammerAmountChanged"},
    {EventType::StartCombat, "StartCombat"},
    {EventType::SummonCardClose, "SummonCardClose"},
    {EventType::SummonHeroClose, "SummonHeroClose"},
};
}  // namespace

std::string ToString(EventType type) {
    return EnumToString<EventType>(kNames, type);
}
bool TryParse(std::string_view name, EventType& out) {
    return EnumTryParse<EventType>(kNames, name, out);
}

}  // namespace Vexlore

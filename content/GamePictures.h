#pragma once
// Every picture the game names: the avatar of each card at each tier and of each talent (by the
// catalogues' avatar names), the currency icons and the title. Each becomes a PictureBook recipe
// that the renderer paints from the unit figures and props of assets/models/units.json: a unit
// card shows its figure with the tier's gear, a count card its sign ("+3", "×2", "÷2", "−5"), a
// spell its prop; the badge's colour is the card's rarity.
#include <string>
#include <vector>

#include "engine/visual/PictureBook.h"
#include "game/data/GameData.h"

namespace Vexlore::Content {

class GamePictures {
public:
    // Names of the currency icons, one per kind of money the screens show.
    static constexpr const char* kCoin = "icon_coin";
    static constexpr const char* kSoul = "icon_soul";
    static constexpr const char* kGem = "icon_gem";
    static constexpr const char* kKey = "icon_key";
    static constexpr const char* kHammer = "icon_hammer";
    static constexpr const char* kTitle = "title_castle";
    // The pointing hand of the lessons and hints.
    static constexpr const char* kHand = "icon_hand";
    // Icons of the tab bar and the screens' marks.
    static constexpr const char* kCards = "icon_cards";
    static constexpr const char* kHero = "icon_hero";
    static constexpr const char* kBattle = "icon_battle";
    static constexpr const char* kBuild = "icon_build";
    static constexpr const char* kShop = "icon_shop";
    static constexpr const char* kLock = "icon_lock";
    static constexpr const char* kHealth = "icon_health";
    // The result screens' emblems.
    static constexpr const char* kTrophy = "win_trophy";
    static constexpr const char* kDefeat = "lose_emblem";

    // The recipe for one card tier (the tier's index in the card's info list).
    static Engine::PictureRecipe CardRecipe(const CardData& card, int tier);
    static Engine::PictureRecipe TalentRecipe(const CardHeroConfig& talent);
    // Registers every picture of the catalogues (and the icons); the unit figures must be loaded.
    static void Register(const GameData& data);
    // The same from the default data folder, once per process (later calls only re-register when
    // the book was cleared).
    static void EnsureRegistered();
    // The picture of a card at its first tier in the default catalogue ("" for a card it lacks).
    static std::string CardAvatar(CardType type);
    // The rarity's badge: one to four stars on the rarity's plate.
    static std::string RarityPicture(CardRarity rarity);
};

}  // namespace Vexlore::Content

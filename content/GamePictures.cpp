/*
 * Turns the game's catalogues into picture recipes and files them in the engine's PictureBook
 * under the names the screens ask for. EnsureRegistered loads the unit figures and the default
 * battle data, then hands the game data to Register, which files the rarity badges, the card
 * tiers, the talents and the icons. CardRecipe and TalentRecipe only compose recipes and share one
 * set of badge and rim colours. CardAvatar registers nothing: it looks up in the default catalogue
 * the name under which a card's first picture is filed.
 */
#include "content/GamePictures.h"

#include <algorithm>
#include <iterator>

#include "content/battle/BattleData.h"
#include "content/battle/UnitModels.h"
#include "engine/base/Log.h"
#include "engine/visual/ModelLibrary.h"
#include "game/meta/ArtSprites.h"

namespace Vexlore::Content {

namespace {

// Unpacks 0xRRGGBB into channels from 0 to 1 with full alpha: 0x1D4ED8 becomes 29/255, 78/255 and
// 216/255. Bits above the lowest 24 are masked away.
Engine::Color Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, 1};
}

// Two 0xRRGGBB colours, kept packed until SetBadge converts them for a recipe.
struct Badge {
    unsigned back, glow;
};

// The default branch gives the grey pair to each rarity not named here, so a badge has colours
// whatever value the catalogue holds.
Badge RarityBadge(CardRarity r) {
    switch (r) {
        case CardRarity::Rare:
            return {0x1D4ED8, 0x60A5FA};
        case CardRarity::Epic:
            return {0x6D28D9, 0xC084FC};
        case CardRarity::Legendary:
            return {0xB45309, 0xFCD34D};
        default:
            return {0x475569, 0x94A3B8};
    }
}

void SetBadge(Engine::PictureRecipe& r, Badge b) {
    r.back = Hex(b.back);
    r.glow = Hex(b.glow);
}

// The frame of a tier: wood, iron, gold, diamond, then ruby for the highest.
Engine::Color TierRim(int tier) {
    // The tier is an index into this list and is clamped to it: tier 7 gets the last colour and
    // tier -1 the first. A card with more than five tiers therefore keeps the ruby frame from its
    // fifth tier on.
    static const unsigned kRims[] = {0xA16207, 0x9CA3AF, 0xEAB308, 0x67E8F9, 0xF43F5E};
    const int last = static_cast<int>(std::size(kRims)) - 1;
    return Hex(kRims[std::clamp(tier, 0, last)]);
}

// "Plus_3" → 3, "x_x_2" → 2 (the number after the last underscore, or before "_M").
int CountOf(const std::string& type) {
    // Works on a copy so that a trailing "_M" can be cut off first: "Plus_5_M" becomes "Plus_5"
    // and gives 5. With the suffix left on, the last underscore would stand before the "M" and the
    // result would be 0.
    std::string s = type;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, "_M") == 0) s.resize(s.size() - 2);
    // A name without an underscore, or without digits after the last one, gives 0 rather than an
    // error.
    const size_t at = s.find_last_of('_');
    return at == std::string::npos ? 0 : std::atoi(s.c_str() + at + 1);
}

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned.
bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The picture of a count card: text alone, with no model set. Gain or loss decides both the plate
// and the accent, green with blue for a gain and red with red for a loss.
Engine::PictureRecipe Sign(const std::string& text, bool gain) {
    Engine::PictureRecipe r;
    r.symbol = text;
    r.symbolSize = 0.62f;
    r.symbolAt = {0.5f, 0.52f};
    SetBadge(r, gain ? Badge{0x15803D, 0x4ADE80} : Badge{0xB91C1C, 0xF87171});
    r.accent = gain ? Engine::Color{0.23f, 0.51f, 0.96f, 1} : Engine::Color{0.94f, 0.27f, 0.27f, 1};
    return r;
}

// The prop that stands for a card that is neither a unit nor a count.
const char* PropOf(const std::string& type) {
    // Pairs a card type's exact name with a model name. The four armours share one model, and
    // ArmourTier tells the metal ones apart.
    static const std::pair<const char*, const char*> kProps[] = {{"Sword", "Sword"},
                                                                 {"Axe", "Axe"},
                                                                 {"Hammer", "Hammer"},
                                                                 {"Scythe", "Scythe"},
                                                                 {"Trident", "Trident"},
                                                                 {"Shield", "Shield"},
                                                                 {"Tnt", "Tnt"},
                                                                 {"Meteor", "Meteor"},
                                                                 {"Ufo", "Ufo"},
                                                                 {"Poison", "Poison"},
                                                                 {"HpUp", "Heart"},
                                                                 {"Evolve", "Evolve"},
                                                                 {"LeatherArmor", "Armor"},
                                                                 {"IronArmor", "Armor"},
                                                                 {"GoldArmor", "Armor"},
                                                                 {"DiamondArmor", "Armor"}};
    for (const auto& [card, prop] : kProps)
        if (type == card) return prop;
    // Null sends CardRecipe to its last branch, which takes the type's name as a unit model. A new
    // spell card therefore needs a row in the table above, or it is looked up as a figure.
    return nullptr;
}

// For the three metal armours the kind of armour picks the model's tier, whatever tier the card
// has reached. Other props keep the card's own tier.
int ArmourTier(const std::string& type, int tier) {
    if (type == "IronArmor") return 1;
    if (type == "GoldArmor") return 2;
    if (type == "DiamondArmor") return 3;
    return tier;
}

}  // namespace

// The text of the card type chooses the kind of picture, tested in this order: the count prefixes,
// the prop table, then a unit figure. Count cards ignore both tier and rarity, so each of their
// tiers gets the same recipe.
Engine::PictureRecipe GamePictures::CardRecipe(const CardData& card, int tier) {
    const std::string type = ToString(card.cardType);
    Engine::PictureRecipe r;
    if (StartsWith(type, "Plus_")) {
        // The "_M" ending marks a card that takes units away: "Plus_5_M" is drawn as a minus sign
        // and 5 on red, "Plus_3" as +3 on green.
        const bool loss = type.size() > 2 && type.compare(type.size() - 2, 2, "_M") == 0;
        r = Sign((loss ? "\u2212" : "+") + std::to_string(CountOf(type)), !loss);
    } else if (StartsWith(type, "x_x_")) {
        // Multiplying counts as a gain and dividing as a loss: "x_x_2" gives ×2 on green, while
        // "x_d_2" below gives ÷2 on red.
        r = Sign("\u00D7" + std::to_string(CountOf(type)), true);
    } else if (StartsWith(type, "x_d_")) {
        r = Sign("\u00F7" + std::to_string(CountOf(type)), false);
    } else if (const char* prop = PropOf(type)) {
        r.model = prop;
        // Only the model takes the armour's own tier. The rim below follows the card's tier, so
        // IronArmor at tier 3 is tier 1 armour in a diamond frame.
        r.tier = ArmourTier(type, tier);
        r.yaw = 15;
        r.zoom = 1.05f;
        // Long weapons lie across the picture so they fill it.
        if (type == "Sword" || type == "Axe" || type == "Hammer" || type == "Scythe" || type == "Trident")
            r.roll = -40;
        SetBadge(r, RarityBadge(card.rarity));
        r.rim = TierRim(tier);
    } else {
        // A unit card: the figure itself, in the gear of the tier.
        r.model = type;
        // The tier goes in unclamped here, whereas TierRim limits it for the frame.
        r.tier = tier;
        r.zoom = 1.1f;
        SetBadge(r, RarityBadge(card.rarity));
        r.rim = TierRim(tier);
    }
    return r;
}

Engine::PictureRecipe GamePictures::TalentRecipe(const CardHeroConfig& talent) {
    Engine::PictureRecipe r;
    switch (talent.cardType) {
        case CardHeroType::Attack:
            r.model = "Sword";
            r.roll = -40;
            break;
        case CardHeroType::Hp:
            r.model = "Heart";
            break;
        case CardHeroType::CritDmg:
            r.model = "Target";
            break;
        case CardHeroType::CritChange:
            r.model = "Clover";
            break;
        // Talent types without a case of their own share the bolt, so a new type still gets a
        // picture.
        default:
            r.model = "Bolt";
            break;
    }
    // The rarer the talent, the richer the metal of its emblem.
    r.tier = static_cast<int>(talent.rarity);
    // The rarity's numeric value serves as the tier index, so the order of the CardRarity
    // enumerators decides both the metal and the frame. Reordering them would change these
    // pictures.
    r.rim = TierRim(r.tier);
    r.yaw = 10;
    r.zoom = 1.05f;
    SetBadge(r, RarityBadge(talent.rarity));
    return r;
}

// Register files the badges under this name, so code that shows one should ask for the name here
// rather than spell it out.
std::string GamePictures::RarityPicture(CardRarity rarity) {
    return "rarity_" + ToString(rarity);
}

// Follows the pointers to both catalogues without a check, so the data must be loaded.
// EnsureRegistered calls it only after the battle data reports Ok.
void GamePictures::Register(const GameData& data) {
    // Star counts map to rarities by number, 1 star to value 0 and 4 stars to value 3, which
    // relies on CardRarity rising from 0 without gaps.
    for (int stars = 1; stars <= 4; ++stars) {
        const auto rarity = static_cast<CardRarity>(stars - 1);
        Engine::PictureRecipe r;
        for (int i = 0; i < stars; ++i) r.symbol += "\u2605";
        // Three or four stars are drawn smaller because the longer row has to fit the same plate.
        r.symbolSize = stars <= 2 ? 0.42f : 0.3f;
        r.symbolColor = Hex(0xFDE68A);
        SetBadge(r, RarityBadge(rarity));
        Engine::PictureBook::Register(RarityPicture(rarity), r);
    }
    // The picture's name comes from the data, while the position in the info list is the tier that
    // shapes the recipe. Reordering a card's info entries changes their gear and frames.
    for (const CardData& card : data.dataConfig->DataConfig.collectionCard)
        for (size_t t = 0; t < card.info.size(); ++t)
            Engine::PictureBook::Register(card.info[t].avt, CardRecipe(card, static_cast<int>(t)));
    for (const CardHeroConfig& talent : data.dataHero->listCardHeroConfig)
        Engine::PictureBook::Register(talent.avt, TalentRecipe(talent));
    // Icons stand without a plate, hence badge = false. Only the title, the trophy and the defeat
    // emblem ask for a span of 2.
    auto icon = [](const char* name, const char* model, int tier, int span = 1) {
        Engine::PictureRecipe r;
        r.model = model;
        r.tier = tier;
        r.span = span;
        r.badge = false;
        r.yaw = 12;
        r.zoom = 1.1f;
        Engine::PictureBook::Register(name, r);
    };
    // Also the marker by which EnsureRegistered knows the book is filled. Without this entry each
    // call would register everything again.
    icon(kCoin, "Coin", 0);
    icon(kSoul, "Soul", 0);
    icon(kGem, "Gem", 0);
    icon(kKey, "Key", 0);
    icon(kHammer, "Hammer", 1);
    icon(kHand, "Hand", 0);
    icon(kTitle, "Castle", 0, 2);
    icon(kCards, "CardFan", 0);
    icon(kHero, "Human", 2);
    icon(kBuild, "Castle", 0);
    icon(kShop, "Gem", 0);
    icon(kLock, "Padlock", 0);
    icon(kHealth, "Heart", 0);
    icon(kTrophy, "Trophy", 0, 2);
    icon(kDefeat, "Skeleton", 0, 2);
    // What a card the art lacks, or an empty offer, shows: a fan of cards on a grey plate.
    Engine::PictureRecipe none;
    none.model = "CardFan";
    none.back = Hex(0x374151);
    none.glow = Hex(0x6B7280);
    none.rim = Hex(0x9CA3AF);
    Engine::PictureBook::Register(kArtPlaceholder, none);
    // Built by hand because the icon helper above has no parameter for the roll that lays the
    // sword across the picture.
    Engine::PictureRecipe sword;
    sword.model = "Sword";
    sword.tier = 2;
    sword.badge = false;
    sword.roll = -40;
    sword.zoom = 1.15f;
    Engine::PictureBook::Register(kBattle, sword);
}

std::string GamePictures::CardAvatar(CardType type) {
    const BattleDataResult& data = DefaultBattleData();
    if (!data.Ok()) return {};
    const CardData* card = data.data->game->dataConfig->DataConfig.FindCard(type);
    if (!card) return {};
    // The empty test comes first, so info[0] is read only when it exists. A card without tiers, or
    // whose first tier names no picture, falls back to its own avatar.
    return card->info.empty() || card->info[0].avt.empty() ? card->avatar : card->info[0].avt;
}

void GamePictures::EnsureRegistered() {
    // Asks the book itself instead of keeping a flag, so clearing the book makes the next call
    // fill it again.
    if (Engine::PictureBook::CellOf(kCoin) >= 0) return;
    const UnitModelsResult& figures = UnitModels::EnsureLoaded();
    // Missing figures are logged but do not stop the registration, since recipes hold only model
    // names.
    if (!figures.ok) Engine::Log::Error("The unit figures cannot be read: " + figures.error.Describe());
    const BattleDataResult& data = DefaultBattleData();
    // Leaves the book without the coin icon, so a later call tries again.
    if (!data.Ok()) return;
    Register(*data.data->game);
}

}  // namespace Vexlore::Content

/*
 * Pins the enumerations the game data is written in and the card groupings derived from them.
 * Conversions go from value to name, from name to value and from number to value, and refuse what
 * the tables do not hold. The family checks then show how a card's name decides whether it adds,
 * subtracts, multiplies or divides, and which unit kind shares a name with which card.
 */
#include <gtest/gtest.h>

#include "game/data/CardEnums.h"
#include "game/data/CardFamily.h"
#include "game/data/HeroEnums.h"

using namespace Vexlore;

TEST(CardEnums, NamesAndValuesRoundTrip) {
    struct Case {
        CardType type;
        int value;
        const char* name;
    };
    for (auto c : {Case{CardType::Plus_1, 0, "Plus_1"}, Case{CardType::Tnt, 23, "Tnt"},
                   Case{CardType::Poison, 26, "Poison"}, Case{CardType::Plus_2, 38, "Plus_2"},
                   Case{CardType::x_d_3, 48, "x_d_3"}, Case{CardType::Plus_6_M, 54, "Plus_6_M"},
                   Case{CardType::KnightHorse, 58, "KnightHorse"}}) {
        EXPECT_EQ(static_cast<int>(c.type), c.value) << c.name;
        EXPECT_EQ(ToString(c.type), c.name);
        CardType parsed = CardType::Plus_1;
        ASSERT_TRUE(TryParse(c.name, parsed)) << c.name;
        EXPECT_EQ(parsed, c.type);
        EXPECT_EQ(EnumFromInt<CardType>(c.value), c.type);
    }
    // A failed parse must leave the output as it was, so the variable starts at a value that could
    // not have come from a successful parse of this text.
    CardType untouched = CardType::Dino;
    EXPECT_FALSE(TryParse("plus_1", untouched)) << "names are case-sensitive";
    EXPECT_EQ(untouched, CardType::Dino);
    // The values run from 0 to 58, so 59 is the first one without a name. It prints as its number,
    // while EnumFromInt returns an empty optional for it and for -1.
    EXPECT_EQ(ToString(static_cast<CardType>(59)), "59");
    EXPECT_FALSE(EnumFromInt<CardType>(59).has_value());
    EXPECT_FALSE(EnumFromInt<CardType>(-1).has_value());
}

TEST(CardEnums, DesignerSpellingsAndOtherTables) {
    // These spellings are the names the enumerations print, so correcting one here would break the
    // match with the declared value.
    EXPECT_EQ(ToString(WeaponType::Sworld), "Sworld");
    EXPECT_EQ(ToString(StatusIcon::POISION), "POISION");
    EXPECT_EQ(ToString(SpecialAbility::Poision), "Poision");
    EXPECT_EQ(static_cast<int>(StatusIcon::HAMMER), 7);
    EXPECT_EQ(static_cast<int>(TypeChar::Necromancer), 24);
    EXPECT_EQ(static_cast<int>(CardRarity::None), 4);
    EXPECT_EQ(static_cast<int>(UpgradeType::Armor), 6);
    EXPECT_EQ(static_cast<int>(MethodUnlock::Gem), 3);
    EXPECT_EQ(static_cast<int>(UnitStats::Range), 5);
    EXPECT_EQ(static_cast<int>(StatBonusType::Attack), 2);
    EXPECT_EQ(static_cast<int>(TypeUnlock::Ads), 3);
    EXPECT_EQ(EnumCount<TypeChar>(), 27);
    EXPECT_EQ(EnumCount<CardGroup>(), 6);
}

TEST(CardFamily, RecognisedByName) {
    struct Case {
        CardType type;
        bool amount, negative, multiply, divide;
        int n, factor;
    };
    // The _M ending turns the amount negative, and such a card still counts as an amount. Factor
    // gives the bare number for multiply and divide alike, so a caller must also ask which of the
    // two it is. Digits alone do not make a family: Spider2099 belongs to none.
    for (auto c : {
             Case{CardType::Plus_1, true, false, false, false, 1, 0},
             Case{CardType::Plus_6, true, false, false, false, 6, 0},
             Case{CardType::Plus_3_M, true, true, false, false, -3, 0},
             Case{CardType::x_x_2, false, false, true, false, 0, 2},
             Case{CardType::x_x_6, false, false, true, false, 0, 6},
             Case{CardType::x_d_3, false, false, false, true, 0, 3},
             Case{CardType::Dino, false, false, false, false, 0, 0},
             Case{CardType::Spider2099, false, false, false, false, 0, 0},
         }) {
        SCOPED_TRACE(ToString(c.type));
        EXPECT_EQ(CardFamily::IsAmount(c.type), c.amount);
        EXPECT_EQ(CardFamily::IsNegativeAmount(c.type), c.negative);
        EXPECT_EQ(CardFamily::IsMultiply(c.type), c.multiply);
        EXPECT_EQ(CardFamily::IsDivide(c.type), c.divide);
        EXPECT_EQ(CardFamily::Amount(c.type), c.n);
        EXPECT_EQ(CardFamily::Factor(c.type), c.factor);
    }
    int spells = 0;
    for (int i = 0; i < EnumCount<CardType>(); ++i) spells += CardFamily::IsSpell(static_cast<CardType>(i));
    EXPECT_EQ(spells, 4);
    EXPECT_TRUE(CardFamily::IsSpell(CardType::Ufo));
}

TEST(CardFamily, UnitKindsMatchCardsOfTheSameName) {
    // An optional equals a plain value only when it holds one, so these lines also check that a
    // card was found.
    EXPECT_EQ(CardFamily::CardOf(TypeChar::Dino), CardType::Dino);
    EXPECT_EQ(CardFamily::CardOf(TypeChar::KnightHorse), CardType::KnightHorse);
    EXPECT_FALSE(CardFamily::CardOf(TypeChar::Human).has_value());
    EXPECT_FALSE(CardFamily::CardOf(TypeChar::Boss).has_value());
    EXPECT_FALSE(CardFamily::CardOf(TypeChar::Necromancer).has_value());
    EXPECT_EQ(CardFamily::CharOf(CardType::Cannon), TypeChar::Cannon);
    EXPECT_FALSE(CardFamily::CharOf(CardType::Sword).has_value());
    int kindsWithCards = 0;
    for (int i = 0; i < EnumCount<TypeChar>(); ++i)
        kindsWithCards += CardFamily::CardOf(static_cast<TypeChar>(i)).has_value();
    // Of the 27 kinds, the three without a card are those checked above: Human, Boss and
    // Necromancer.
    EXPECT_EQ(kindsWithCards, 24);
}

/*
 * Sorts cards into families and reads their numbers from the enumerators' own names. SplitName
 * cuts a name at each underscore, the tests compare the parts, and Amount and Factor parse the
 * number only after the matching test has passed. Renaming an enumerator can therefore change its
 * family or value; spells are the exception, being listed by value.
 */
#include "game/data/CardFamily.h"

#include <charconv>

namespace Vexlore::CardFamily {
namespace {

int ParseWhole(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int; trailing characters or overflow give 0.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

bool IsXCard(CardType type, std::string_view second) {
    auto parts = SplitName(type);
    return parts.size() == 3 && parts[0] == "x" && parts[1] == second;
}

}  // namespace

std::vector<std::string_view> SplitName(CardType type) {
    std::vector<std::string_view> parts;
    std::string_view name = EnumNameOf(type);
    size_t start = 0;
    while (true) {
        size_t cut = name.find('_', start);
        // For the last part cut is npos, which makes substr take the rest of the name.
        parts.push_back(name.substr(start, cut == std::string_view::npos ? cut : cut - start));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return parts;
}

bool IsAmount(CardType type) {
    return EnumNameOf(type).starts_with("Plus_");
}

bool IsNegativeAmount(CardType type) {
    if (!IsAmount(type)) return false;
    auto parts = SplitName(type);
    return parts.size() >= 3 && parts[2] == "M";
}

bool IsMultiply(CardType type) {
    return IsXCard(type, "x");
}

bool IsDivide(CardType type) {
    return IsXCard(type, "d");
}

bool IsSpell(CardType type) {
    return type == CardType::Tnt || type == CardType::Ufo || type == CardType::Meteor ||
           type == CardType::Poison;
}

int Amount(CardType type) {
    if (!IsAmount(type)) return 0;
    auto parts = SplitName(type);
    int n = parts.size() >= 2 ? ParseWhole(parts[1]) : 0;
    // Plus_3_M splits into Plus, 3 and M and gives -3.
    return IsNegativeAmount(type) ? -n : n;
}

int Factor(CardType type) {
    if (!IsMultiply(type) && !IsDivide(type)) return 0;
    // Both tests demand exactly three parts, so index 2 exists here.
    return ParseWhole(SplitName(type)[2]);
}

std::optional<CardType> CardOf(TypeChar kind) {
    // Matched by name because the numbers differ: Dino is 1 in TypeChar but 8 in CardType.
    return EnumFromName<CardType>(EnumNameOf(kind));
}

std::optional<TypeChar> CharOf(CardType type) {
    return EnumFromName<TypeChar>(EnumNameOf(type));
}

}  // namespace Vexlore::CardFamily

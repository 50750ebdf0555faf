#pragma once
// Card families are told apart by the text of the card's name, split at every "_":
// "Plus_N" adds N units ("Plus_N_M" takes N away), "x_x_N" multiplies by N, "x_d_N" divides by N.
#include <optional>
#include <string_view>
#include <vector>

#include "game/data/CardEnums.h"

namespace Vexlore::CardFamily {

std::vector<std::string_view> SplitName(CardType type);

bool IsAmount(CardType type);          // name begins "Plus_"
bool IsNegativeAmount(CardType type);  // an amount card whose third part is "M"
bool IsMultiply(CardType type);        // x_x_2 .. x_x_6
bool IsDivide(CardType type);          // x_d_2, x_d_3
bool IsSpell(CardType type);           // Tnt, Ufo, Meteor, Poison

// N of an amount card, negative for the "_M" cards; 0 for any other card.
int Amount(CardType type);
// N of a multiply or divide card (the third part); 0 for any other card.
int Factor(CardType type);

// A unit kind and the battle card of the same name (Human, Boss and Necromancer have none).
std::optional<CardType> CardOf(TypeChar kind);
std::optional<TypeChar> CharOf(CardType type);

}  // namespace Vexlore::CardFamily

#include "game/util/Utility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "game/util/ShortestDecimal.h"

namespace Vexlore {
namespace {

constexpr std::array<std::string_view, 30> kSuffixes = {
    "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak",
    "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az"};

std::string Plain(double number) {
    return ShortestDecimal::Plain(number);
}

// The number as the shortest decimal that reads back to it: digits d0 d1 d2 … and the power of
// ten of d0. Rounding works on these digits so that 1050 rounds like the decimal 1.05 it stands
// for, not like the binary fraction nearest to it.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal ToDecimal(double positive) {
    const std::string scientific = ShortestDecimal::Scientific(positive);
    std::string_view text(scientific);
    size_t e = text.find('e');
    Decimal d;
    for (char c : text.substr(0, e))
        if (c != '.') d.digits.push_back(c);
    d.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return d;
}

// The digits whose place value is at least 10^place, rounded with halves to even.
long long RoundAt(const Decimal& d, int place) {
    int keep = d.exponent - place + 1;  // at least 1: the number is at least 10^place
    long long kept = 0;
    for (int i = 0; i < keep; ++i)
        kept = kept * 10 + (i < static_cast<int>(d.digits.size()) ? d.digits[i] - '0' : 0);
    if (keep >= static_cast<int>(d.digits.size())) return kept;
    int first = d.digits[keep] - '0';
    bool rest = d.digits.find_first_not_of('0', keep + 1) != std::string::npos;
    if (first > 5 || (first == 5 && (rest || kept % 2 == 1))) ++kept;
    return kept;
}

}  // namespace

std::string Utility::Convert(double number) {
    if (!std::isfinite(number)) return Plain(number);
    if (number < 1000) {
        double whole = std::nearbyint(number);  // the default rounding mode sends halves to even
        if (whole == 0) whole = 0;              // no "-0"
        return Plain(whole);
    }
    Decimal d = ToDecimal(number);
    // x ÷ 1000^k < 1000 first holds for k = floor(exponent ÷ 3).
    int k = d.exponent / 3;
    if (k > static_cast<int>(kSuffixes.size())) {
        int intDigits = d.exponent - 3 * k + 1;
        std::string out = d.digits.substr(0, static_cast<size_t>(intDigits));
        out.append(static_cast<size_t>(std::max(0, intDigits - static_cast<int>(d.digits.size()))), '0');
        if (static_cast<int>(d.digits.size()) > intDigits) out += "." + d.digits.substr(intDigits);
        return out;
    }
    std::string out;
    if (d.exponent - 3 * k < 2) {  // quotient below 100: one decimal
        long long tenths = RoundAt(d, 3 * k - 1);
        out = std::to_string(tenths / 10);
        if (tenths % 10 != 0) out += "." + std::to_string(tenths % 10);
    } else {
        out = std::to_string(RoundAt(d, 3 * k));
    }
    return out + std::string(kSuffixes[static_cast<size_t>(k - 1)]);
}

float Utility::CalculateAttackPower(float atk, float critChange, float critDmg, float atkCoolDown,
                                    float multiAtk) {
    return (critChange * 0.01f * atk * critDmg * 0.01f + atk) / atkCoolDown * multiAtk;
}

float Utility::CalculateDefensePower(float hp, float multiHp) {
    return hp * 0.2f * multiHp;
}

float Utility::CalculatePower(float atk, float hp, float critChange, float critDmg, float atkCoolDown,
                              float multiAtk, float multiHp) {
    return CalculateDefensePower(hp, multiHp) +
           CalculateAttackPower(atk, critChange, critDmg, atkCoolDown, multiAtk);
}

int Utility::EvolutionTier(int level) {
    return static_cast<int>((static_cast<long long>(level) - 1) / 5);
}

float Utility::DoublingFactor(int i) {
    return std::ldexp(1.0f, i / 5);
}

float Utility::DoublingSum(float up, int n) {
    float sum = 0;
    if (up == 0) return sum;
    for (int i = 0; static_cast<long long>(i) + 2 <= n; ++i) {
        sum += up * DoublingFactor(i);
        if (!std::isfinite(sum)) break;  // nothing more can change it
    }
    return sum;
}

}  // namespace Vexlore

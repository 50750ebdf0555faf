#pragma once
#include <span>
#include <string>
#include <string_view>

namespace Vexlore {

// One row of an enumeration's name table.
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

// The name of a value; a value outside the table reads as its number, so a stray value still
// shows up legibly in logs.
template <class E>
std::string EnumToString(std::span<const EnumName<E>> table, E value) {
    for (const auto& row : table)
        if (row.value == value) return std::string(row.name);
    return std::to_string(static_cast<long long>(value));
}

// Exact, case-sensitive name match. Leaves `out` untouched and returns false for an unknown name.
template <class E>
bool EnumTryParse(std::span<const EnumName<E>> table, std::string_view name, E& out) {
    for (const auto& row : table) {
        if (row.name == name) {
            out = row.value;
            return true;
        }
    }
    return false;
}

}  // namespace Vexlore

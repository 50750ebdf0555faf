#pragma once
// Name <-> value conversion for the catalogue enumerations. Each of them runs 0..N-1 without gaps,
// so a table of names in value order (EnumTraits<E>::names) is all a type needs.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Vexlore {

template <class E>
struct EnumTraits;

template <class E>
constexpr int EnumCount() {
    return static_cast<int>(EnumTraits<E>::names.size());
}

template <class E>
constexpr bool IsValidEnum(E value) {
    return static_cast<int>(value) >= 0 && static_cast<int>(value) < EnumCount<E>();
}

// The name of a value, or "" for a value outside the enumeration.
template <class E>
constexpr std::string_view EnumNameOf(E value) {
    return IsValidEnum(value) ? std::string_view(EnumTraits<E>::names[static_cast<size_t>(value)])
                              : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (size_t i = 0; i < EnumTraits<E>::names.size(); ++i)
        if (name == EnumTraits<E>::names[i]) return static_cast<E>(static_cast<int>(i));
    return std::nullopt;
}

template <class E>
constexpr std::optional<E> EnumFromInt(int value) {
    if (value < 0 || value >= EnumCount<E>()) return std::nullopt;
    return static_cast<E>(value);
}

}  // namespace Vexlore

#pragma once
// Declares an enumeration, its name table and the house ToString / TryParse pair from one list, so
// names and values cannot drift apart. Values are the list positions, 0..N-1.
#include <cstdint>

#include "game/data/EnumTable.h"

#define VEX_ENUM_VALUE(name) name,
#define VEX_ENUM_NAME(name) #name,
#define VEX_DECLARE_ENUM(Type, LIST)                                         \
    enum class Type : int32_t { LIST(VEX_ENUM_VALUE) };                      \
    template <>                                                              \
    struct EnumTraits<Type> {                                                \
        static constexpr std::array names{LIST(VEX_ENUM_NAME)};              \
    };                                                                       \
    /* A value outside the enumeration reads as its number. */               \
    inline std::string ToString(Type value) {                                \
        return IsValidEnum(value) ? std::string(EnumNameOf(value))           \
                                  : std::to_string(static_cast<int>(value)); \
    }                                                                        \
    inline bool TryParse(std::string_view name, Type& out) {                 \
        auto v = EnumFromName<Type>(name);                                   \
        if (v) out = *v;                                                     \
        return v.has_value();                                                \
    }

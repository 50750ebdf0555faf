#pragma once
#include <compare>
#include <typeindex>

namespace Vexlore {

// The key of a catalogue row: an enumeration value with its type, so keys of different enumerations
// never compare equal even when their numbers do.
struct EnumKey {
    std::type_index type;
    int value;

    template <class E>
    static EnumKey Of(E e) {
        return EnumKey{std::type_index(typeid(E)), static_cast<int>(e)};
    }

    bool operator==(const EnumKey&) const = default;
    std::strong_ordering operator<=>(const EnumKey& other) const {
        if (type != other.type)
            return type < other.type ? std::strong_ordering::less : std::strong_ordering::greater;
        return value <=> other.value;
    }
};

// A catalogue row that can be filed under its key.
class IConfig {
public:
    virtual ~IConfig() = default;
    virtual EnumKey GetKey() const = 0;
};

}  // namespace Vexlore

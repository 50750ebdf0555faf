#pragma once
#include <map>
#include <type_traits>
#include <vector>

#include "game/data/IConfig.h"

namespace Vexlore {

// Base of the catalogue assets held by the data container. The map points into the asset's own row
// lists, so it is (re)built by Init once the lists are final.
class Data {
public:
    Data() = default;
    // A copy has its own rows, so it starts with an empty map (the original's points elsewhere).
    Data(const Data&) {}
    Data& operator=(const Data&) {
        itemDictionary.clear();
        return *this;
    }
    virtual ~Data() = default;

    std::map<EnumKey, const IConfig*> itemDictionary;

    virtual void Init() {}

    // Files every row under its key; a later row of the same key replaces an earlier one.
    template <class Row>
    void AddItemDataFromList(const std::vector<Row>& rows) {
        for (const Row& row : rows) itemDictionary[row.GetKey()] = &row;
    }

    // The row filed under the key when it is a T, else null.
    template <class T>
    const T* FindItemData(EnumKey key) const {
        auto it = itemDictionary.find(key);
        return it == itemDictionary.end() ? nullptr : dynamic_cast<const T*>(it->second);
    }
    template <class T, class E>
    requires std::is_enum_v<E>
    const T* FindItemData(E key) const { return FindItemData<T>(EnumKey::Of(key)); }
};

}  // namespace Vexlore

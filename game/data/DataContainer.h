#pragma once
// Holds the catalogue assets reached as DataContainer::Instance()->GetData<T>() (hero, stat labels,
// the second card table). The boot scene fills listData from the loaded designer data.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/Singleton.h"
#include "game/data/Data.h"

namespace Vexlore {

class DataContainer : public Singleton<DataContainer> {
public:
    std::vector<std::shared_ptr<Data>> listData;

    // Files every asset's rows, in list order.
    void Start() override;

    // The first asset of the list that is a T, or null.
    template <class T>
    T* GetData() const {
        for (const auto& data : listData)
            if (auto* found = dynamic_cast<T*>(data.get())) return found;
        return nullptr;
    }
};

}  // namespace Vexlore

/*
 * Runs Init on each asset in listData, skipping null entries.
 */
#include "game/data/DataContainer.h"

namespace Vexlore {

void DataContainer::Start() {
    for (const auto& data : listData)
        if (data) data->Init();
}

}  // namespace Vexlore

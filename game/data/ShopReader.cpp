/*
 * Reads the two shop prices, each at least 1, and publishes them last, so a throw on the way
 * leaves out.shopPrices as it was.
 */
#include "game/data/DataReaders.h"
#include "game/data/JsonFields.h"

namespace Vexlore::DataReaders {

void ReadShop(const std::string& file, const nlohmann::json& root, GameData& out) {
    JsonFields top(file, root, "");
    auto prices = std::make_shared<ShopPrices>();
    prices->costCommonCard = top.IntAtLeast("costCommonCard", 1);
    prices->costRareCard = top.IntAtLeast("costRareCard", 1);
    top.Finish();
    out.shopPrices = std::move(prices);
}

}  // namespace Vexlore::DataReaders

#pragma once

namespace Vexlore {

// Coin prices of the shop's two daily card offers (ten copies of the common pick, five of the rare).
struct ShopPrices {
    int costCommonCard = 0;
    int costRareCard = 0;
};

}  // namespace Vexlore

#include "content/campaign/MetaBot.h"

#include "content/campaign/CampaignRun.h"
#include "engine/core/GameObject.h"
#include "game/meta/HomeUI.h"
#include "game/profile/Profile.h"

namespace Vexlore::Content {
namespace {

// At most this many of each home upgrade a level: the rest is kept for the collection.
constexpr int kUpgradesPerLevel = 1;

}  // namespace

std::vector<std::string> MetaBot::SpendBeforeLevel() {
    std::vector<std::string> bought;
    BuyHomeUpgrades(bought);
    return bought;
}

void MetaBot::BuyHomeUpgrades(std::vector<std::string>& bought) {
    HomeUI* home = HomeUI::Instance();
    if (!home) return;
    struct Upgrade {
        const char* button;
        Engine::Ref<Engine::GameObject> videoMark;
        int* count;
        const char* label;
    };
    const Upgrade upgrades[] = {{"BtnUpDmg", home->adsBtnDmg, &home->dmgUpgrades, "damage upgrade"},
                                {"BtnUpHp", home->adsBtnHp, &home->hpUpgrades, "health upgrade"}};
    for (const Upgrade& u : upgrades) {
        for (int i = 0; i < kUpgradesPerLevel; ++i) {
            // The video mark shows while the coins do not cover the price.
            if (u.videoMark && u.videoMark->activeInHierarchy()) break;
            const int coins = Profile::CoinAmount();
            const int before = *u.count;
            if (!run_.Tap(u.button)) break;
            run_.Frames(2);
            if (*u.count == before || Profile::CoinAmount() >= coins) break;
            bought.push_back(std::string(u.label) + " for " + std::to_string(coins - Profile::CoinAmount()));
        }
    }
}

}  // namespace Vexlore::Content

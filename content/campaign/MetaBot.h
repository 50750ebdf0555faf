#pragma once
// Spends between levels as a thrifty player does, through the home screen's own buttons: what a
// tap on them does (prices, refusals, videos) is the screens' code, the bot only decides what to
// press. It never starts a video: a button that would ask for one is left alone.
#include <string>
#include <vector>

namespace Vexlore::Content {

class CampaignRun;

class MetaBot {
public:
    explicit MetaBot(CampaignRun& run) : run_(run) {}

    // On the home screen before a run; what was bought, one short line each.
    std::vector<std::string> SpendBeforeLevel();

private:
    void BuyHomeUpgrades(std::vector<std::string>& bought);

    CampaignRun& run_;
};

}  // namespace Vexlore::Content

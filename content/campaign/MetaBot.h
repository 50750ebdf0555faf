#pragma once
// Spends between levels as a thrifty player does, through the screens' own buttons and panels:
// what a press does (prices, refusals, videos) is the screens' code, the bot only decides what to
// press. It never starts a video: a button that would ask for one is left alone. In order: card
// summons with the coins (ten at a time while the bulk price is covered), every card levelled up
// that has the copies, talent summons with the souls, the loadout filled with the strongest cards,
// and one of each home upgrade while the coins cover it.
#include <string>
#include <vector>

namespace Vexlore::Content {

class CampaignRun;

class MetaBot {
public:
    explicit MetaBot(CampaignRun& run) : run_(run) {}

    // On the home screen before a run; what was bought, one short line each.
    std::vector<std::string> SpendBeforeLevel();

    // Coins kept back from card summons for the level's home upgrades.
    static constexpr int kUpgradeReserve = 300;

private:
    void SummonCards(std::vector<std::string>& bought);
    void LevelUpCards(std::vector<std::string>& bought);
    void SummonTalents(std::vector<std::string>& bought);
    void FillLoadout(std::vector<std::string>& bought);
    void BuyHomeUpgrades(std::vector<std::string>& bought);
    // Through the result display a summon opens, back to the panel.
    void PassSummonResults();

    CampaignRun& run_;
};

}  // namespace Vexlore::Content

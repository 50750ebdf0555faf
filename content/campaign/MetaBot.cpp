/*
 * Spends the profile's coins and souls by pressing the screens' own buttons, and judges each press
 * by what changed afterwards rather than by the press itself. SpendBeforeLevel runs the steps in a
 * fixed order, since summoned copies can pay for level-ups and the loadout is then ranked on the
 * new levels. The steps append to one shared list of lines, and the current balance is read from
 * Profile again before a purchase. The summon steps hand over to PassSummonResults, which taps the
 * result display away before the next press. Loops are bounded, so a screen that stops responding
 * ends a step instead of hanging the run.
 */
#include "content/campaign/MetaBot.h"

#include <algorithm>

#include "content/campaign/CampaignRun.h"
#include "content/meta/OpenPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "game/battle/links/BattleLinks.h"
#include "game/data/CardFamily.h"
#include "game/meta/CardInformationTile.h"
#include "game/meta/CardSelectedInfo.h"
#include "game/meta/CardSummon.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/HomeUI.h"
#include "game/meta/PanelCollection.h"
#include "game/meta/PanelHero.h"
#include "game/meta/PanelInfoCard.h"
#include "game/meta/PanelSummonCard.h"
#include "game/profile/Profile.h"

namespace Vexlore::Content {
namespace {

// At most this many of each home upgrade a level: the rest is kept for the collection.
constexpr int kUpgradesPerLevel = 1;
// Bounds on one visit's presses, so that a button that never turns off cannot hold the bot.
constexpr int kMaxPresses = 60;

// A null reference, a greyed-out button and one on a hidden panel all count as not pressable, so
// callers need no checks of their own on the button.
bool CanPress(const Engine::Ref<Engine::Button>& button) {
    return button && button->interactable && button->gameObject()->activeInHierarchy();
}

// How much a card is worth in the hand at the start of a run: multiplying and adding soldiers
// first (the bigger the better), then the strongest fighters by their rated power.
float LoadoutValue(CardType type) {
    const std::string name = ToString(type);
    // rfind with position 0 is a starts-with test. The tiers are 1e7 and 1e6 plus the digit, so
    // x_x_3 gives 10000003 and Plus_6 gives 1000006; whole numbers of this size are still exact in
    // a float. The order holds while rated power stays below 1e6, and only one digit is read, so a
    // two-digit amount would need other parsing. Plus_ names containing _M, and the x_d_ cards,
    // fall through to the power rating, or to 0 without card data.
    if (name.rfind("x_x_", 0) == 0) return 1e7f + static_cast<float>(name.back() - '0');
    if (name.rfind("Plus_", 0) == 0 && name.find("_M") == std::string::npos)
        return 1e6f + static_cast<float>(name[5] - '0');
    const CardData* data = BattleLinks::Config().FindCard(type);
    return data ? PanelInfoCard::CardPower(*data, BattleLinks::Config().baseAttackCoolDown) : 0.f;
}

}  // namespace

void MetaBot::PassSummonResults() {
    // The results fade in, the buttons come after a pause; a player looks, goes on, and closes.
    for (int frame = 0; frame < 600; ++frame) {
        // The panel is looked up afresh on each turn, so once it is gone the loop ends by itself.
        PanelSummonCard* shown = Engine::FindObjectOfType<PanelSummonCard>();
        if (!shown) return;
        const bool next = shown->_stateSummon == StateSummon::ShowCard && shown->continueBtt &&
                          shown->continueBtt->activeInHierarchy();
        // Continue is preferred while a card is being shown; otherwise close is tried. If the
        // chosen button is not there or its tap fails, one frame passes and the next turn looks
        // again. Taps count towards the 600 turns too.
        if (next
                ? run_.TapObject(*shown->continueBtt)
                : shown->closeBtt && shown->closeBtt->activeInHierarchy() && run_.TapObject(*shown->closeBtt))
            continue;
        run_.Frames(1);
    }
}

std::vector<std::string> MetaBot::SpendBeforeLevel() {
    std::vector<std::string> bought;
    if (GlobalUI::Instance()) {
        SummonCards(bought);
        LevelUpCards(bought);
        SummonTalents(bought);
        FillLoadout(bought);
    }
    // Outside the check above because the upgrades need only HomeUI, which BuyHomeUpgrades tests
    // itself. It comes last, when the summons have already left the reserve untouched.
    BuyHomeUpgrades(bought);
    run_.Frames(2);
    return bought;
}

void MetaBot::SummonCards(std::vector<std::string>& bought) {
    GlobalUI* hud = GlobalUI::Instance();
    OpenPanel open(hud->panelCollection);
    PanelCollection* panel =
        hud->panelCollection ? hud->panelCollection->GetComponent<PanelCollection>() : nullptr;
    if (!panel) return;
    for (int i = 0; i < kMaxPresses; ++i) {
        const int coins = Profile::CoinAmount();
        // The reserve is added to both prices, so a summon cannot eat into it. With the 950 and
        // 100 printed on the buttons, 1250 coins buy ten and leave 300, 1249 coins buy a single
        // card, and 399 stop the loop.
        const bool ten = coins >= CardSummon::kPriceTen + kUpgradeReserve;
        const bool one = coins >= CardSummon::kPriceOne + kUpgradeReserve;
        const Engine::Ref<Engine::Button>& button = ten ? panel->x10 : panel->x1;
        if (!(ten || one) || !CanPress(button)) break;
        button->Press();
        // A press that was refused, or that left the coins where they were, ends the step. Without
        // this the same press would be repeated up to kMaxPresses times.
        if (!panel->refusal.empty() || Profile::CoinAmount() >= coins) break;
        bought.push_back(std::string(ten ? "ten cards" : "a card") + " for " +
                         std::to_string(coins - Profile::CoinAmount()));
        PassSummonResults();
    }
}

void MetaBot::LevelUpCards(std::vector<std::string>& bought) {
    GlobalUI* hud = GlobalUI::Instance();
    OpenPanel open(hud->panelCollection);
    PanelCollection* panel =
        hud->panelCollection ? hud->panelCollection->GetComponent<PanelCollection>() : nullptr;
    if (!panel) return;
    // The types are copied out first and each tile is looked up again by type, so no tile pointer
    // is kept across the presses. Despite the name, locked cards are listed too; they drop out
    // where the level-up button cannot be pressed.
    std::vector<CardType> owned;
    for (const auto& tile : panel->listCardInfo)
        if (tile) owned.push_back(tile->cardInfo.cardType);
    for (CardType type : owned) {
        CardInformationTile* tile = panel->TileOf(type);
        if (!tile) continue;
        tile->OnClickSelectCardNew();  // the tile's tap opens the detail panel
        PanelInfoCard* info = panel->panelInfoCard.get();
        if (!info || !info->gameObject()->activeInHierarchy()) continue;
        for (int i = 0; i < kMaxPresses && CanPress(info->lvUpBtt); ++i) {
            const int level = Profile::TakeDataCharacter(type);
            info->lvUpBtt->Press();
            // The level read back from the profile decides. A press at level 3 that leaves it at 3
            // ends this card and records nothing; one that raises it is noted as level 4.
            if (Profile::TakeDataCharacter(type) <= level) break;
            bought.push_back(ToString(type) + " to level " + std::to_string(level + 1));
        }
        info->Close();
    }
}

void MetaBot::SummonTalents(std::vector<std::string>& bought) {
    GlobalUI* hud = GlobalUI::Instance();
    OpenPanel open(hud->panelHero);
    PanelHero* panel = hud->panelHero ? hud->panelHero->GetComponent<PanelHero>() : nullptr;
    if (!panel) return;
    // Unlike the card summons this keeps no reserve: souls are spent until the button turns off,
    // the panel refuses or the balance stops falling.
    for (int i = 0; i < kMaxPresses && CanPress(panel->x1); ++i) {
        const int souls = Profile::SoulAmount();
        panel->x1->Press();
        if (!panel->refusal.empty() || Profile::SoulAmount() >= souls) break;
        bought.push_back("a talent for " + std::to_string(souls - Profile::SoulAmount()) + " souls");
        PassSummonResults();
    }
}

void MetaBot::FillLoadout(std::vector<std::string>& bought) {
    GlobalUI* hud = GlobalUI::Instance();
    OpenPanel open(hud->panelCollection);
    PanelCollection* panel =
        hud->panelCollection ? hud->panelCollection->GetComponent<PanelCollection>() : nullptr;
    if (!panel || hud->listSelectedCard.empty()) return;
    std::vector<CardType> best;
    for (const auto& tile : panel->listCardInfo)
        if (tile && tile->cardInfo.isUnlock && tile->cardInfo.currentLevel > 0)
            best.push_back(tile->cardInfo.cardType);
    // The sort is stable, so cards of equal value keep the panel's order and the choice does not
    // flip between levels.
    std::stable_sort(best.begin(), best.end(),
                     [](CardType a, CardType b) { return LoadoutValue(a) > LoadoutValue(b); });
    const size_t slots = std::min(best.size(), hud->listSelectedCard.size());
    for (size_t i = 0; i < slots; ++i) {
        CardSelectedInfo* slot = hud->listSelectedCard[i].get();
        // A slot that already holds its card is left alone, so an unchanged ranking causes no
        // presses and no report lines. With fewer cards than slots, the slots past the last card
        // are not touched.
        if (!slot || (Profile::HasSelectedCard(static_cast<int>(i)) &&
                      Profile::TakeInformationSelectedCard(static_cast<int>(i)) == best[i]))
            continue;
        CardInformationTile* tile = panel->TileOf(best[i]);
        if (!tile) continue;
        // USE on the card, then a tap on the slot, as a finger does it.
        tile->UseCard();
        if (auto* button = slot->GetComponent<Engine::Button>()) button->Press();
        if (Profile::HasSelectedCard(static_cast<int>(i)) &&
            Profile::TakeInformationSelectedCard(static_cast<int>(i)) == best[i])
            bought.push_back(ToString(best[i]) + " in slot " + std::to_string(i + 1));
    }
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
    // The counters are read through pointers into HomeUI, so the value after the tap is the live
    // one. A purchase is recorded only if the counter moved and the coins fell; the two frames in
    // between let the tap take effect first.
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

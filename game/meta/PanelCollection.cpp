/*
 * Fills the card panel from the player profile, sells summons for coins and keeps its texts
 * current while it is open. OnEnable draws everything and then subscribes to the coin, soul and
 * summon-close events; OnDisable ends that. A summon runs in a fixed order: check the price, draw,
 * take the coins, grant the copies, rebuild the tiles, with the result panel opened before or
 * after the grant. The tiles in listCardInfo are thrown away on each rebuild, so a tile pointer is
 * good only until the next one.
 */
#include "game/meta/PanelCollection.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "game/battle/level/GameController.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/runner/PlayerController.h"
#include "game/core/EventManager.h"
#include "game/meta/CardInformationTile.h"
#include "game/meta/CardSelectedInfo.h"
#include "game/meta/CardSummon.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/MetaServices.h"
#include "game/meta/PanelInfoCard.h"
#include "game/meta/PanelLevelCardDetail.h"
#include "game/meta/PanelSummonCard.h"
#include "game/meta/PanelUtil.h"
#include "game/meta/ProcessBarPanelSummon.h"
#include "game/profile/Profile.h"
#include "game/services/Analytics.h"
#include "game/util/Utility.h"

namespace Vexlore {

using namespace PanelUtil;

// Falls back to one shared empty collection when no rates are assigned, so callers can use the
// reference without a null check.
const SummoningRateCollection& PanelCollection::Rates() const {
    static const SummoningRateCollection empty;
    return summoningRateCollection ? *summoningRateCollection : empty;
}

void PanelCollection::OnEnable() {
    const PlayerController* runner = PlayerController::Instance();
    // Remembered for OnDisable. With no runner it stays false, and closing the panel then leaves
    // movement alone.
    runnerWasFree_ = runner && runner->canMove;
    SetText(coinTxt, Utility::Convert(Profile::CoinAmount()));
    // The loadout slots sit on this panel: they show the stored cards however it was opened.
    if (GlobalUI* hud = GlobalUI::Instance())
        for (const auto& slot : hud->listSelectedCard)
            if (slot) slot->SetupSelectedCard();
    RebuildTiles();
    CheckCanRoll();
    UpdateUIProgressCardLevel();
    UpdateUITextCurrency();
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    Subscribe(true);
}

void PanelCollection::OnDisable() {
    Subscribe(false);
    // Opened from the home screen the panel holds the runner; left by another tab instead of its
    // close button, it lets the runner go again as it found it.
    PlayerController* runner = PlayerController::Instance();
    GameController* battle = GameController::Instance();
    // Movement is given back only if the runner was free on opening, is held now and the battle is
    // still in Wait. A runner that was already held before the panel opened stays held.
    if (runnerWasFree_ && runner && !runner->canMove && battle && battle->currentState() == GameState::Wait)
        MetaServices::SetRunnerCanMove(true);
}

void PanelCollection::OnDestroy() {
    Subscribe(false);
}

void PanelCollection::Subscribe(bool on) {
    // Makes repeated calls harmless: OnDisable followed by OnDestroy unsubscribes once. Both
    // branches below must name the same events with the same handlers, or one would outlive the
    // panel's subscription.
    if (on == subscribed_) return;
    subscribed_ = on;
    const EventHandler progress(this, &PanelCollection::UpdateUIProgressCardLevel);
    const EventHandler currency(this, &PanelCollection::UpdateUITextCurrency);
    if (on) {
        EventManager::Subscribe(EventType::SummonCardClose, progress);
        EventManager::Subscribe(EventType::CoinAmountChanged, currency);
        EventManager::Subscribe(EventType::SoulAmountChanged, currency);
    } else {
        EventManager::Unsubscribe(EventType::SummonCardClose, progress);
        EventManager::Unsubscribe(EventType::CoinAmountChanged, currency);
        EventManager::Unsubscribe(EventType::SoulAmountChanged, currency);
    }
}

// Builds one tile for each unlocked profile record whose card belongs to a group, in the order of
// the profile's list. The old tiles go first, and the picked tile is forgotten with them.
void PanelCollection::RebuildTiles() {
    for (const auto& tile : listCardInfo)
        if (tile) {
            tile->gameObject()->SetActive(false);
            // Taken off its parent before Destroy, so the old tile no longer counts among the
            // group's children when the new ones are added.
            tile->transform().SetParent(nullptr, false);
            Engine::Destroy(tile->gameObject());
        }
    listCardInfo.clear();
    currentTile_.Reset();
    std::vector<int> counts(cardGroups.size(), 0);
    for (const CardInformation& record : Profile::ListCardInfo()) {
        if (!record.isUnlock) continue;
        // The first group that lists the card wins, so a card named in two groups still gets a
        // single tile.
        auto group = std::find_if(cardGroups.begin(), cardGroups.end(), [&](const CardGroupUi& g) {
            return std::find(g.cards.begin(), g.cards.end(), record.cardType) != g.cards.end();
        });
        // A card that no group lists is skipped, and so is missing from the counts below as well.
        if (group == cardGroups.end() || !baseCardInfo || !group->content) continue;
        Show(group->activeGroup, true);
        auto* tile = Engine::Instantiate(*baseCardInfo, group->content.get());
        // Named after its card, so a tutorial or a tool finds the tile of a card.
        tile->gameObject()->name = "CardTile_" + ToString(record.cardType);
        tile->gameObject()->SetActive(true);
        listCardInfo.emplace_back(tile);
        tile->Init(this);
        tile->UpdateInfo(record);
        tile->group = group->group;
        ++counts[group - cardGroups.begin()];
    }
    // The label sets tiles against the cards the group lists: 5 unlocked out of 12 reads "5/12". A
    // group without a tile is hidden; the loop above shows it again once it gains one.
    for (size_t i = 0; i < cardGroups.size(); ++i) {
        SetText(cardGroups[i].numTxt,
                std::to_string(counts[i]) + "/" + std::to_string(cardGroups[i].cards.size()));
        if (counts[i] == 0) Show(cardGroups[i].activeGroup, false);
    }
    // The total on the right counts locked records too, while the left side counts only the tiles
    // built.
    SetText(numCardTxt,
            std::to_string(listCardInfo.size()) + "/" + std::to_string(Profile::ListCardInfo().size()));
}

void PanelCollection::RecheckLockedTiles() {
    for (const auto& tile : listCardInfo)
        if (tile) tile->CheckCanUnlock();
}

void PanelCollection::CheckCanRoll() {
    const CardSummon::RollState state =
        CardSummon::CheckCanRoll(Profile::CoinAmount(), BattleLinks::Config());
    ShowOverlay(x1, !state.canOne);
    Enable(x1, state.canOne);
    ShowOverlay(x10, !state.canTen);
    Enable(x10, state.canTen);
}

bool PanelCollection::SummonOne() {
    return Summon(1, CardSummon::kPriceOne);
}

bool PanelCollection::SummonTen() {
    return Summon(10, CardSummon::kPriceTen);
}

// Shared by both coin buttons. Each refusal leaves its reason in refusal and returns before coins
// are taken or copies granted.
bool PanelCollection::Summon(int count, int price) {
    refusal.clear();
    if (Profile::CoinAmount() < price) {
        refusal = "not enough coins: " + std::to_string(price) + " needed, " +
                  std::to_string(Profile::CoinAmount()) + " held";
        return false;
    }
    const DataConfig& config = BattleLinks::Config();
    const std::vector<CardType> candidates = CardSummon::Candidates(config);
    listResult.clear();
    for (int i = 0; i < count; ++i) Analytics::LogBuyCard(Profile::Level());
    const std::vector<CardType> results = CardSummon::Draw(count, candidates, config, Rates());
    // An empty draw has to be caught before the payment below, since nothing could be granted for
    // it.
    if (results.empty()) {
        refusal = "no card can be summoned: every unlocked card is at its highest level";
        return false;
    }
    for (CardType type : results) listResult.push_back({type});
    // Paid before FinishSummon, whose CheckCanRoll reads the balance again: with 500 coins and a
    // price of 100 the buttons are judged on 400.
    Profile::SetCoinAmount(Profile::CoinAmount() - price);
    if (GlobalUI* hud = GlobalUI::Instance()) hud->UpdateCurrencyUI();
    // A single draw shows the card as it was before the copy arrives; ten show the new state.
    if (count == 1) OpenResults(results);
    CardSummon::GrantCopies(results);
    FinishSummon(results, count == 1 ? 1 : 10);
    if (count != 1) OpenResults(results);
    return true;
}

bool PanelCollection::SummonCardType(CardType type, int count) {
    refusal.clear();
    const DataConfig& config = BattleLinks::Config();
    // The candidates only tell whether this card can still be summoned. The result is the same
    // type repeated, with no draw by rates.
    const std::vector<CardType> candidates = CardSummon::Candidates(config, type);
    listResult.clear();
    for (int i = 0; i < count; ++i) Analytics::LogBuyCard(Profile::Level());
    if (candidates.empty()) {
        refusal = "no card can be summoned: " + ToString(type) + " is locked or at its highest level";
        return false;
    }
    // The clamp comes before the cast because a negative count turned into size_t would ask for an
    // enormous vector; -3 gives an empty one.
    const std::vector<CardType> results(static_cast<size_t>(std::max(count, 0)), type);
    for (CardType t : results) listResult.push_back({t});
    CardSummon::GrantCopies(results);
    // The shop's offers count as a ten-summon, whatever their size.
    FinishSummon(results, 10);
    OpenResults(results);
    return true;
}

// Call it after the copies are granted, so that the rebuilt tiles show them. The level bar is not
// redrawn here: it moves when SummonCardClose arrives.
void PanelCollection::FinishSummon(const std::vector<CardType>&, int counted) {
    RebuildTiles();
    CheckCanRoll();
    CardSummon::MoreAmountCard(counted, Rates());
    if (GlobalUI* hud = GlobalUI::Instance()) hud->UpdateNotify();
    SetText(coinTxt, Utility::Convert(Profile::CoinAmount()));
}

void PanelCollection::OpenResults(const std::vector<CardType>& results) {
    if (!panelSummonCard) return;
    std::vector<CardResultCollection> shown;
    const DataConfig& config = BattleLinks::Config();
    for (CardType type : results) {
        CardResultCollection r;
        if (const CardData* data = config.FindCard(type)) r.cardData = *data;
        r.cardInfo.cardType = type;
        // Lock state and level are read from the profile at this moment, which is why calling this
        // before or after GrantCopies decides whether the old or the new state is shown.
        Profile::TakeDataCharacter(type, r.cardInfo.isUnlock, r.cardInfo.currentLevel);
        shown.push_back(r);
    }
    panelSummonCard->Shows(shown, TypePanel::Collection);
}

void PanelCollection::ShowPanelDetail() {
    if (panelLevelCardDetail) panelLevelCardDetail->Show();
}

void PanelCollection::UpdateUIProgressCardLevel(const EventData&) {
    const int level = Profile::LevelCardCollection();
    SetText(txtLevel, std::to_string(level));
    const int requirement = Rates().GetSummoningCardRollRequires(level);
    const int count = Profile::AmountCardLevelCollection();
    // Without a positive requirement there is nothing to divide by, so the bar is shown full and
    // its label left blank.
    if (requirement <= 0) {
        SetFill(imgFillProcess, 1);
        SetText(txtProcess, "");
        return;
    }
    if (imgFillProcess) {
        // The running fill is stopped first, or two tweens would write to the same bar. With 30
        // cards of 120 the new one heads for 0.25.
        fill_.Kill();
        fill_ = ProcessBarPanelSummon::FillTo(*imgFillProcess, static_cast<float>(count) / requirement);
    }
    SetText(txtProcess, std::to_string(count) + "/" + std::to_string(requirement));
}

void PanelCollection::UpdateUITextCurrency(const EventData&) {
    SetText(coinTxt, Utility::Convert(Profile::CoinAmount()));
    SetText(txtGold, Utility::Convert(Profile::CoinAmount()));
    SetText(txtSoul, Utility::Convert(Profile::SoulAmount()));
}

// Marks tiles by card type rather than by pointer. The group travels on as a number because the
// info panel uses it as an index into its group pictures.
void PanelCollection::OnSelectCard(CardType type, CardInformationTile* tile, CardGroup group) {
    for (const auto& t : listCardInfo) {
        if (!t) continue;
        if (t->cardInfo.cardType == type)
            t->ShowSelectObj();
        else
            t->HideSelectObj();
    }
    if (panelInfoCard) panelInfoCard->Show(type, tile, static_cast<int>(group));
}

void PanelCollection::SetCurrentTile(CardInformationTile* tile) {
    // Picking the same tile again must not unselect it, hence the comparison. Passing null just
    // drops the current pick.
    if (currentTile_ && currentTile_.get() != tile) currentTile_->OnUnselectedCard();
    currentTile_ = tile;
}

CardInformationTile* PanelCollection::TileOf(CardType type) const {
    for (const auto& t : listCardInfo)
        if (t && t->cardInfo.cardType == type) return t.get();
    return nullptr;
}

}  // namespace Vexlore

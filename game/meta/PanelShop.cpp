/*
 * Offers the day's common card, rare card and talent rarity, and sells them for coins or souls.
 * GetCardType is the shared redraw, run on enable and after each purchase: it takes the picks and
 * sets buttons, pictures and prices. A purchase tests availability, charges, passes the summon to
 * another panel, marks the offer as bought and redraws; when refused, it returns false and leaves
 * the reason in refusal. The currency texts follow the coin and soul events while the panel is
 * enabled.
 */
#include "game/meta/PanelShop.h"

#include "game/battle/links/BattleLinks.h"
#include "game/core/EventManager.h"
#include "game/data/DataContainer.h"
#include "game/data/DataHero.h"
#include "game/meta/ArtSprites.h"
#include "game/meta/CardSummon.h"
#include "game/meta/DailyCardSelector.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/PanelCollection.h"
#include "game/meta/PanelHero.h"
#include "game/meta/PanelUtil.h"
#include "game/meta/TalentSummon.h"
#include "game/profile/Profile.h"
#include "game/util/Utility.h"

namespace Vexlore {

using namespace PanelUtil;

// Only stores the prices; captions and buttons pick them up at the next GetCardType.
void PanelShop::SetPrices(const ShopPrices& prices) {
    costCommonCard = prices.costCommonCard;
    costRareCard = prices.costRareCard;
}

void PanelShop::OnEnable() {
    GetCardType();
    UpdateCurrency();
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    Subscribe(true);
}

void PanelShop::OnDisable() {
    Subscribe(false);
}

void PanelShop::OnDestroy() {
    Subscribe(false);
}

void PanelShop::Subscribe(bool on) {
    // Disabling and then destroying the panel asks to unsubscribe twice; the flag turns the second
    // call into a no-op and also prevents a double subscription.
    if (on == subscribed_) return;
    subscribed_ = on;
    const EventHandler handler(this, &PanelShop::UpdateCurrency);
    for (EventType type : {EventType::CoinAmountChanged, EventType::SoulAmountChanged}) {
        if (on)
            EventManager::Subscribe(type, handler);
        else
            EventManager::Unsubscribe(type, handler);
    }
}

int PanelShop::CostTalent(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Epic:
            return 60;
        case CardRarity::Rare:
            return 50;
        // Common and any other rarity share this price, just as GetCardType shows the common
        // talent object for them.
        default:
            return 40;
    }
}

// With no candidates the summon would have nothing to draw, so the offer stays closed even to a
// player with enough coins.
bool PanelShop::Summonable(CardType type) const {
    return !CardSummon::Candidates(BattleLinks::Config(), type).empty();
}

bool PanelShop::CommonAvailable() const {
    return Summonable(CommonType) && Profile::CoinAmount() >= costCommonCard && !Profile::IsBuyDailyCard();
}

bool PanelShop::RareAvailable() const {
    return Summonable(RareType) && Profile::CoinAmount() >= costRareCard && !Profile::IsBuyDailyCardRare();
}

// Looks at souls and the daily flag alone; whether a talent of this rarity can still be drawn is
// tested in Buy5Talent.
bool PanelShop::TalentAvailable() const {
    return Profile::SoulAmount() >= CostTalent() && !Profile::IsBuyDailyCardTalent();
}

void PanelShop::GetCardType() {
    const DataConfig& config = BattleLinks::Config();
    const DailyCardSelector::Picks picks = DailyCardSelector::TakePicks(config);
    CommonType = picks.common;
    RareType = picks.rare;
    rarityType = picks.talent;

    const auto offer = [&](const Engine::Ref<Engine::Button>& button, bool available) {
        Enable(button, available);
        ShowOverlay(button, !available);
    };
    offer(btn10Summon, CommonAvailable());
    offer(btn5Rare, RareAvailable());
    offer(btnTalent, TalentAvailable());

    const auto picture = [&](const Engine::Ref<Engine::Image>& image, const Engine::Ref<Engine::Text>& name,
                             CardType type, bool valid) {
        // A type that cannot be summoned is not looked up, so it gets the placeholder picture and
        // the fallback caption.
        const CardData* data = valid ? config.FindCard(type) : nullptr;
        // Shows the look of the card's highest tier, one tier per five levels: maxLv 20 gives (20
        // - 1) / 5 = 3, where 20 / 5 would give 4.
        if (image)
            image->sprite =
                data ? ArtSprite(data->GetAvtByTier((data->maxLv - 1) / 5)) : std::string(kArtPlaceholder);
        SetText(name, data ? data->nameCard : "Nothing to offer today");
    };
    picture(imgCommon, txtCommonName, CommonType, Summonable(CommonType));
    picture(imgRare, txtRareName, RareType, Summonable(RareType));
    PanelUtil::Show(talentCommon, rarityType != CardRarity::Rare && rarityType != CardRarity::Epic);
    PanelUtil::Show(talentRare, rarityType == CardRarity::Rare);
    PanelUtil::Show(talentEpic, rarityType == CardRarity::Epic);
    SetText(txtTalentName, ToString(rarityType) + " talents");
    SetText(txtCostTalent, Profile::IsBuyDailyCardTalent() ? "BOUGHT" : std::to_string(CostTalent()));
    SetText(txtCostCommon, Profile::IsBuyDailyCard() ? "BOUGHT" : Utility::Convert(costCommonCard));
    SetText(txtCostRare, Profile::IsBuyDailyCardRare() ? "BOUGHT" : Utility::Convert(costRareCard));
}

bool PanelShop::Buy10Common() {
    refusal.clear();
    if (!CommonAvailable()) {
        // The reasons are tried in order: with the first two ruled out, only the coins can be
        // short.
        refusal = Profile::IsBuyDailyCard() ? "the common offer was bought today"
                  : !Summonable(CommonType)
                      ? "no common card can be summoned"
                      : "not enough coins: " + std::to_string(costCommonCard) + " needed";
        return false;
    }
    Profile::SetCoinAmount(Profile::CoinAmount() - costCommonCard);
    if (panelCollection) panelCollection->SummonCardType(CommonType, kCommonCount);
    Profile::SetIsBuyDailyCard(true);
    // Comes last because it takes the picks anew and may change CommonType, and because the
    // caption reads the bought flag set just above.
    GetCardType();
    return true;
}

bool PanelShop::Buy5Rare() {
    refusal.clear();
    if (!RareAvailable()) {
        refusal = Profile::IsBuyDailyCardRare() ? "the rare offer was bought today"
                  : !Summonable(RareType)       ? "no rare card can be summoned"
                                          : "not enough coins: " + std::to_string(costRareCard) + " needed";
        return false;
    }
    Profile::SetCoinAmount(Profile::CoinAmount() - costRareCard);
    if (panelCollection) panelCollection->SummonCardType(RareType, kRareCount);
    Profile::SetIsBuyDailyCardRare(true);
    GetCardType();
    return true;
}

bool PanelShop::Buy5Talent() {
    refusal.clear();
    if (!TalentAvailable()) {
        // Two reasons cover this refusal, since TalentAvailable tests just the flag and the souls.
        refusal = Profile::IsBuyDailyCardTalent()
                      ? "the talent offer was bought today"
                      : "not enough souls: " + std::to_string(CostTalent()) + " needed";
        return false;
    }
    const DataHero* hero = PanelUtil::HeroCatalogue();
    // Souls are not taken for talents that cannot be drawn any more.
    if (!hero || TalentSummon::Candidates(*hero, rarityType).empty()) {
        refusal = "no " + ToString(rarityType) + " talent can be summoned";
        return false;
    }
    // The price and the summon both depend on rarityType, so they must run before GetCardType
    // takes new picks.
    Profile::SetSoulAmount(Profile::SoulAmount() - CostTalent());
    if (panelHero) panelHero->SummonCardByRarity(rarityType, kTalentCount);
    Profile::SetIsBuyDailyCardTalent(true);
    GetCardType();
    return true;
}

// The event data is ignored and both totals come from the profile, so OnEnable can call this
// without an event.
void PanelShop::UpdateCurrency(const EventData&) {
    SetText(txtGold, Utility::Convert(Profile::CoinAmount()));
    SetText(txtSoul, Utility::Convert(Profile::SoulAmount()));
}

}  // namespace Vexlore

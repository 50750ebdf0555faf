#pragma once
// The shop panel (the SHOP tab): three daily offers picked from the player's own cards, each
// bought once a day: ten copies of a common card, five of a rare card (coins), five talents of one
// rarity (souls).
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/EventHandler.h"
#include "game/data/CardEnums.h"
#include "game/data/ShopPrices.h"

namespace Vexlore {

class PanelCollection;
class PanelHero;

class PanelShop : public Engine::Behaviour {
public:
    static constexpr int kCommonCount = 10;
    static constexpr int kRareCount = 5;
    static constexpr int kTalentCount = 5;

    CardType CommonType = CardType::Plus_1;
    CardType RareType = CardType::Plus_1;
    CardRarity rarityType = CardRarity::Common;
    int costCommonCard = 0, costRareCard = 0;
    Engine::Ref<Engine::Button> btn10Summon, btn5Rare, btnTalent;
    Engine::Ref<Engine::Image> imgCommon, imgRare;
    Engine::Ref<Engine::GameObject> talentCommon, talentRare, talentEpic;
    Engine::Ref<Engine::Text> txtCostTalent, txtGold, txtSoul;
    // The offers' captions: the card's name, the prices, and "BOUGHT" once taken today.
    Engine::Ref<Engine::Text> txtCommonName, txtRareName, txtCostCommon, txtCostRare, txtTalentName;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<PanelCollection> panelCollection;
    Engine::Ref<PanelHero> panelHero;
    std::string refusal;

    // The designers' prices.
    void SetPrices(const ShopPrices& prices);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Takes the day's picks and shows which offers can be bought now.
    void GetCardType();
    // The three purchases: false (and nothing charged) when the offer cannot be bought.
    bool Buy10Common();
    bool Buy5Rare();
    bool Buy5Talent();
    static int CostTalent(CardRarity rarity);
    int CostTalent() const { return CostTalent(rarityType); }

    bool CommonAvailable() const;
    bool RareAvailable() const;
    bool TalentAvailable() const;

    void UpdateCurrency(const EventData& data = {});

private:
    bool Summonable(CardType type) const;
    void Subscribe(bool on);
    bool subscribed_ = false;
};

}  // namespace Vexlore

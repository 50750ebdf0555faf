#pragma once
// The hero panel (the HEROES tab): the unlocked talents, the hero's strength, and the talent
// summons for souls. Every action works without a screen.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EventHandler.h"
#include "game/data/RollRatioConfig.h"
#include "game/meta/TalentSummon.h"

namespace Vexlore {

class CardHeroUI;
class PanelInfoCard;
class PanelSummonCard;
class StatInfo;

class PanelHero : public Engine::Behaviour {
public:
    Engine::Ref<CardHeroUI> cardHeroPref;
    Engine::Ref<Engine::Transform> content;
    std::vector<Engine::Ref<CardHeroUI>> listCardHero;
    Engine::Ref<StatInfo> statInfo;
    Engine::Ref<PanelInfoCard> panelInfoCard;
    Engine::Ref<Engine::Button> x1, x10;
    Engine::Ref<Engine::Text> numSoulTxt, soulTxt, txtSoul, txtGold, numCardTxt;
    std::vector<CardHeroSummonResult> listResult;
    Engine::Ref<PanelSummonCard> panelSummonCard;
    std::shared_ptr<const RollRatioConfig> rollRatioConfig;
    // Why the last summon did nothing (empty when it went through).
    std::string refusal;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The summon buttons: false (and nothing changed) when refused.
    bool SummonOne();
    bool SummonTen();
    // The shop's daily talent offer (already paid for): `count` draws among talents of one rarity.
    bool SummonCardByRarity(CardRarity rarity, int count);
    int GetNumSoulNeed() const;
    void OnSelectCard(const std::string& name);
    void UpdateCardList();
    void UpdateCardsInfo();
    void CheckSoul();
    void UpdateCurrency(const EventData& data = {});

private:
    const RollRatioConfig& Roll() const;
    void AfterSummon();
    void ShowResults(bool grouped);
    void Subscribe(bool on);
    bool subscribed_ = false;
};

}  // namespace Vexlore

#pragma once
// The collection panel (the CARDS tab): the player's unlocked cards by group, the summons for coins
// and the collection level they raise. Every action is a method that works without a screen, so a
// bot or a tool presses the same buttons a finger does.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/EventHandler.h"
#include "game/data/CardEnums.h"
#include "game/data/SummoningRateCollection.h"

namespace Vexlore {

class CardInformationTile;
class PanelInfoCard;
class PanelLevelCardDetail;
class PanelSummonCard;

struct CardSummonResult {
    CardType cardType = CardType::Plus_1;
};

class PanelCollection : public Engine::Behaviour {
public:
    struct CardGroupUi {
        Engine::Ref<Engine::GameObject> activeGroup;
        Engine::Ref<Engine::Transform> content;
        Engine::Ref<Engine::Text> numTxt;
        std::vector<CardType> cards;
        CardGroup group = CardGroup::Equipment;
    };

    // ---- designer references ----
    std::vector<CardGroupUi> cardGroups;
    Engine::Ref<CardInformationTile> baseCardInfo;
    Engine::Ref<PanelInfoCard> panelInfoCard;
    Engine::Ref<PanelLevelCardDetail> panelLevelCardDetail;
    Engine::Ref<PanelSummonCard> panelSummonCard;
    std::shared_ptr<const SummoningRateCollection> summoningRateCollection;
    Engine::Ref<Engine::Button> x1, x10, btnProgressCard, btnCardLevel;
    Engine::Ref<Engine::Text> coinTxt, txtGold, txtSoul, numCardTxt, txtLevel, txtProcess;
    Engine::Ref<Engine::Image> imgFillProcess;
    Engine::Ref<Engine::ScrollRect> scrollRect;

    // ---- state ----
    std::vector<Engine::Ref<CardInformationTile>> listCardInfo;
    std::vector<CardSummonResult> listResult;
    // Why the last summon did nothing (empty when it went through).
    std::string refusal;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The summon buttons: false (and nothing changed) when refused.
    bool SummonOne();
    bool SummonTen();
    // The shop's single-type summon: `count` draws of one card, already paid for.
    bool SummonCardType(CardType type, int count);
    // Opens the odds table.
    void ShowPanelDetail();

    void UpdateUIProgressCardLevel(const EventData& data = {});
    void UpdateUITextCurrency(const EventData& data = {});
    void OnSelectCard(CardType type, CardInformationTile* tile, CardGroup group);
    void CheckCanRoll();
    void RebuildTiles();
    // Every locked tile re-checks its unlock price.
    void RecheckLockedTiles();
    // The tile picked for the loadout; the one before it is unselected.
    void SetCurrentTile(CardInformationTile* tile);
    CardInformationTile* CurrentTile() const { return currentTile_.get(); }
    // The tile of a card, or null when it is not shown.
    CardInformationTile* TileOf(CardType type) const;

    const SummoningRateCollection& Rates() const;

private:
    bool Summon(int count, int price);
    void FinishSummon(const std::vector<CardType>& results, int counted);
    void OpenResults(const std::vector<CardType>& results);
    void Subscribe(bool on);

    Engine::Ref<CardInformationTile> currentTile_;
    Engine::Tween fill_;
    bool subscribed_ = false;
    bool runnerWasFree_ = false;
};

}  // namespace Vexlore

#pragma once
// One card tile of the collection: the card's picture and level, its copies towards the next level,
// or what unlocks it. The profile record it shows is copied in and refreshed before each display.
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CardData.h"
#include "game/profile/record/CardInformation.h"

namespace Vexlore {

class PanelCollection;

enum class MethodBuy { Money = 0, Gem = 1 };

class CardInformationTile : public Engine::Behaviour {
public:
    // The tile's own copy of the profile record.
    CardInformation cardInfo;
    CardData data;
    MethodUnlock methodUnlock = MethodUnlock::None;
    MethodBuy methodBuy = MethodBuy::Money;
    bool onlyLevel = false;
    CardGroup group = CardGroup::Equipment;
    Engine::Ref<PanelCollection> panelCollection;
    int cardNeedUp = 0;
    int currentCard = 0;

    Engine::Ref<Engine::Image> imgCard, imgBgCard, imgArrowUp, cardPercent;
    std::string bgOn = "rounded:0.12", bgOff = "rounded:0.12";
    Engine::Ref<Engine::Text> txtLevel, textCurrentCard, txtCondition, txtMoneyUnlock, txtGemUnlock;
    // The card's name for its tier, under the picture.
    Engine::Ref<Engine::Text> txtName;
    Engine::Ref<Engine::GameObject> objInfoCard, objInfoLvUp, objConditionLv, objConditionAds,
        objConditionMoney, objConditionGem, selectedGO, maxLv, disableUI;
    Engine::Ref<Engine::Button> btnLvUp, btnUnlock, btnUnlockGem, button;

    void Init(PanelCollection* panel);
    void UpdateInfo(const CardInformation& record);
    void SetUpInfoObj();
    // The tile's button in the collection: selects the card and opens its detail panel.
    void OnClickSelectCardNew();
    void SelectCard();
    void OnSelectedCard();
    void OnUnselectedCard();
    void ShowSelectObj();
    void HideSelectObj();
    void CheckCanUnlock();
    void UnlockCard();
    void UnlockCardByGem();
    void UpLevelCard();
    // Highlights the loadout slots for this card (the video variant after a watched video).
    void UseCard();
    void UseCardAd();
    void VerifyCard();
    void UpdateAvatar();

    // The price of buying the card open: cost x 2, whole.
    int UnlockPrice() const { return static_cast<int>(data.cost * 2); }
    // The coin price of the tile's level purchase at its current level.
    int LevelPrice() const;
    // Amount and multiply cards show no level information.
    static bool HidesInfo(CardType type);

    void OnCloned(const Engine::CloneMap& map) override;

private:
    void ShowUnlockCondition();
    void FinishUnlock();
};

}  // namespace Vexlore

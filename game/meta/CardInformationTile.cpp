/*
 * Shows one card of the collection and carries out its purchases. UpdateInfo takes the card's
 * state from the profile and its row from the config, then leads to SetUpInfoObj for an unlocked
 * card or ShowUnlockCondition for a locked one. cardInfo is a working copy, so purchases write it
 * back with SaveDataCard before the display is refreshed. Selection runs through SelectCard, which
 * reports the tile to the panel and then restyles it; buying a card open ends there too.
 */
#include "game/meta/CardInformationTile.h"

#include <algorithm>
#include <string>

#include "game/battle/links/BattleLinks.h"
#include "game/meta/ArtSprites.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/MetaServices.h"
#include "game/meta/PanelCollection.h"
#include "game/meta/PanelUtil.h"
#include "game/profile/Profile.h"
#include "game/util/Utility.h"

namespace Vexlore {
namespace {

using PanelUtil::SetText;
using PanelUtil::Show;
using PanelUtil::ShowOf;

bool StartsWith(const std::string& s, const char* prefix) {
    // Searching backwards from position 0 can match only at the start, so this is a plain prefix
    // test.
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

void CardInformationTile::Init(PanelCollection* panel) {
    panelCollection = panel;
}

bool CardInformationTile::HidesInfo(CardType type) {
    // VerifyCard relies on this list, while OnSelectedCard goes by name prefix. A new amount or
    // multiply card has to satisfy both to be treated alike.
    switch (type) {
        case CardType::Plus_1:
        case CardType::x_x_2:
        case CardType::Plus_2:
        case CardType::Plus_3:
        case CardType::Plus_4:
        case CardType::Plus_5:
        case CardType::Plus_6:
        case CardType::x_d_2:
        case CardType::x_d_3:
        case CardType::Plus_1_M:
        case CardType::Plus_2_M:
        case CardType::Plus_3_M:
        case CardType::Plus_4_M:
        case CardType::Plus_5_M:
        case CardType::Plus_6_M:
            return true;
        default:
            return false;
    }
}

int CardInformationTile::LevelPrice() const {
    // Each level above the first adds a quarter of the cost, and the fraction is dropped: a cost
    // of 50 is 50 at level 1 and 62 at level 2.
    return static_cast<int>(data.cost * (1 + 0.25f * (cardInfo.currentLevel - 1)));
}

void CardInformationTile::UpdateAvatar() {
    // Without a picture the name is left as it was too.
    if (!imgCard) return;
    imgCard->sprite = ArtSprite(data.GetAvt(cardInfo.currentLevel));
    SetText(txtName, data.GetName(cardInfo.currentLevel));
}

void CardInformationTile::UpdateInfo(const CardInformation& record) {
    cardInfo.cardType = record.cardType;
    // Only the type is taken from the record; unlock state and level come from the profile. That
    // is why UpLevelCard can pass in cardInfo itself, provided it has saved first.
    Profile::TakeDataCharacter(record.cardType, cardInfo.isUnlock, cardInfo.currentLevel);
    // When the config has no row for the type, data keeps its earlier contents.
    if (const CardData* row = BattleLinks::Config().FindCard(record.cardType)) data = *row;
    methodUnlock = data.methodUnlock;
    onlyLevel = data.unlockByLevel;
    UpdateAvatar();
    // Reaching the required player level unlocks the card whatever its unlock method, and the
    // result is saved at once. The card's own level is not raised.
    if (Profile::Level() >= data.levelRequired) {
        Profile::SaveDataCard(cardInfo.cardType, true, cardInfo.currentLevel);
        cardInfo.isUnlock = true;
    }
    if (cardInfo.isUnlock) {
        SetUpInfoObj();
        return;
    }
    ShowUnlockCondition();
}

void CardInformationTile::ShowUnlockCondition() {
    switch (methodUnlock) {
        case MethodUnlock::None:
            break;
        case MethodUnlock::Level:
            Show(objConditionLv, true);
            SetText(txtCondition, "Unlock at level " + std::to_string(data.levelRequired));
            if (button) button->interactable = false;
            break;
        case MethodUnlock::Money:
        case MethodUnlock::Gem: {
            const bool money = methodUnlock == MethodUnlock::Money;
            // Coins and gems share one price, so a cost of 150 asks for 300 of either. Owning
            // exactly the price is enough.
            const int price = UnlockPrice();
            const int have = money ? Profile::CoinAmount() : Profile::GemAmount();
            const Engine::Ref<Engine::Button>& unlock = money ? btnUnlock : btnUnlockGem;
            if (unlock) unlock->interactable = have >= price;
            SetText(money ? txtMoneyUnlock : txtGemUnlock, Utility::Convert(price));
            Show(money ? objConditionMoney : objConditionGem, true);
            break;
        }
    }
}

void CardInformationTile::CheckCanUnlock() {
    // Runs the condition again so that the buy button follows the present coin or gem amount.
    if (!cardInfo.isUnlock) ShowUnlockCondition();
}

void CardInformationTile::SetUpInfoObj() {
    Profile::TakeDataCharacter(cardInfo.cardType, cardInfo.isUnlock, cardInfo.currentLevel);
    ShowOf(imgBgCard, true);
    UpdateAvatar();
    if (panelCollection) panelCollection->CheckCanRoll();
    const int level = cardInfo.currentLevel;
    // An unlocked card can still have no level. It is shown as disabled, and returning here keeps
    // level - 1 below from wrapping round as a size_t.
    if (level <= 0) {
        Show(disableUI, true);
        Show(objInfoCard, false);
        if (button) button->interactable = false;
        return;
    }
    Show(disableUI, false);
    Show(objInfoCard, true);
    if (level < data.maxLv) {
        Show(maxLv, false);
        const size_t step = static_cast<size_t>(level - 1);
        // Entry 0 holds the copies needed to leave level 1, so level 3 reads entry 2. A level past
        // the end of the list asks for 1000.
        cardNeedUp = step < data.numCardNeedToNextLevel.size() ? data.numCardNeedToNextLevel[step] : 1000;
        currentCard = Profile::GetCardCount(cardInfo.cardType);
        SetText(textCurrentCard, std::to_string(currentCard) + "/" + std::to_string(cardNeedUp));
        const bool ready = currentCard >= cardNeedUp;
        // With 3 copies of 8 the bar stands at 0.375; at 8 or more it is full. The lower bound of
        // 1 guards the division.
        if (cardPercent)
            cardPercent->fillAmount =
                ready ? 1.f : std::min(static_cast<float>(currentCard) / std::max(cardNeedUp, 1), 1.f);
        ShowOf(imgArrowUp, ready);
    } else {
        SetText(textCurrentCard, "MAX");
        Show(maxLv, true);
        ShowOf(imgArrowUp, false);
    }
    // Has to come after the info object was switched on above, since for some types it hides that
    // object again.
    VerifyCard();
    if (button) button->interactable = true;
    SetText(txtLevel, "level " + std::to_string(level));
}

void CardInformationTile::VerifyCard() {
    if (HidesInfo(cardInfo.cardType)) {
        Show(objInfoCard, false);
        ShowOf(imgBgCard, false);
    } else {
        Show(objInfoCard, true);
    }
}

void CardInformationTile::OnClickSelectCardNew() {
    // A card that can't be upgraded neither highlights nor opens the detail panel.
    if (!data.canUpgrade) return;
    ShowSelectObj();
    if (panelCollection) panelCollection->OnSelectCard(cardInfo.cardType, this, group);
}

void CardInformationTile::ShowSelectObj() {
    Show(selectedGO, true);
}

void CardInformationTile::HideSelectObj() {
    Show(selectedGO, false);
}

void CardInformationTile::OnSelectedCard() {
    if (imgBgCard) imgBgCard->sprite = bgOn;
    const int level = cardInfo.currentLevel;
    const std::string name = ToString(cardInfo.cardType);
    const auto showInfo = [&] { Show(objInfoCard, level > 0); };
    // These cards have no level to raise, so they read "MAX" and lose the arrow whatever their
    // stored level.
    if (StartsWith(name, "x_") || StartsWith(name, "Plus_")) {
        showInfo();
        Show(objInfoLvUp, false);
        ShowOf(imgArrowUp, false);
        SetText(txtLevel, "MAX");
    } else if (level < data.maxLv) {
        showInfo();
        // Runs after showInfo and has the last word on the info object, the copies and the level
        // text.
        SetUpInfoObj();
    } else {
        SetText(txtLevel, "MAX");
        ShowOf(imgArrowUp, false);
        Show(objInfoLvUp, false);
        showInfo();
    }
}

void CardInformationTile::OnUnselectedCard() {
    if (imgBgCard) imgBgCard->sprite = bgOff;
    Show(objInfoLvUp, false);
    Show(objInfoCard, cardInfo.currentLevel > 0);
}

void CardInformationTile::SelectCard() {
    // Locked cards can't become the panel's current tile.
    if (!cardInfo.isUnlock) return;
    if (panelCollection) panelCollection->SetCurrentTile(this);
    OnSelectedCard();
}

void CardInformationTile::UnlockCard() {
    const int price = UnlockPrice();
    // Checked again here, independently of the button's state; with too few coins nothing is
    // changed.
    if (Profile::CoinAmount() < price) return;
    Profile::SetCoinAmount(Profile::CoinAmount() - price);
    FinishUnlock();
    if (GlobalUI* hud = GlobalUI::Instance()) hud->UpdateCurrencyUI();
}

void CardInformationTile::UnlockCardByGem() {
    const int price = UnlockPrice();
    // Same rule as for coins: the gems are taken only when they cover the whole price.
    if (Profile::GemAmount() < price) return;
    Profile::SetGemAmount(Profile::GemAmount() - price);
    FinishUnlock();
    if (GlobalUI* hud = GlobalUI::Instance()) hud->UpdateGem(false);
}

void CardInformationTile::FinishUnlock() {
    // Saves the level unchanged, so buying a card open does not by itself give it a level.
    Profile::SaveDataCard(cardInfo.cardType, true, cardInfo.currentLevel);
    // Must be set before SelectCard below, which returns early for a locked card.
    cardInfo.isUnlock = true;
    Show(objConditionMoney, false);
    Show(objConditionGem, false);
    Show(objConditionLv, false);
    Show(objInfoCard, cardInfo.currentLevel > 0);
    if (GlobalUI* hud = GlobalUI::Instance()) hud->CheckCanUpgrade();
    SelectCard();
}

void CardInformationTile::UpLevelCard() {
    // Worked out before the level changes. Going from level 2 to 3 at cost 100 takes 125, whereas
    // asking again afterwards would give 150.
    const int price = LevelPrice();
    if (Profile::CoinAmount() < price) return;
    if (cardInfo.currentLevel <= 4) ++cardInfo.currentLevel;
    SetText(txtLevel, "lvl " + std::to_string(cardInfo.currentLevel));
    // The save must come before UpdateInfo, which reads the level back from the profile and would
    // otherwise undo the increase.
    Profile::SaveDataCard(cardInfo.cardType, cardInfo.isUnlock, cardInfo.currentLevel);
    Profile::SetCoinAmount(Profile::CoinAmount() - price);
    UpdateInfo(cardInfo);
    OnSelectedCard();
    Show(objInfoLvUp, false);
    if (GlobalUI* hud = GlobalUI::Instance()) {
        hud->UpdateCurrencyUI();
        hud->CheckCanUpgrade();
        hud->UpdateNotify();
    }
}

void CardInformationTile::UseCard() {
    SelectCard();
    if (GlobalUI* hud = GlobalUI::Instance()) hud->UseCard(cardInfo.cardType, cardInfo.currentLevel);
}

void CardInformationTile::UseCardAd() {
    // The tile may be gone by the time the video ends, so the callback holds a reference and tests
    // it.
    Engine::Ref<CardInformationTile> self(this);
    MetaServices::ShowRewardedVideo("UsingCard", [self](RewardedVideoState state) {
        // Any state other than Watched leaves the loadout untouched.
        if (state == RewardedVideoState::Watched && self) self->UseCard();
    });
}

void CardInformationTile::OnCloned(const Engine::CloneMap& map) {
    for (auto* image : {&imgCard, &imgBgCard, &imgArrowUp, &cardPercent}) map.Remap(*image);
    for (auto* text : {&txtLevel, &textCurrentCard, &txtCondition, &txtMoneyUnlock, &txtGemUnlock, &txtName})
        map.Remap(*text);
    for (auto* go : {&objInfoCard, &objInfoLvUp, &objConditionLv, &objConditionAds, &objConditionMoney,
                     &objConditionGem, &selectedGO, &maxLv, &disableUI})
        map.Remap(*go);
    // panelCollection is in none of these lists; Init assigns it.
    for (auto* b : {&btnLvUp, &btnUnlock, &btnUnlockGem, &button}) map.Remap(*b);
}

}  // namespace Vexlore

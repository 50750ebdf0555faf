/*
 * Plays the collection screen on a mid-game save: tiles, summons and their results, the detail
 * panel, loadout slots, the odds table, a locked tab and scrolling. Every test boots through
 * BootMidGame, whose callback changes the profile before the screens open, then taps named widgets
 * or calls components directly and compares the texts shown with Profile. Tests that change the
 * profile while the tab is open rebuild the tiles, select the card again or show new results
 * before reading them. Many panels animate, so game time has to pass before their final state is
 * checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/GamePictures.h"
#include "engine/platform/Toast.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/battle/level/GameController.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/runner/Card.h"
#include "game/battle/runner/PlayerController.h"
#include "game/meta/ArtSprites.h"
#include "game/meta/BotBgButtonController.h"
#include "game/meta/BotButton.h"
#include "game/meta/CardEvolutionUi.h"
#include "game/meta/CardInformationTile.h"
#include "game/meta/CardResultUI.h"
#include "game/meta/CardSelectedInfo.h"
#include "game/meta/PanelInfoCard.h"
#include "game/meta/PanelLevelCardDetail.h"
#include "game/meta/PanelSummonCard.h"
#include "game/meta/ProcessBarPanelSummon.h"
#include "tests/content/CollectionSupport.h"

using namespace Vexlore;
using Vexlore::Testing::CollectionScreensTest;

namespace {

PanelSummonCard* Results(Testing::GameHarness& game) {
    return game.FindComponent<PanelSummonCard>("PanelSummonCard", true);
}

// Adds up the counts on the result tiles. Dropping the first character turns "+2" into "2";
// std::stoi throws on text without a number, so call this only once the tiles have been filled.
int SumOfCounts(PanelSummonCard& results) {
    int sum = 0;
    for (CardResultUI* tile : results.Tiles()) sum += std::stoi(tile->txtSell->text.substr(1));
    return sum;
}

}  // namespace

TEST_F(CollectionScreensTest, TheCardsTabShowsTheCardsByGroupInProfileOrder) {
    BootMidGame();
    OpenTab("Card");
    PanelCollection* panel = Collection();
    ASSERT_TRUE(panel && panel->gameObject()->activeInHierarchy());
    // Sword (level 7, 4 of 6 copies) and Shield are in the equipment group, in the profile's record
    // order: the save lists Sword, the catalogue's new records (Shield among them) come after.
    CardInformationTile* sword = panel->TileOf(CardType::Sword);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->txtLevel->text, "level 7");
    EXPECT_EQ(sword->textCurrentCard->text, "4/6");
    EXPECT_EQ(sword->group, CardGroup::Equipment);
    EXPECT_EQ(sword->imgCard->sprite, "card_Sword_1");  // the art's picture of tier 1
    const auto& equipment = *std::find_if(panel->cardGroups.begin(), panel->cardGroups.end(),
                                          [](const auto& g) { return g.group == CardGroup::Equipment; });
    EXPECT_EQ(equipment.numTxt->text, "2/10");
    EXPECT_EQ(
        equipment.content->GetChild(0)->gameObject()->GetComponent<CardInformationTile>()->cardInfo.cardType,
        CardType::Sword);
    EXPECT_EQ(
        equipment.content->GetChild(1)->gameObject()->GetComponent<CardInformationTile>()->cardInfo.cardType,
        CardType::Shield);
    // Amount cards show no level information.
    CardInformationTile* plus = panel->TileOf(CardType::Plus_1);
    ASSERT_NE(plus, nullptr);
    EXPECT_FALSE(plus->objInfoCard->activeSelf());
    // The collection bar: level 2, 6 of 20.
    EXPECT_EQ(panel->txtLevel->text, "2");
    EXPECT_EQ(panel->txtProcess->text, "6/20");
    // The loadout slots show the two stored cards.
    GlobalUI* hud = GlobalUI::Instance();
    // Slots count from 0, so this is the second one.
    EXPECT_TRUE(hud->listSelectedCard[1]->imgSelectedCard->enabled());
    EXPECT_EQ(hud->listSelectedCard[1]->currentCardType, CardType::Sword);
}

TEST_F(CollectionScreensTest, SummonTenFor950CoinsShowsTheResultsAndRaisesTheCollectionCount) {
    // Exactly the price of ten, so the balance must end at 0; the next test starts one coin lower.
    BootMidGame([] { Profile::SetCoinAmount(950); });
    OpenTab("Card");
    PanelCollection* panel = Collection();
    ASSERT_TRUE(panel->x10->interactable);
    // Counted before the tap, because the save already holds copies and only the difference
    // matters.
    const int copies = TotalCopies();
    ASSERT_TRUE(game->TapWidget("BtnSummon10"));
    EXPECT_EQ(Profile::CoinAmount(), 0);
    EXPECT_EQ(TotalCopies(), copies + 10);
    // The collection bar stood at 6 and moves one step per card drawn: 6 + 10 = 16.
    EXPECT_EQ(Profile::AmountCardLevelCollection(), 16);
    // The panel keeps one entry per draw, while the result tiles merge repeated cards. That is why
    // the tiles are checked by the sum of their counts and not by their number.
    EXPECT_EQ(panel->listResult.size(), 10u);
    // With no coins left, even the single summon is out of reach.
    EXPECT_FALSE(panel->x1->interactable);
    // One tile per card drawn, counts adding up to ten; close and continue after a second.
    PanelSummonCard* results = Results(*game);
    ASSERT_TRUE(results->gameObject()->activeInHierarchy());
    EXPECT_FALSE(results->closeBtt->activeSelf());
    game->Seconds(0.3f);
    EXPECT_EQ(SumOfCounts(*results), 10);
    // Together with the 0.3 seconds above this makes 1.1, just past the second after which the
    // buttons appear.
    game->Seconds(0.8f);
    EXPECT_TRUE(results->closeBtt->activeSelf());
    ASSERT_TRUE(game->TapWidget("BtnContinueSummon"));
    EXPECT_TRUE(results->processBarPanelSummon->gameObject()->activeSelf());
    // Gives the progress bar time to reach its final text.
    game->Seconds(0.6f);
    EXPECT_EQ(results->processBarPanelSummon->txtProcess->text, "16/20");
    ASSERT_TRUE(game->TapWidget("BtnCloseSummon"));
    game->Frames(3);
    EXPECT_FALSE(results->gameObject()->activeSelf());
    // The bar on the collection panel behind the results must have followed too.
    EXPECT_EQ(panel->txtProcess->text, "16/20");
}

TEST_F(CollectionScreensTest, With949CoinsOnlyTheSingleSummonWorks) {
    BootMidGame([] { Profile::SetCoinAmount(949); });
    OpenTab("Card");
    PanelCollection* panel = Collection();
    EXPECT_FALSE(panel->x10->interactable);
    // Calls the summon directly, past the disabled button, so the method itself has to refuse and
    // leave the coins alone.
    EXPECT_FALSE(panel->SummonTen());
    EXPECT_EQ(Profile::CoinAmount(), 949);
    const int copies = TotalCopies();
    ASSERT_TRUE(game->TapWidget("BtnSummon1"));
    // A single summon costs 100: 949 - 100 = 849.
    EXPECT_EQ(Profile::CoinAmount(), 849);
    EXPECT_EQ(TotalCopies(), copies + 1);
    EXPECT_EQ(Profile::AmountCardLevelCollection(), 7);
    game->Seconds(0.3f);
    ASSERT_EQ(Results(*game)->Tiles().size(), 1u);
    EXPECT_EQ(Results(*game)->Tiles()[0]->txtSell->text, "+1");
}

TEST_F(CollectionScreensTest, ACardLevelsUpWithItsCopiesFromTheDetailPanel) {
    BootMidGame();
    OpenTab("Card");
    PanelCollection* panel = Collection();
    panel->TileOf(CardType::Sword)->OnClickSelectCardNew();
    PanelInfoCard* info = panel->panelInfoCard.get();
    ASSERT_TRUE(info->gameObject()->activeInHierarchy());
    EXPECT_EQ(info->nameCard->text, "LEVEL7 ELITE SWORD");
    EXPECT_FALSE(info->lvUpBtt->interactable);  // 4 of 6 copies
    EXPECT_EQ(info->currentCard->text, "4/6");
    // The sword is a common card: its one-star badge, painted in the picture atlas.
    EXPECT_EQ(info->rarityUi->sprite, Content::GamePictures::RarityPicture(CardRarity::Common));
    EXPECT_GE(Engine::PictureBook::CellOf(info->rarityUi->sprite), 0);
    // Attack 5 grows 0.5 a step, doubled at level 7 (tier 1): the green bonus reads + 1.
    EXPECT_EQ(info->cardStatUis[0].statTxt->text, "5<color=green> + 1</color>");
    // The method checks the copies itself and does not rely on the disabled button.
    EXPECT_FALSE(info->LevelUp());

    // The amount is added to the copies held: 4 + 2 = 6, exactly what level 8 needs. The level-up
    // then spends all six, which is why the count is 0 afterwards.
    Profile::SetCardCount(CardType::Sword, 2);
    // Selecting the card again makes the panel read the new count; its button was set for 4 of 6.
    panel->TileOf(CardType::Sword)->OnClickSelectCardNew();
    ASSERT_TRUE(info->lvUpBtt->interactable);
    ASSERT_TRUE(game->TapWidget("BtnLevelUp"));
    EXPECT_EQ(Profile::TakeDataCharacter(CardType::Sword), 8);
    EXPECT_EQ(Profile::GetCardCount(CardType::Sword), 0);
    EXPECT_EQ(panel->TileOf(CardType::Sword)->txtLevel->text, "level 8");
    // The number at the end of the event is the player's level, 17 in this save, not the card's
    // new level 8.
    EXPECT_FALSE(game->Events("analytics", "upgrade_Sword_level_17").empty());
    // The evolution strip: tier 0, tier 1, then question marks.
    auto tiers = info->evolution->Components();
    ASSERT_EQ(tiers.size(), 4u);
    EXPECT_EQ(tiers[1]->NameTxt->text, "Elite Sword");
    // Level 8 is still tier 1, so the tier after it keeps its name hidden.
    EXPECT_EQ(tiers[2]->NameTxt->text, "?");
}

TEST_F(CollectionScreensTest, ACardPutInALoadoutSlotIsDealtWhenTheRunStarts) {
    BootMidGame();
    OpenTab("Card");
    PanelCollection* panel = Collection();
    GlobalUI* hud = GlobalUI::Instance();
    // A slot tapped before USE takes nothing.
    hud->listSelectedCard[2]->SaveSelectedCardData();
    EXPECT_FALSE(Profile::HasSelectedCard(2));

    ASSERT_TRUE(game->TapWidget("CardTile_Chicken"));
    // USE closes the detail panel and opens every slot for a choice, with its outline lit.
    ASSERT_TRUE(game->TapWidget("BtnUse"));
    EXPECT_FALSE(panel->panelInfoCard->gameObject()->activeSelf());
    for (const auto& slot : hud->listSelectedCard) {
        EXPECT_TRUE(slot->canInteract);
        EXPECT_TRUE(slot->imgSelectableOutline->activeSelf());
    }
    ASSERT_TRUE(game->TapWidget("LoadoutSlot2"));
    EXPECT_EQ(Profile::TakeInformationSelectedCard(2), CardType::Chicken);
    // Filling one slot ends the choice for the others as well.
    EXPECT_FALSE(hud->listSelectedCard[0]->canInteract);
    EXPECT_EQ(hud->listSelectedCard[2]->imgSelectedCard->sprite, "card_Chicken_0");

    ASSERT_TRUE(game->TapWidget("BtnCloseCollection"));
    // Lets the collection finish closing before the drag that starts the run.
    game->Seconds(1.5f);
    GameController* referee = GameController::Instance();
    PlayerController* runner = PlayerController::Instance();
    ASSERT_TRUE(referee && runner);
    const Engine::Vec2 from(540, 1400);
    // Sixty units to the right over six steps; the first drag on the start area sets the run
    // going.
    game->Drag(from, from + Engine::Vec2(60, 0), 6);
    ASSERT_EQ(referee->currentState(), GameState::Running);
    // The loadout is dealt after the run has started, so a few frames pass before the runner's
    // cards are read.
    game->Frames(5);
    EXPECT_TRUE(std::any_of(runner->listCard.begin(), runner->listCard.end(),
                            [](const auto& card) { return card && card->cardType == CardType::Chicken; }));
}

TEST_F(CollectionScreensTest, TheOddsTablePagesWithoutBoundsAndShowsTwoDecimals) {
    BootMidGame();
    OpenTab("Card");
    ASSERT_TRUE(game->TapWidget("BtnCardLevel"));
    PanelLevelCardDetail* odds = Collection()->panelLevelCardDetail.get();
    ASSERT_TRUE(odds->gameObject()->activeSelf());
    // Read right after the tap, while the window is still opening; any wait before this line would
    // let it reach full size.
    EXPECT_LT(odds->Content->localScale().x, 0.5f);  // growing from 0
    game->Seconds(0.5f);
    EXPECT_NEAR(odds->Content->localScale().x, 1.f, 1e-4);
    EXPECT_EQ(odds->txtLevelContent->text, "LEVEL 2");
    EXPECT_EQ(odds->txtCommon->text, "75.00");
    EXPECT_EQ(odds->txtLegendary->text, "0.50");
    // Paging is not clamped: 2, 1, 0, -1. A level without a row of its own shows the row of the
    // highest level.
    for (int i = 0; i < 3; ++i) odds->PreLevel();  // below the first level
    game->Seconds(0.6f);
    EXPECT_EQ(odds->txtLevelContent->text, "LEVEL -1");
    EXPECT_EQ(odds->txtCommon->text, "40.00");  // the highest level's row
    ASSERT_TRUE(game->TapWidget("BtnCloseOdds"));
    // Closing is animated too, and the panel is switched off only at the end.
    game->Seconds(0.5f);
    EXPECT_FALSE(odds->gameObject()->activeSelf());
}

TEST_F(CollectionScreensTest, ALockedTabSaysAtWhichLevelItOpens) {
    // One level below the one at which the shop opens.
    BootMidGame([] { Profile::SetLevel(4); });
    // Clears earlier messages, so the last one read below comes from this test.
    Engine::Toast::Reset();
    const BotButton* shop = GlobalUI::Instance()->botBgButtonController->GetButtonByType(BttBotType::Shop);
    ASSERT_TRUE(shop && shop->isLock);
    EXPECT_EQ(shop->levelUnlockTxt->text, "LEVEL 5");
    // The lock lying over the tab has a button of its own, and pressing it brings up the message.
    shop->lockGO->GetComponent<Engine::Button>()->Press();
    const auto& recent = Engine::Toast::Recent();
    // Must hold before back() is called, which is undefined on an empty container.
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.back(), "Opens at level 5");
}

TEST_F(CollectionScreensTest, ResultTilesShowLockedMaxedAndReadyCards) {
    BootMidGame();
    OpenTab("Card");
    const DataConfig& config = BattleLinks::Config();
    // Builds one summon result. Level 0 stands for a card still locked, as the unlocked flag is
    // set from level > 0. The type must be in the catalogue, because the result of FindCard is
    // dereferenced directly.
    const auto result = [&](CardType type, int level) {
        CardResultCollection r;
        r.cardData = *config.FindCard(type);
        r.cardInfo = CardInformation(type, level > 0, level);
        return r;
    };
    Profile::SetCardCount(CardType::Shield, 7);  // 7 of the 2 a level-1 Shield needs
    // Level 20 is the Chicken's last, so its tile has no next level to count towards.
    Profile::SaveDataCard(CardType::Chicken, true, 20);
    PanelSummonCard* results = Collection()->panelSummonCard.get();
    // Four draws with the Chicken twice: they become three tiles, and the Chicken's reads "+2".
    results->Shows({result(CardType::Spider2099, 0), result(CardType::Chicken, 20),
                    result(CardType::Chicken, 20), result(CardType::Shield, 1)},
                   TypePanel::Collection);
    game->Seconds(0.3f);
    const auto tiles = results->Tiles();
    ASSERT_EQ(tiles.size(), 3u);                                  // one per card, in order of first draw
    EXPECT_FALSE(tiles[0]->txtSell->gameObject()->activeSelf());  // still locked: no count, no bar
    EXPECT_FALSE(tiles[0]->txtProcess->gameObject()->activeSelf());
    EXPECT_EQ(tiles[1]->txtSell->text, "+2");
    EXPECT_EQ(tiles[1]->txtProcess->text, "MAX");
    EXPECT_TRUE(tiles[1]->max->activeSelf());
    EXPECT_FALSE(tiles[1]->imgArrowUp->gameObject()->activeSelf());
    EXPECT_EQ(tiles[2]->txtProcess->text, "7/2");
    // 7 of 2 would be 3.5 bars; the fill stops at 1 while the text keeps the true count.
    EXPECT_FLOAT_EQ(tiles[2]->fill->fillAmount, 1);
    EXPECT_TRUE(tiles[2]->imgArrowUp->gameObject()->activeSelf());
}

TEST_F(CollectionScreensTest, AMultiplyCardSelectedShowsMaxAndNoLevelUp) {
    BootMidGame();
    OpenTab("Card");
    PanelCollection* panel = Collection();
    Profile::SaveDataCard(CardType::x_x_3, true, 1);
    // The card was saved after the tab had opened, so its tile exists only once the list is built
    // again.
    panel->RebuildTiles();
    CardInformationTile* tile = panel->TileOf(CardType::x_x_3);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->objInfoCard->activeSelf());  // not one of the cards whose information is hidden
    tile->OnSelectedCard();
    // This card has a single level, so it reads MAX although it is at level 1.
    EXPECT_EQ(tile->txtLevel->text, "MAX");
    EXPECT_FALSE(tile->objInfoLvUp->activeSelf());
    EXPECT_FALSE(tile->imgArrowUp->gameObject()->activeSelf());
}

TEST_F(CollectionScreensTest, TheCardListScrollsWhenLongerThanTheScreen) {
    BootMidGame();
    // Unlocks the whole catalogue before the tab opens, so that the list is built long enough to
    // scroll.
    for (const CardData& card : BattleLinks::Config().collectionCard) {
        Profile::CreateDataCard(card.cardType, true, 1);
        Profile::SaveDataCard(card.cardType, true, 1);
    }
    OpenTab("Card");
    PanelCollection* panel = Collection();
    // The layout needs frames to work out the content's height, which is measured next.
    game->Frames(2);
    Engine::ScrollRect* scroll = panel->scrollRect.get();
    auto* content = scroll->content.get();
    auto* view = Engine::RectTransform::Of(*scroll->gameObject());
    // More than twice the view's height leaves over a full view to scroll, so the drag below
    // cannot reach the end.
    ASSERT_GT(content->rect().height, 2 * view->rect().height);
    // The position is normalized: 1 is the top of the list and 0 the bottom.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f, 1e-3);  // at the top
    const Engine::Vec2 middle = game->ScreenCenterOf("CardList");
    const float y0 = content->anchoredPosition().y;
    // y grows upwards, so this drags the list up and brings lower rows into view, raising the
    // content's y.
    game->Drag(middle, middle + Engine::Vec2(0, 400), 8);
    game->Seconds(0.5f);
    // Checks the direction and a rough distance only, well under the 400 dragged.
    EXPECT_GT(content->anchoredPosition().y, y0 + 100);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.95f);
}

TEST_F(CollectionScreensTest, LeavingTheCollectionByAnotherTabLetsTheRunnerGo) {
    BootMidGame();
    PlayerController* runner = PlayerController::Instance();
    ASSERT_TRUE(runner);
    // The runner must be free first; otherwise finding it held after OpenCollection would prove
    // nothing.
    ASSERT_TRUE(game->RunUntil([&] { return runner->canMove; }, 3));
    GlobalUI::Instance()->OpenCollection();  // the home screen's way in holds the runner
    EXPECT_FALSE(runner->canMove);
    // Leaves by a tab instead of the close button; this way out has to release the runner as well.
    OpenTab("Battle");
    EXPECT_FALSE(Collection()->gameObject()->activeSelf());
    EXPECT_TRUE(runner->canMove);
}

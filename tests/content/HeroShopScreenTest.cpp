/*
 * Drives the hero and shop tabs of a mid-game profile and checks that each purchase agrees in
 * three places: the souls, coins and levels in Profile, the panel's own result list, and the texts
 * and buttons on screen. Most tests seed Profile in the boot hook, open a tab, then press a button
 * or call the panel directly. Talent draws end up in the hero panel's listResult, also when the
 * shop sells them. The price and the result of a draw depend on the seeded roll count, so tests
 * that need a known draw set it to zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/CardHeroUI.h"
#include "game/meta/CardResultUI.h"
#include "game/meta/PanelInfoCard.h"
#include "game/meta/PanelSummonCard.h"
#include "game/meta/PanelUtil.h"
#include "game/meta/StatInfo.h"
#include "game/meta/TalentDetail.h"
#include "tests/content/CollectionSupport.h"

using namespace Vexlore;
using Vexlore::Testing::CollectionScreensTest;

namespace {

// Looked up by name on each call, so a test keeps no pointer to the panel between steps.
PanelSummonCard* Results(Testing::GameHarness& game) {
    return game.FindComponent<PanelSummonCard>("PanelSummonCard", true);
}

}  // namespace

TEST_F(CollectionScreensTest, TheFirstTalentSummonCostsOneSoulAndGivesTheFirstTalent) {
    BootMidGame([] {
        // With no rolls counted, the single price is 1 and the draw is fixed to the first talent.
        // The 4 souls then pay exactly two draws: 4 - 1 = 3, and 3 - 3 = 0.
        Profile::SetCountStatRolled(0);
        Profile::SetSoulAmount(4);
    });
    OpenTab("Hero");
    PanelHero* hero = Hero();
    ASSERT_TRUE(hero->gameObject()->activeInHierarchy());
    EXPECT_EQ(hero->numSoulTxt->text, "1");
    EXPECT_EQ(hero->numCardTxt->text, "0/20");
    ASSERT_TRUE(game->TapWidget("BtnTalent1"));
    EXPECT_EQ(Profile::SoulAmount(), 3);
    ASSERT_EQ(hero->listResult.size(), 1u);
    EXPECT_EQ(hero->listResult[0].name, "Sharp Edge");  // the catalogue's first talent
    EXPECT_EQ(Profile::GetLevelStat("Sharp Edge"), 1);
    EXPECT_EQ(Profile::CountStatRolled(), 1);
    EXPECT_EQ(hero->numSoulTxt->text, "3");
    EXPECT_EQ(hero->numCardTxt->text, "1/20");
    EXPECT_FALSE(game->Events("analytics", "draw_card_level_17").empty());
    // 3 souls pay the next one; then 5 are needed and the button greys out.
    ASSERT_TRUE(hero->SummonOne());
    EXPECT_EQ(Profile::SoulAmount(), 0);
    EXPECT_FALSE(hero->x1->interactable);
    EXPECT_FALSE(hero->SummonOne());
}

TEST_F(CollectionScreensTest, TenTalentSummonsNeed950SoulsAndKeepTheSinglePrice) {
    // One soul short of the price, so the refusal is tested right at its edge; 950 later passes
    // and leaves exactly 0.
    BootMidGame([] { Profile::SetSoulAmount(949); });
    OpenTab("Hero");
    PanelHero* hero = Hero();
    EXPECT_FALSE(hero->SummonTen());
    EXPECT_EQ(Profile::SoulAmount(), 949);
    // Tapped without the souls, the button says no by shaking, and comes back to its place.
    Engine::RectTransform* rect = Engine::RectTransform::Of(*hero->x10->gameObject());
    // Taken before the tap, as both the swing and the return are measured against it.
    const Engine::Vec2 place = rect->anchoredPosition();
    ASSERT_TRUE(game->TapWidget("BtnTalent10"));
    EXPECT_EQ(Profile::SoulAmount(), 949);
    EXPECT_TRUE(PanelUtil::IsShakingRefused(*hero->x10));
    float swing = 0;
    // Samples before each frame and keeps the widest offset, since a shake passes through its
    // centre and a single reading could land near zero. The loop covers 0.6 seconds, by the end of
    // which the shake has to be over.
    for (float t = 0; t < 0.6f; t += game->frameSeconds()) {
        swing = std::max(swing, std::abs(rect->anchoredPosition().x - place.x));
        game->Frame();
    }
    EXPECT_GT(swing, 5.f);
    EXPECT_FALSE(PanelUtil::IsShakingRefused(*hero->x10));
    EXPECT_EQ(rect->anchoredPosition(), place);
    Profile::SetSoulAmount(950);
    // The single price follows this count, so a ten-draw that leaves it alone leaves the price
    // alone too.
    const int rolled = Profile::CountStatRolled();
    ASSERT_TRUE(game->TapWidget("BtnTalent10"));
    EXPECT_EQ(Profile::SoulAmount(), 0);
    EXPECT_EQ(Profile::CountStatRolled(), rolled);
    EXPECT_FALSE(PanelUtil::IsShakingRefused(*hero->x10)) << "a summon that is paid for does not shake";
    ASSERT_EQ(hero->listResult.size(), 10u);
    // One result tile per draw, at once; a talent drawn n times gained n levels.
    EXPECT_EQ(Results(*game)->Tiles().size(), 10u);
    // Ten draws can repeat a talent, so they are counted by name. Three draws of one name, for
    // example, must show level 3, which holds because the drawn talents start without levels.
    std::map<std::string, int> draws;
    for (const auto& r : hero->listResult) ++draws[r.name];
    for (const auto& [name, n] : draws) EXPECT_EQ(Profile::GetLevelStat(name), n) << name;
}

TEST_F(CollectionScreensTest, ATalentTileOpensTheDetailPanelInTalentMode) {
    BootMidGame([] {
        Profile::SetCountStatRolled(0);
        Profile::SetSoulAmount(100);
    });
    OpenTab("Hero");
    PanelHero* hero = Hero();
    ASSERT_TRUE(hero->SummonOne());  // the first-ever draw: the first talent
    // Each call adds one level: 1 from the draw and 5 from here make 6.
    for (int i = 0; i < 5; ++i) Profile::SetLevelStat("Sharp Edge");
    // The levels went straight into Profile, so the list is refreshed by hand, and the tile
    // pointer is taken only afterwards.
    hero->UpdateCardList();
    ASSERT_EQ(hero->listCardHero.size(), 1u);
    CardHeroUI* tile = hero->listCardHero[0].get();
    EXPECT_EQ(tile->levelCard->text, "level 6");
    // Five stars: level 6 shows one star of tier 1.
    EXPECT_EQ(tile->talentStars[0]->curTier, 1);
    EXPECT_EQ(tile->talentStars[1]->curTier, -1);
    tile->OnClickCard();
    PanelInfoCard* info = hero->panelInfoCard.get();
    ASSERT_TRUE(info->gameObject()->activeSelf());
    EXPECT_TRUE(info->talentInfo->activeSelf());
    EXPECT_FALSE(info->cardInfo->activeSelf());
    EXPECT_EQ(info->nameCard->text, "LEVEL6 SHARP EDGE");
    // Sharp Edge: 2 + 1 a level, so 7 at level 6 and 8 at the next.
    EXPECT_EQ(info->statTxt->text, "Attack +7<color=green>(+1)</color>");
    EXPECT_FALSE(info->useBtt->gameObject()->activeSelf());
    EXPECT_TRUE(info->lvUpStatHeroBtt->gameObject()->activeSelf());
    EXPECT_FALSE(info->lvUpStatHeroBtt->interactable);  // no spare copies
}

TEST_F(CollectionScreensTest, TheStrengthCountsUpFromWhatItShowsAndTheResultCopyFromZero) {
    BootMidGame();
    OpenTab("Hero");
    PanelHero* hero = Hero();
    // Gives the strength block time to finish its own count-up, so the text read next is a settled
    // value.
    game->Seconds(1.6f);
    StatInfo* strength = hero->statInfo.get();
    // A copy of the text, because the label itself changes once the summon raises the strength.
    const std::string shown = strength->totalS->text;
    ASSERT_FALSE(shown.empty());
    ASSERT_TRUE(hero->SummonOne());
    ASSERT_TRUE(game->RunUntil([&] { return Results(*game)->closeBtt->activeSelf(); }, 2));
    ASSERT_TRUE(game->TapWidget("BtnContinueSummon"));
    StatInfo* copy = Results(*game)->statInfo.get();
    // Stops on the first frame in this state. The copy is then still below half its target, which
    // shows it started from 0; read later, it could already have counted past that.
    ASSERT_TRUE(game->RunUntil([&] { return Results(*game)->_stateSummon == StateSummon::Continuce; }, 2));
    EXPECT_LT(copy->currentDisplayValue, 0.5f * copy->Target());  // from 0
    ASSERT_TRUE(game->TapWidget("BtnCloseSummon"));
    game->Frames(3);  // HeroBuffUpgrade reaches the hero panel's strength block
    // The half point leaves room for a shown text that is rounded. A restart from 0 would fall far
    // below it.
    EXPECT_GE(strength->currentDisplayValue, std::stof(shown) - 0.5f);  // from the value shown
}

TEST_F(CollectionScreensTest, EachDailyOfferSellsOnceADay) {
    BootMidGame([] {
        Profile::SetCoinAmount(5000);
        Profile::SetSoulAmount(200);
        Profile::CreateDataCard(CardType::Bee, true, 1);  // a rare card to offer
    });
    OpenTab("Shop");
    PanelShop* shop = Shop();
    ASSERT_TRUE(shop->gameObject()->activeInHierarchy());
    ASSERT_TRUE(shop->btn10Summon->interactable);
    ASSERT_TRUE(shop->btn5Rare->interactable);
    ASSERT_TRUE(shop->btnTalent->interactable);
    EXPECT_EQ(shop->RareType, CardType::Bee);

    // The shop picks the common card itself, so its count is read before buying and compared as a
    // difference of ten.
    const int common = Profile::GetCardCount(shop->CommonType);
    ASSERT_EQ(Profile::AmountCardLevelCollection(), 6);  // of 20 at collection level 2
    shop->btn10Summon->Press();
    EXPECT_EQ(Profile::CoinAmount(), 5000 - shop->costCommonCard);
    EXPECT_EQ(Profile::GetCardCount(shop->CommonType), common + 10);
    EXPECT_TRUE(Profile::IsBuyDailyCard());
    EXPECT_FALSE(shop->btn10Summon->interactable);
    EXPECT_FALSE(shop->Buy10Common());

    EXPECT_EQ(Profile::AmountCardLevelCollection(), 16);
    // The rare offer's five draws count ten too: 26 reaches 20, collection level 3 with 6 counted.
    shop->btn5Rare->Press();
    EXPECT_EQ(Profile::GetCardCount(CardType::Bee), 5);
    EXPECT_EQ(Profile::LevelCardCollection(), 3);
    EXPECT_EQ(Profile::AmountCardLevelCollection(), 6);
    EXPECT_FALSE(shop->Buy5Rare());

    const int souls = Profile::SoulAmount();
    // Kept from before the press, so the expected price belongs to the offer that was bought.
    const CardRarity rarity = shop->rarityType;
    shop->btnTalent->Press();
    EXPECT_EQ(Profile::SoulAmount(), souls - PanelShop::CostTalent(rarity));
    // The shop's talent offer draws through the hero panel, so its five results are found there.
    EXPECT_EQ(Hero()->listResult.size(), 5u);
    EXPECT_FALSE(shop->Buy5Talent());
    EXPECT_EQ(shop->txtCostTalent->text, "BOUGHT");

    // The next day every offer is back.
    const DateTime tomorrow = ProfileTime::Now() + std::chrono::hours(24);
    ProfileTime::SetClock([tomorrow] { return tomorrow; });
    // Moving the clock does not by itself redraw the shop; this call makes it judge the offers
    // against the new day.
    shop->GetCardType();
    EXPECT_TRUE(shop->btn10Summon->interactable);
    EXPECT_TRUE(shop->btn5Rare->interactable);
    EXPECT_TRUE(shop->btnTalent->interactable);
    // The clock is shared by the whole process, so the override is taken off before another test
    // runs.
    ProfileTime::SetClock({});
}

// CostTalent is called on the class, so no screen is booted. The price does not simply climb with
// rarity: after 40, 50 and 60, Legendary is back at 40.
TEST_F(CollectionScreensTest, TalentPricesByRarity) {
    EXPECT_EQ(PanelShop::CostTalent(CardRarity::Common), 40);
    EXPECT_EQ(PanelShop::CostTalent(CardRarity::Rare), 50);
    EXPECT_EQ(PanelShop::CostTalent(CardRarity::Epic), 60);
    EXPECT_EQ(PanelShop::CostTalent(CardRarity::Legendary), 40);
}

TEST_F(CollectionScreensTest, TheHeroStatsBreakdownListsEachStatAndRatesAttackAndDefence) {
    BootMidGame();
    OpenTab("Hero");
    ASSERT_TRUE(game->TapWidget("BtnHeroStats"));
    auto* attack = game->FindComponent<TalentDetailAttack>("AttackDetail");
    auto* defense = game->FindComponent<TalentDetailDefense>("DefenseDetail");
    // Both must exist before their lists are read, and the size checks below likewise guard the
    // indexing.
    ASSERT_TRUE(attack && defense);
    ASSERT_EQ(attack->list.size(), 4u);
    EXPECT_EQ(attack->list[0]->statName->text, "Attack:");
    EXPECT_EQ(attack->list[1]->statVal->text.back(), '%');
    ASSERT_EQ(defense->list.size(), 1u);
    // The defence rating is health x 0.2; the hero shows 100 health without talents of that kind.
    EXPECT_EQ(defense->list[0]->statVal->text, "100.0");
    EXPECT_EQ(defense->val->text, "20");
    ASSERT_TRUE(game->TapWidget("BtnCloseHeroStats"));
    EXPECT_FALSE(Active("HeroStats"));
}

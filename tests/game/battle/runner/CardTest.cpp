// The hand card: weighted draws, set-up from the catalogue, press and release, leaving the hand.
#include <gtest/gtest.h>

#include "game/battle/circle/MagicCircle.h"
#include "tests/game/battle/RunnerFixture.h"

namespace Vexlore::RunnerTests {
namespace {

using Config = Card::RandomCardConfig;

TEST_F(RunnerTest, WeightedDrawOfARandomCard) {
    EXPECT_EQ(Card::GetRandomCard({}), CardType::Plus_1);
    struct Case {
        std::vector<Config> configs;
        float r01;  // r ÷ total
        CardType expected;
    };
    for (const Case& c : {Case{{{CardType::Sword, 0}, {CardType::Axe, 1}}, 0, CardType::Sword},
                          Case{{{CardType::Sword, 0}, {CardType::Axe, 1}}, 0.01f, CardType::Axe},
                          Case{{{CardType::Sword, 1}, {CardType::Axe, 3}}, 0.25f, CardType::Sword},
                          Case{{{CardType::Sword, 1}, {CardType::Axe, 3}}, 0.26f, CardType::Axe},
                          Case{{{CardType::Sword, 1}, {CardType::Axe, 3}}, 1, CardType::Axe},
                          Case{{{CardType::Dino, 0}, {CardType::Axe, 0}}, 1, CardType::Dino}}) {
        random->Push(c.r01);
        EXPECT_EQ(Card::GetRandomCard(c.configs), c.expected) << c.r01;
    }
}

TEST_F(RunnerTest, ARandomCardIsDrawnFromUnlockedLevelledRecordsInProfileOrder) {
    Profile::CreateDataCard(CardType::Axe, true, 2);
    Profile::CreateDataCard(CardType::Dino, false, 3);  // locked
    Profile::CreateDataCard(CardType::Sword, true, 1);
    Profile::CreateDataCard(CardType::Bee, true, 0);  // level 0
    Card* card = Engine::Instantiate(*cardTemplate);
    // Config order differs from the profile's: the candidates follow the profile.
    card->randomCardConfigs = {
        {CardType::Sword, 1}, {CardType::Bee, 5}, {CardType::Dino, 5}, {CardType::Axe, 1}};
    random->Push(0.4f);  // r = 0.8 of a total 2: the first candidate (Axe) reaches it
    card->SelectRandomCard();
    EXPECT_EQ(card->cardType, CardType::Axe);
    random->Push(0.6f);
    card->SelectRandomCard();
    EXPECT_EQ(card->cardType, CardType::Sword);
    // Nothing qualifies: the plain amount card.
    card->randomCardConfigs = {{CardType::Dino, 1}};
    card->SelectRandomCard();
    EXPECT_EQ(card->cardType, CardType::Plus_1);
}

TEST_F(RunnerTest, SetupTakesTheRadiusAndFaceFromTheCatalogue) {
    Card* card = Engine::Instantiate(*cardTemplate);
    card->cardType = CardType::Sword;
    card->radius = 3;
    card->Setup();
    EXPECT_FLOAT_EQ(card->radius, 1.2f);
    EXPECT_EQ(card->label->text, "Sword");
    EXPECT_EQ(card->card->color, Card::TierColor(0));
    // No catalogue row: the plain radius and the type's name.
    card->cardType = CardType::Dino;
    card->amount = 2;
    card->Setup();
    EXPECT_FLOAT_EQ(card->radius, 0.5f);
    EXPECT_EQ(card->label->text, "Dino") << "the dealt count is not what the card does";
    EXPECT_NE(Card::TierColor(1), Card::TierColor(0));
}

TEST(CardFace, NamesFitTheFaceSoTheFannedCardsDoNotRunIntoEachOther) {
    const struct {
        const char* name;
        const char* face;
    } cases[] = {
        {"+1", "+1"},
        {"Sword", "Sword"},
        {"Elite Sword", "Elite\nSword"},
        {"Iron Armor", "Iron\nArmor"},
        {"Hp Up x", "Hp Up x"},
        {"Spider2099", "<size=70%>Spider2099</size>"},
        {"Elite  Sword ", "Elite\nSword"},
    };
    for (const auto& c : cases) EXPECT_EQ(Card::FaceLabel(c.name), c.face) << c.name;
}

// A half-covered card's name is set smaller when it would run under the next card, and only then;
// the card on top, whole, shows it at its own size.
TEST_F(RunnerTest, ACoveredCardsNameShrinksToWhatShowsOfIt) {
    Card* card = Engine::Instantiate(*cardTemplate);
    Engine::TextMesh* label = card->label.get();
    ASSERT_NE(label, nullptr);
    label->text = "Poison";
    label->characterSize = 0.12f;
    const float full = Card::LabelWidth("Poison", 0.12f);
    const struct {
        bool covered;
        float shown;
        bool smaller;
    } cases[] = {{true, full * 0.8f, true},
                 {true, full + 0.2f, false},
                 {false, full * 0.5f, false},
                 {true, 0, false},
                 {true, full * 0.6f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.covered) + " " + std::to_string(c.shown));
        card->SetLabelCovered(c.covered, c.shown);
        if (c.smaller) {
            EXPECT_LT(label->characterSize, 0.12f);
            EXPECT_LE(Card::LabelWidth(label->text, label->characterSize), c.shown - 0.099f);
        } else {
            EXPECT_FLOAT_EQ(label->characterSize, 0.12f) << "back at its own size";
        }
    }
}

class CardPressTest : public RunnerTest {
protected:
    MagicCircle* circle = nullptr;
    Card* card = nullptr;
    void SetUp() override {
        RunnerTest::SetUp();
        Engine::GameObject* go = Engine::GameObject::Create("MagicCircle");
        circle = go->AddComponent<MagicCircle>();
        circle->layer = 0;  // nothing to follow: it stays where the card puts it
        go->transform().SetPosition({4, 4, 4});
        go->SetActive(false);
        Deal({CardType::Sword});
        card = runner->listCard[0].get();
        Advance(1);
    }
};

TEST_F(CardPressTest, PressArmsTheCircleAndLiftsTheCard) {
    const Engine::Vec3 rest = card->transform().localPosition();
    card->OnPointerDown();
    EXPECT_TRUE(circle->gameObject()->activeSelf());
    EXPECT_EQ(circle->currentCard.get(), card);
    EXPECT_EQ(circle->transform().position(), Engine::Vec3(0, 0.01f, 0));
    EXPECT_EQ(circle->transform().localScale(), Engine::Vec3(1.2f));
    EXPECT_TRUE(card->isSellect);
    EXPECT_EQ(card->card->sortingOrder, Card::kHeldSortingOrder);
    EXPECT_EQ(recorder.Count("sfx card"), 1);
    Advance(0.3f);
    EXPECT_NEAR(card->transform().localPosition().y, rest.y + 0.5f, 1e-4f);
    EXPECT_NEAR(card->effect->color.a, 1, 1e-4f);
    // Pressing a held card again re-arms the circle but does not lift the card again.
    circle->transform().SetPosition({3, 0, 3});
    card->radius = 2;
    card->OnPointerDown();
    EXPECT_EQ(circle->transform().position(), Engine::Vec3(0, 0.01f, 0));
    EXPECT_EQ(circle->transform().localScale(), Engine::Vec3(2));
    Advance(0.3f);
    EXPECT_NEAR(card->transform().localPosition().y, rest.y + 0.5f, 1e-4f);
}

TEST_F(CardPressTest, ReleaseStopsTheLiftWhereItIs) {
    const float y0 = card->transform().localPosition().y;
    card->OnPointerDown();
    Advance(0.1f);
    card->OnPointerUp();
    EXPECT_FALSE(card->isSellect);
    EXPECT_FALSE(circle->gameObject()->activeSelf());
    const float y = card->transform().localPosition().y;
    EXPECT_GT(y, y0);
    EXPECT_LT(y, y0 + 0.5f);
    // Released over no unit, the card is refused: its glow gives way to the refusal's red rim,
    // which fades out; the lift's fade-in does not go on.
    EXPECT_TRUE(card->isShowingRefusal());
    EXPECT_GT(card->effect->color.r, 2 * card->effect->color.g);
    Advance(0.6f);
    EXPECT_FLOAT_EQ(card->transform().localPosition().y, y);
    EXPECT_FLOAT_EQ(card->effect->color.a, 0);
}

TEST_F(CardPressTest, LeavingTheHandLeavesABurstForTwoSeconds) {
    Deal({CardType::Plus_1});
    Card* other = runner->listCard[1].get();
    Advance(1);
    const Engine::Vec3 at = card->transform().position();
    const size_t before = Engine::FindObjectsOfType<Engine::ParticleBurst>().size();
    card->OnHideCard();
    ASSERT_EQ(runner->listCard.size(), 1u);
    EXPECT_EQ(runner->listCard[0].get(), other);
    // The hand closed up at once: a lone card sits in the middle, upright.
    EXPECT_NEAR(other->transform().localPosition().x, runner->cardFirstPos->localPosition().x, 1e-5f);
    auto bursts = Engine::FindObjectsOfType<Engine::ParticleBurst>();
    ASSERT_EQ(bursts.size(), before + 1);
    Engine::ParticleBurst* made = nullptr;
    for (auto* b : bursts)
        if (b->isPlaying()) made = b;
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(glm::length(made->transform().position() - at), 0, 1e-4f);
    EXPECT_EQ(made->transform().parent(), card->transform().parent());
    // Outside the battle half no combat check starts.
    Advance(2.1f);
    EXPECT_EQ(Engine::FindObjectsOfType<Engine::ParticleBurst>().size(), before);
    EXPECT_EQ(battle->currentState(), GameState::Wait);
}

}  // namespace
}  // namespace Vexlore::RunnerTests

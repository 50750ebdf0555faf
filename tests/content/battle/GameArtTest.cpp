// Every unit kind, boss, card tier and talent of the shipped data has its figure and its picture,
// every track object of every level and every spell has its look, and the figures' file is read
// strictly.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/GamePictures.h"
#include "content/battle/BattleAssets.h"
#include "content/battle/BattleTemplateNames.h"
#include "content/battle/CircleContent.h"
#include "content/battle/UnitLooks.h"
#include "content/battle/UnitModels.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ModelLibrary.h"
#include "engine/visual/ParticleBurst.h"
#include "engine/visual/PictureBook.h"
#include "engine/visual/SpriteLooks.h"
#include "game/battle/circle/BattleTemplates.h"
#include "game/battle/circle/UsableItem.h"
#include "game/battle/runner/Card.h"
#include "game/battle/units/PlayerBase.h"
#include "game/data/LevelTemplate.h"
#include "tests/game/profile/ProfileFixture.h"

namespace Vexlore::Content {
namespace {

// A picture that the renderer can paint: registered, reachable as a sprite, and its figure known.
void ExpectPicture(const std::string& name, const std::string& what) {
    // A fatal assertion in a helper returns from the helper only. The caller goes on to its next
    // picture, so one run can report several missing ones, each labelled by `what`.
    const Engine::PictureRecipe* r = Engine::PictureBook::Find(name);
    ASSERT_NE(r, nullptr) << what << ": no picture \"" << name << "\"";
    EXPECT_EQ(Engine::SpriteLooks::Find(name).shape.kind, Engine::SpriteShape::Kind::Picture) << name;
    // A recipe may carry a figure, a symbol or both. One with only a symbol has no figure to look
    // up, hence the condition below.
    EXPECT_TRUE(!r->model.empty() || !r->symbol.empty()) << name << " is blank";
    if (!r->model.empty()) {
        EXPECT_NE(Engine::ModelLibrary::Find(r->model), nullptr) << name << ": " << r->model;
    }
}

TEST(GameArtTest, EveryUnitKindAndBossIsDrawnAsItsOwnFigureOnBothSides) {
    Testing::ProfileSandbox sandbox;
    BattleAssets* assets = BattleAssets::Current();
    ASSERT_NE(assets, nullptr);
    // A set keeps each figure name once, so a kind drawn with the same figure on both sides adds
    // one entry, not two.
    std::set<std::string> figures;
    // The accent is passed in because the side shows in the renderer's accent colour and not in
    // the figure's name. The name is recorded only after the renderer is known to exist.
    auto expectFigure = [&](Engine::GameObject* unit, const std::string& what, Engine::Color accent) {
        ASSERT_NE(unit, nullptr) << what;
        auto* unitBase = unit->GetComponent<PlayerBase>();
        ASSERT_NE(unitBase, nullptr) << what;
        Engine::MeshRenderer* body = unitBase->renderer.get();
        ASSERT_NE(body, nullptr) << what;
        EXPECT_NE(Engine::ModelLibrary::Find(body->model), nullptr) << what << " has no figure";
        EXPECT_EQ(body->modelAccent, accent) << what << " does not show its side";
        figures.insert(body->model);
    };
    // Enum values are taken as 0 to count - 1, so a newly added kind is covered without touching
    // the test.
    for (int i = 0; i < EnumCount<TypeChar>(); ++i) {
        const auto kind = static_cast<TypeChar>(i);
        for (bool isBot : {false, true})
            expectFigure(assets->Unit(UnitTemplateTable::TemplateName(kind, isBot)), ToString(kind),
                         SideAccent(isBot));
    }
    // Bosses are expected with the bot side's accent only. Their figures join the same set, which
    // the count below then compares with the number of kinds.
    for (const char* boss : kBossTemplateNames) expectFigure(assets->Unit(boss), boss, SideAccent(true));
    // One figure per kind (the two plain boss kinds share theirs with no one else).
    EXPECT_GE(figures.size(), static_cast<size_t>(EnumCount<TypeChar>()));
}

// The prop figures drawn anywhere in a hierarchy (hidden parts too: a trap shows them until hit).
std::vector<std::string> FiguresIn(Engine::Transform& t) {
    // Collects depth first: the object's own figure, then those of its children in order. A bare
    // parent with children drawn as A and B gives {A, B}, and a hierarchy that draws nothing gives
    // an empty list.
    std::vector<std::string> out;
    if (auto* mr = t.gameObject()->GetComponent<Engine::MeshRenderer>(); mr && !mr->model.empty())
        out.push_back(mr->model);
    for (int i = 0; i < t.childCount(); ++i)
        for (std::string& m : FiguresIn(*t.GetChild(i))) out.push_back(std::move(m));
    return out;
}

TEST(GameArtTest, EveryTrackObjectOfEveryLevelAndEverySpellHasItsLook) {
    Testing::ProfileSandbox sandbox;
    RegisterScenes();  // the game's own track builders
    BattleAssets* assets = BattleAssets::Current();
    ASSERT_NE(assets, nullptr);
    // Two lists run in parallel here: the level data and the templates built from it. Equal sizes
    // are asserted first because one index is used for both.
    const auto& levels = assets->data->levels;
    ASSERT_EQ(levels.size(), assets->dataLevelSO->Levels1.size());
    for (size_t l = 0; l < levels.size(); ++l) {
        Engine::GameObject* level = assets->dataLevelSO->Levels1[l].get();
        ASSERT_NE(level, nullptr);
        Engine::Transform* track = level->transform().Find("TrackObjects");
        ASSERT_NE(track, nullptr) << levels[l]->name;
        const auto& objects = levels[l]->trackObjects;
        // Child i is taken to be the object built from entry i, so the track must hold exactly one
        // child per entry. The assertion also keeps GetChild within range.
        ASSERT_EQ(static_cast<size_t>(track->childCount()), objects.size()) << levels[l]->name;
        for (size_t i = 0; i < objects.size(); ++i) {
            // The label joins level name, kind and zero-based index, so a failure points at one
            // entry in the data.
            const std::string what = levels[l]->name + " " + objects[i].kind + " #" + std::to_string(i);
            // A card to pick up shows its face; everything else is a figure of the props or units.
            if (objects[i].kind == "Card") {
                EXPECT_NE(track->GetChild(static_cast<int>(i))->gameObject()->GetComponent<Card>(), nullptr)
                    << what;
                continue;
            }
            // At least one figure must be found in the whole hierarchy, and each one found must be
            // in the library. The first check matters because the loop alone would pass on an
            // empty list.
            const std::vector<std::string> figures = FiguresIn(*track->GetChild(static_cast<int>(i)));
            EXPECT_FALSE(figures.empty()) << what << " has no look";
            for (const std::string& f : figures)
                EXPECT_NE(Engine::ModelLibrary::Find(f), nullptr) << what << ": no figure \"" << f << "\"";
        }
    }

    // The templates are installed before they are read; the table below points straight into them.
    InstallCircleTemplates();
    const BattleTemplates& spells = BattleTemplates::Get();
    // Each row ties a spell kind to its template and its effect. Pointers to the references are
    // stored, so the table does not copy them.
    const std::pair<TypeItem,
                    std::pair<const Engine::Ref<UsableItem>*, const Engine::Ref<Engine::GameObject>*>>
        kSpells[] = {{TypeItem::Tnt, {&spells.prefabTnt, &spells.effectTnt}},
                     {TypeItem::Poison, {&spells.prefabPoison, &spells.effectPoison}},
                     {TypeItem::Meteor, {&spells.prefabMeteor, &spells.effectMeteor}},
                     {TypeItem::Ufo, {&spells.prefabUfo, &spells.effectUfo}}};
    // A kind added to TypeItem without a row here stops the build, so no spell goes unchecked.
    static_assert(std::size(kSpells) == static_cast<size_t>(EnumCount<TypeItem>()));
    for (const auto& [kind, templates] : kSpells) {
        const UsableItem* spell = templates.first->get();
        ASSERT_NE(spell, nullptr) << ToString(kind);
        const Engine::MeshRenderer* body = spell->renderer.get();
        ASSERT_NE(body, nullptr) << ToString(kind);
        EXPECT_NE(Engine::ModelLibrary::Find(body->model), nullptr) << ToString(kind) << " has no figure";
        Engine::GameObject* effect = templates.second->get();
        ASSERT_NE(effect, nullptr) << ToString(kind);
        EXPECT_NE(effect->GetComponent<Engine::ParticleBurst>(), nullptr)
            << ToString(kind) << " shows nothing";
        // A burst on the root alone is not enough: the effect needs at least one child object as
        // well.
        EXPECT_GE(effect->transform().childCount(), 1) << ToString(kind) << " is a plain spray";
    }
}

TEST(GameArtTest, EveryCardTierAndTalentHasAPicture) {
    const BattleDataResult& data = DefaultBattleData();
    ASSERT_TRUE(data.Ok()) << data.error.Describe();
    // The figures are loaded before any picture is checked, because ExpectPicture looks up each
    // recipe's model in the library.
    ASSERT_TRUE(UnitModels::EnsureLoaded().ok);
    GamePictures::Register(*data.data->game);
    const GameData& game = *data.data->game;
    for (const CardData& card : game.dataConfig->DataConfig.collectionCard) {
        // A card without tiers would let the loop below pass without checking anything.
        ASSERT_FALSE(card.info.empty()) << ToString(card.cardType);
        for (size_t t = 0; t < card.info.size(); ++t)
            ExpectPicture(card.info[t].avt, ToString(card.cardType) + " tier " + std::to_string(t));
        ExpectPicture(card.avatar, ToString(card.cardType));
    }
    for (const CardHeroConfig& talent : game.dataHero->listCardHeroConfig)
        ExpectPicture(talent.avt, talent.nameCard);
    for (const char* icon : {GamePictures::kCoin, GamePictures::kSoul, GamePictures::kGem, GamePictures::kKey,
                             GamePictures::kHammer, GamePictures::kTitle})
        ExpectPicture(icon, "icon");
}

TEST(GameArtTest, CardPicturesTellTheCardsApart) {
    const BattleDataResult& data = DefaultBattleData();
    ASSERT_TRUE(data.Ok());
    // Returns a reference into the loaded data, so no card is copied. A missing card has no
    // reference to return, so it throws, which the test framework reports as a failure.
    auto card = [&](CardType type) -> const CardData& {
        for (const CardData& c : data.data->game->dataConfig->DataConfig.collectionCard)
            if (c.cardType == type) return c;
        throw std::runtime_error("no card " + ToString(type));
    };
    EXPECT_EQ(GamePictures::CardRecipe(card(CardType::Plus_3), 0).symbol, "+3");
    EXPECT_EQ(GamePictures::CardRecipe(card(CardType::Plus_2_M), 0).symbol, "\u22122");
    EXPECT_EQ(GamePictures::CardRecipe(card(CardType::x_x_2), 0).symbol, "\u00D72");
    EXPECT_EQ(GamePictures::CardRecipe(card(CardType::x_d_3), 0).symbol, "\u00F73");
    // Indexes 0 and 3 are the first and fourth tiers of one card.
    const Engine::PictureRecipe dino1 = GamePictures::CardRecipe(card(CardType::Dino), 0);
    const Engine::PictureRecipe dino4 = GamePictures::CardRecipe(card(CardType::Dino), 3);
    EXPECT_EQ(dino1.model, "Dino");
    EXPECT_EQ(dino4.tier, 3);  // the same figure with richer gear
    // The recipe's tier is not always the index passed in: gold armor at index 0 gives 2.
    EXPECT_EQ(GamePictures::CardRecipe(card(CardType::GoldArmor), 0).tier, 2);
    EXPECT_EQ(GamePictures::CardRecipe(card(CardType::Meteor), 0).model, "Meteor");
    // Rarity shows in the badge.
    EXPECT_NE(GamePictures::CardRecipe(card(CardType::Chicken), 0).back,
              GamePictures::CardRecipe(card(CardType::Dragon), 0).back);
}

// Malformed documents must be refused with the exact path of the offending field. A valid one is
// then registered and its parts are checked.
TEST(GameArtTest, TheFiguresFileIsReadStrictly) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Each document has one mistake: an unknown shape, an unknown gait, a zero side, an unknown
    // key, a colour name with no palette to define it, and an empty part list. With a single
    // mistake, the reported path can only have one right answer.
    const Case cases[] = {
        {R"({"models": [{"name": "A", "gait": "biped", "parts": [{"shape": "blob", "size": [1,1,1], "at": [0,0,0]}]}]})",
         "models[0].parts[0].shape"},
        {R"({"models": [{"name": "A", "gait": "hop", "parts": [{"shape": "box", "size": [1,1,1], "at": [0,0,0]}]}]})",
         "models[0].gait"},
        {R"({"models": [{"name": "A", "gait": "biped", "parts": [{"shape": "box", "size": [1,0,1], "at": [0,0,0]}]}]})",
         "models[0].parts[0].size"},
        {R"({"models": [{"name": "A", "gait": "biped", "parts": [{"shape": "box", "size": [1,1,1], "at": [0,0,0], "colour": "#FFFFFF"}]}]})",
         "models[0].parts[0].colour"},
        {R"({"models": [{"name": "A", "gait": "biped", "parts": [{"shape": "box", "size": [1,1,1], "at": [0,0,0], "color": "teal"}]}]})",
         "models[0].parts[0].color"},
        {R"({"models": [{"name": "A", "gait": "biped", "parts": []}]})", "models[0].parts"},
    };
    for (const Case& c : cases) {
        // The JSON text is passed directly; the second argument is the name that must come back in
        // the error.
        const UnitModelsResult r = UnitModels::Register(c.json, "units.json");
        EXPECT_FALSE(r.ok) << c.json;
        EXPECT_EQ(r.error.field, c.field) << r.error.Describe();
        EXPECT_EQ(r.error.file, "units.json");
    }
    // One part uses a palette name, a bone and the mirror flag together, so a single document
    // covers all three.
    const UnitModelsResult ok = UnitModels::Register(
        R"({"palette": {"sky": "#3B82F6"}, "models": [{"name": "TestPair", "gait": "biped",
            "parts": [{"shape": "box", "size": [1,1,1], "at": [0.5,0,0], "color": "sky", "bone": "armR", "mirror": true}]}]})",
        "units.json");
    ASSERT_TRUE(ok.ok) << ok.error.Describe();
    const Engine::ModelDesc* pair = Engine::ModelLibrary::Find("TestPair");
    ASSERT_NE(pair, nullptr);
    // The count is asserted before parts[1] is read. Mirroring turns one part into two: x goes
    // from 0.5 to -0.5 and the right arm becomes the left.
    ASSERT_EQ(pair->parts.size(), 2u);  // the mirror copy hangs on the other arm
    EXPECT_EQ(pair->parts[1].offset.x, -0.5f);
    EXPECT_EQ(pair->parts[1].bone, Engine::Bone::ArmL);
    // The blue byte F6 is 246, so the channel is about 0.9647. One byte step is about 0.0039, far
    // above the tolerance, so a value off by one would fail.
    EXPECT_NEAR(pair->parts[0].color.b, 0xF6 / 255.0f, 1e-5f);
}

}  // namespace
}  // namespace Vexlore::Content

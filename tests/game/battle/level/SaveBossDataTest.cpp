// The designer's roster tools: recording the units placed in a level, previewing and equipping.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/battle/level/SaveBossData.h"
#include "tests/game/battle/LevelTestKit.h"

namespace Vexlore {
namespace {

using LevelTests::Kit;
using LevelTests::UnitSpec;

class SaveBossDataTest : public ::testing::Test {
protected:
    // The tool's component sits on a child of the level, while Place puts the units directly under
    // the level. Recording and previewing therefore work on the parent of the tool's own object.
    void SetUp() override {
        root = Engine::GameObject::Create("Level");
        Engine::GameObject* holder = Engine::GameObject::Create("Units", &root->transform());
        save = holder->AddComponent<SaveBossData>();
        auto table = std::make_shared<UnitTemplateTable>();
        dinoE =
            Kit::UnitTemplate("prefabDinoE", UnitSpec{.type = TypeChar::Dino, .isBot = true})->gameObject();
        humanP = Kit::UnitTemplate("prefabPlayer", UnitSpec{})->gameObject();
        // The table knows Dino for enemies and Human for allies and nothing else, so a test can
        // step outside it simply by placing another kind.
        table->enemy[TypeChar::Dino] = dinoE;
        table->ally[TypeChar::Human] = humanP;
        save->dataConfigSo = table;
    }

    // Builds a unit directly in the level instead of copying a prefab, so the recorder has to find
    // the prefab from the unit's kind and side.
    PlayerBase* Place(TypeChar type, bool isBot, Engine::Vec3 at, float hp, float atk) {
        PlayerBase* u = Kit::AddUnit(Engine::GameObject::Create(ToString(type), &root->transform()),
                                     UnitSpec{.type = type, .isBot = isBot, .hp = hp, .atk = atk});
        u->transform().SetLocalPosition(at);
        return u;
    }

    Kit kit;
    Engine::GameObject* root = nullptr;
    SaveBossData* save = nullptr;
    Engine::GameObject* dinoE = nullptr;
    Engine::GameObject* humanP = nullptr;
};

TEST_F(SaveBossDataTest, RecordsTheActiveUnitsInHierarchyOrder) {
    PlayerBase* dino = Place(TypeChar::Dino, true, {1, 0, 9}, 300, 25);
    dino->transform().SetLocalScale({2, 2, 2});
    dino->transform().SetLocalEulerAngles({0, 180, 0});
    Place(TypeChar::Human, false, {0, 0, 1}, 50, 5);
    // This one differs from the unit before it by position and by being inactive. Two entries in
    // the result mean it was passed over.
    Place(TypeChar::Human, false, {3, 0, 1}, 50, 5)->gameObject()->SetActive(false);
    // A leftover entry is planted first. If recording added to the old list, the size would be 3
    // and the indexes below would be off by one.
    save->bossData.push_back({});  // cleared first
    save->SaveDataBoss();
    ASSERT_EQ(save->bossData.size(), 2u);
    const BossInfo& a = save->bossData[0];
    EXPECT_TRUE(a.isBot);
    EXPECT_FALSE(a.IsRotate);
    // The entry points to the prefab from the table, not to the placed object, so it does not
    // depend on that object staying in the scene.
    EXPECT_EQ(a.model.get(), dinoE);
    EXPECT_FLOAT_EQ(a.hp, 300);
    EXPECT_FLOAT_EQ(a.atk, 25);
    EXPECT_EQ(a.position, Engine::Vec3(1, 0, 9));
    EXPECT_EQ(a.scale, Engine::Vec3(2));
    EXPECT_NEAR(a.rotate.y, 180, 1e-3f);
    EXPECT_EQ(a.sword + a.shield + a.helmet + a.hammer + a.axe + a.modelTier, 0);
    EXPECT_EQ(save->bossData[1].model.get(), humanP);
    EXPECT_FALSE(save->bossData[1].isBot);
}

TEST_F(SaveBossDataTest, AKindOutsideTheTableStopsTheRecordingKeepingWhatCameBefore) {
    Place(TypeChar::Dino, true, {0, 0, 5}, 1, 1);
    // The unknown kind stands between two known ones. The Dino before it is recorded, then the
    // lookup throws, and the Human after it is not reached, which leaves one entry.
    Place(TypeChar::Porcupine, true, {0, 0, 6}, 1, 1);
    Place(TypeChar::Human, false, {0, 0, 1}, 1, 1);
    EXPECT_THROW(save->SaveDataBoss(), std::out_of_range);
    ASSERT_EQ(save->bossData.size(), 1u);
    EXPECT_EQ(save->bossData[0].model.get(), dinoE);
}

TEST_F(SaveBossDataTest, PreviewPlacesEveryEntryAndEquipmentComesFromItsEntry) {
    BossInfo e;
    e.model = dinoE;
    e.isBot = true;
    e.hp = 120;
    e.atk = 8;
    e.position = {2, 0, 7};
    e.scale = {1.5f, 1.5f, 1.5f};
    e.rotate = {0, 90, 0};
    e.axe = 2;
    // The list is filled by hand here, so the preview is tested without relying on the recorder.
    save->bossData = {e};
    std::vector<PlayerBase*> placed = save->LoadDataBoss();
    ASSERT_EQ(placed.size(), 1u);
    PlayerBase* u = placed[0];
    // Units are placed under the level itself, the same place the recorder reads from.
    EXPECT_EQ(u->transform().parent(), &root->transform());
    EXPECT_FLOAT_EQ(u->hpBase, 120);
    EXPECT_FLOAT_EQ(u->atkBase, 8);
    EXPECT_TRUE(u->isBase);
    EXPECT_TRUE(u->isBot);
    EXPECT_EQ(u->transform().localPosition(), Engine::Vec3(2, 0, 7));
    EXPECT_NEAR(u->transform().localEulerAngles().y, 90, 1e-3f);
    EXPECT_TRUE(u->gameObject()->activeSelf());

    // The axe is added to the placed unit and hidden, so that equipping has something to show. The
    // index passed to LoadEquipment selects the entry, and entry 0 asks for an axe.
    Engine::GameObject* axe = Engine::GameObject::Create("Axe", &u->transform());
    axe->SetActive(false);
    u->axe = axe;
    save->LoadEquipment(u, 0);
    EXPECT_TRUE(axe->activeSelf());
    EXPECT_EQ(u->amountAxe, 0);  // shown, not counted
    save->LoadEquipment(u, 5);   // no such entry: nothing
}

}  // namespace
}  // namespace Vexlore

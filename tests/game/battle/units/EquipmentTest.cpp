// Weapon models by tier and level, built-in weapons, armour pieces, model tiers and the reset.
#include "engine/core/EulerAngles.h"
#include "game/battle/units/ModelByLevelCharacter.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace BattleTests {
namespace {

// Only swords get models here. Weapons without an entry fall back on the built-in ones, and the
// tests below use both ways.
class EquipmentTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Sword models from card levels 1, 6 and 11.
        auto table = std::make_shared<UnitModelTable>();
        // The table is indexed by the enum's value, so it needs a place for every weapon type
        // before the sword's can be filled. The others stay empty.
        table->weapons.resize(EnumCount<WeaponType>());
        auto& swords = table->weapons[static_cast<size_t>(WeaponType::Sworld)].modelByLevels;
        for (int level : {1, 6, 11}) {
            Engine::GameObject* model = Engine::GameObject::CreateTemplate("Sword" + std::to_string(level));
            swords.push_back({level, Engine::Ref<Engine::GameObject>(model)});
        }
        BattleLinks::Get().modelByLevelConfig = table;
    }
};

// The flag tells where the tier comes from. With true, it is the number of swords held before the
// call, which then grows by one. With false, it is the roster's number less one, and the count
// stays as it is.
TEST_F(EquipmentTest, SwordTiersComeFromTheCountOrFromTheRoster) {
    PlayerBase* unit = Spawn(Ally());
    unit->SwordUp(true, 0);
    ASSERT_TRUE(unit->curWR);
    EXPECT_EQ(unit->curWR->name, "Sword1(Clone)") << "no sword yet: tier 0 at the player's level 1";
    EXPECT_EQ(unit->amountSword, 1);
    EXPECT_EQ(unit->curWR->transform().parent(), unit->weapon_R.get());
    EXPECT_EQ(unit->curWR->transform().localPosition(), Engine::Vec3(0));
    const Engine::Vec3 e = unit->curWR->transform().localEulerAngles();
    EXPECT_NEAR(e.x, 60, 1e-3f);
    EXPECT_NEAR(e.z, 30, 1e-3f);
    EXPECT_EQ(links.Count("sfx evolve"), 1);
    EXPECT_EQ(links.Count("sfx forge"), 1);

    unit->SwordUp(false, 3);
    EXPECT_EQ(unit->curWR->name, "Sword11(Clone)") << "roster tier 2 at card level 1";
    EXPECT_EQ(unit->amountSword, 1) << "the roster does not count";

    // The card level picks the starting entry, the highest one not above it: level 7 gives the
    // level-6 entry, index 1. One sword is already held, so the tier adds 1 and index 2 is
    // Sword11.
    progress->levels[CardType::Sword] = 7;
    unit->SwordUp(true, 0);
    EXPECT_EQ(unit->curWR->name, "Sword11(Clone)") << "level 7 is the level-6 entry, one tier up";
    EXPECT_EQ(unit->amountSword, 2);
    // Replaced models are gone only after a frame, so the children are counted after this step.
    // Three models were made in all, and one may remain.
    Step();
    int models = 0;
    for (Engine::Transform* child : unit->weapon_R->children())
        models += child->gameObject()->name.find("(Clone)") != std::string::npos;
    EXPECT_EQ(models, 1) << "the replaced models are gone";
}

// Each upgrade still counts by one when no model exists: AxeUp(true, 5) leaves amountAxe at 1, not
// 5, and a roster call leaves its count alone. The weapon equipped last is the one that shows.
TEST_F(EquipmentTest, WithoutAModelTheBuiltInWeaponShows) {
    BattleLinks::Get().modelByLevelConfig.reset();
    PlayerBase* unit = Spawn(Ally());
    unit->SwordUp(true, 0);
    EXPECT_FALSE(unit->curWR);
    EXPECT_TRUE(unit->sword->activeSelf());
    unit->AxeUp(true, 5);
    EXPECT_TRUE(unit->axe->activeSelf());
    EXPECT_FALSE(unit->sword->activeSelf()) << "one built-in weapon at a time";
    EXPECT_EQ(unit->amountAxe, 1);
    unit->HammerUp(false, 1);
    EXPECT_EQ(unit->amountHammer, 0);
    unit->ScytheUp();
    unit->TridentUp();
    EXPECT_EQ(unit->amountScythe, 1);
    EXPECT_EQ(unit->amountTrident, 1);
    EXPECT_TRUE(unit->trident->activeSelf());
    EXPECT_FALSE(unit->scythe->activeSelf());
}

TEST_F(EquipmentTest, ArmourPiecesFollowTheCount) {
    PlayerBase* unit = Spawn(Ally());
    ModelComponent* parts = unit->curModelComponent.get();
    ASSERT_TRUE(parts);
    unit->EquipArmor(0, true);
    EXPECT_TRUE(parts->armors[0]->activeSelf());
    // With the flag true the index passed is ignored: the count of 1 from the first call picks
    // piece 1, and the count then becomes 2.
    unit->EquipArmor(0, true);
    EXPECT_FALSE(parts->armors[0]->activeSelf());
    EXPECT_TRUE(parts->armors[1]->activeSelf()) << "with one armour already, piece 1";
    EXPECT_EQ(unit->rendererLeather->gameObject(), parts->armors[1].get());
    EXPECT_EQ(unit->amountLeatherArmor, 2);
    unit->EquipArmor(5, false);
    EXPECT_TRUE(parts->armors[1]->activeSelf()) << "an index past the pieces changes nothing";
    unit->ShieldUp(true, 0);
    EXPECT_TRUE(parts->shields[0]->activeSelf()) << "no shield model: the model's own piece";
}

// The model is picked by numChar on top of the card level's entry, so at level 1 a numChar of 1
// gives Model1. ForceSetTierModel counts from 1 instead, so 1 means Model0 and 2 means Model1.
TEST_F(EquipmentTest, TheModelTierPicksTheBodyModel) {
    config->collectionCard = {Card(CardType::Dino, 12, 80)};
    UnitTuning t = Ally(TypeChar::Dino);
    t.modelLevels = {1, 6};
    PlayerBase* unit = Spawn(t);
    auto* models = unit->modelByLevelCharacter.get();
    ASSERT_TRUE(models);
    EXPECT_EQ(models->curModel->name, "Model0");
    unit->numChar = 1;
    unit->CheckReOutFit(0);
    EXPECT_EQ(models->curModel->name, "Model1");
    EXPECT_EQ(unit->anim.get(), models->curAnimator.get());
    EXPECT_EQ(unit->anim->gameObject()->name, "Model1") << "the unit takes the new model's animator";
    unit->ForceSetTierModel(1);
    EXPECT_EQ(models->curModel->name, "Model0");
    unit->ForceSetTierModel(2);
    EXPECT_EQ(models->curModel->name, "Model1");
}

// Each field is first moved off its starting value, so that a field the reset forgot would show.
// upgradeProgress goes back to 1, not 0, and firstStatCal stays set.
TEST_F(EquipmentTest, AResetClearsTheGearButNotTheFirstAssignment) {
    PlayerBase* unit = Spawn(Ally());
    Advance(1.1f);
    unit->SwordUp(true, 0);
    unit->EquipArmor(0, true);
    unit->amountEvolve = 2;
    unit->numChar = 3;
    unit->isPlusClone = true;
    unit->upgradeProgress = 4;
    unit->transform().SetLocalScale(Engine::Vec3(2));
    unit->capsule->SetEnabled(false);
    unit->ResetAll();
    // No count can be below zero here, so a sum of 0 proves that all three were cleared. It was 1
    // + 1 + 2 = 4 before.
    EXPECT_EQ(unit->amountSword + unit->amountLeatherArmor + unit->amountEvolve, 0);
    EXPECT_EQ(unit->numChar, 0);
    EXPECT_FALSE(unit->isPlusClone);
    EXPECT_EQ(unit->upgradeProgress, 1);
    EXPECT_EQ(unit->transform().localScale(), Engine::Vec3(1));
    EXPECT_TRUE(unit->capsule->enabled());
    EXPECT_FALSE(unit->curModelComponent->armors[0]->activeSelf());
    EXPECT_EQ(unit->currentPlayerState, PlayerState::Idle);
    EXPECT_TRUE(unit->firstStatCal);
}

// The unit's own shininess is read before Hold changes it. CancelHold must bring back that value,
// which the unit keeps in defaultShini.
TEST_F(EquipmentTest, HoldHighlightsAndCancelRestores) {
    PlayerBase* unit = Spawn(Ally());
    const float own = unit->renderer->material.GetFloat(Engine::Material::kShininess);
    EXPECT_FLOAT_EQ(unit->defaultShini, own);
    unit->Hold();
    EXPECT_FLOAT_EQ(unit->renderer->material.GetFloat(Engine::Material::kShininess), unit->holdShini);
    unit->CancelHold();
    EXPECT_FLOAT_EQ(unit->renderer->material.GetFloat(Engine::Material::kShininess), own);
}

}  // namespace
}  // namespace BattleTests

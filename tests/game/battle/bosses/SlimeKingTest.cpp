// The slime king's area hit and its splitting by generation.
#include <gtest/gtest.h>

#include "game/battle/bosses/SlimeKing.h"
#include "tests/game/battle/LevelTestKit.h"

namespace Vexlore {
namespace {

using Action = BossBase::BossAction;
using LevelTests::Kit;
using LevelTests::UnitSpec;

// Spawns a king at the origin with 400 health and 40 attack. The splits argument is how many
// generations may still divide, perSplit how many children one division leaves.
SlimeKing* MakeSlime(Kit& kit, int splits, int perSplit, int attackEvents = 0) {
    Engine::GameObject* go = Engine::GameObject::CreateTemplate("SlimeKing");
    auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
    go->AddComponent<Engine::Rigidbody>();
    auto* templ = Kit::AddUnit<SlimeKing>(
        go,
        UnitSpec{.type = TypeChar::Boss, .isBot = true, .hp = 400, .atk = 40, .attackEvents = attackEvents});
    templ->capsule = capsule;
    templ->numSplitCount = splits;
    templ->numPerSplit = perSplit;
    // Each child is a copy of its parent.
    templ->_slimeKingPrefab = templ;
    return static_cast<SlimeKing*>(kit.Spawn(*templ, {0, 0, 0}));
}

// Far more damage than the 400 health of the largest slime here, so one call kills a slime of any
// generation.
void Kill(PlayerBase* unit) {
    unit->TakeDamage(100000, false, StatusIcon::NONE, nullptr, nullptr);
}

TEST(SlimeKingTest, SplitsByGenerationUntilNoSplitIsLeft) {
    Kit kit;
    SlimeKing* king = MakeSlime(kit, 2, 2);
    kit.Frame();
    Kill(king);
    // The children exist as soon as the killing call returns, with no frame in between. ASSERT
    // stops the test here if the count is wrong, since the rest relies on them.
    ASSERT_EQ(king->children().size(), 2u);
    for (const auto& c : king->children()) {
        EXPECT_EQ(c->numSplitCount, 1);
        // A generation halves what it inherits: health 400 to 200, attack 40 to 20, scale 1 to
        // 0.5, with one split fewer.
        EXPECT_FLOAT_EQ(c->hpBase, 200);
        EXPECT_FLOAT_EQ(c->atkBase, 20);
        EXPECT_NEAR(c->transform().localScale().x, 0.5f, 1e-5f);
        EXPECT_EQ(c->currentPlayerState, PlayerState::Idle);
        EXPECT_FALSE(c->capsule->enabled());  // until it has landed
        EXPECT_NE(c.get(), king);
    }
    // Long enough for the children to land, which is when their capsules are switched on and their
    // final places can be checked.
    kit.Seconds(0.25f);
    // A copy of the list, so the loops below do not depend on what the dead king does with its
    // own.
    std::vector<Engine::Ref<SlimeKing>> children = king->children();
    for (const auto& c : children) {
        EXPECT_TRUE(c->capsule->enabled());
        EXPECT_FLOAT_EQ(c->currentHealth, 200);
        Engine::Vec3 p = c->transform().position();
        EXPECT_LE(std::abs(p.x), 1.0001f);  // the parent's scale 1 × childRndPos 1
        EXPECT_LE(std::abs(p.z), 1.0001f);
    }
    // Grandchildren: one split fewer again, a quarter of the size, and they split no more.
    std::vector<Engine::Ref<SlimeKing>> grandchildren;
    // Two children with one split left leave two each, which makes the four grandchildren asserted
    // below.
    for (const auto& c : children) {
        Kill(c.get());
        for (const auto& g : c->children()) grandchildren.push_back(g);
    }
    ASSERT_EQ(grandchildren.size(), 4u);
    kit.Seconds(0.25f);
    for (const auto& g : grandchildren) {
        // Halved twice: health 400 to 200 to 100, scale 1 to 0.5 to 0.25. With the split count at
        // 0, killing them must leave no children.
        EXPECT_EQ(g->numSplitCount, 0);
        EXPECT_FLOAT_EQ(g->hpBase, 100);
        EXPECT_NEAR(g->transform().localScale().x, 0.25f, 1e-5f);
        Kill(g.get());
        EXPECT_TRUE(g->children().empty());
    }
    // One king, two children and four grandchildren have been killed, so a slime left here would
    // be one that was listed but not taken off on its death.
    EXPECT_TRUE(kit.battle->listEnemy.empty());
}

TEST(SlimeKingTest, SlimeWithOneSplitLeavesChildrenThatDoNotSplit) {
    Kit kit;
    SlimeKing* king = MakeSlime(kit, 1, 3);
    kit.Frame();
    Kill(king);
    ASSERT_EQ(king->children().size(), 3u);
    kit.Seconds(0.25f);
    // The loop walks a copy of the list, which lives until the loop ends, while the children are
    // being killed.
    for (const auto& c : std::vector<Engine::Ref<SlimeKing>>(king->children())) {
        EXPECT_EQ(c->numSplitCount, 0);
        Kill(c.get());
        EXPECT_TRUE(c->children().empty());
    }
    EXPECT_EQ(kit.sandbox.Folder().empty(), false);
}

TEST(SlimeKingTest, SplitPhaseSplitsWhileAlive) {
    Kit kit;
    SlimeKing* king = MakeSlime(kit, 1, 2);
    // Given before the first frame, so the king starts in phase 0 and has the split phase ahead of
    // it.
    king->phases = {{1.0f, Action::Normal}, {0.5f, Action::Split}};
    kit.Frames(2);
    // 400 - 250 leaves 150, or 37.5 %: under the half that starts the split, yet well above death.
    // As with the other phases, the action waits for the next frame.
    king->TakeDamage(250, false, StatusIcon::NONE, nullptr, nullptr);
    EXPECT_TRUE(king->children().empty());
    kit.Frame();
    EXPECT_EQ(king->children().size(), 2u);
    EXPECT_FALSE(king->isDead());
}

TEST(SlimeKingTest, AreaHitSplitsItsDamageOverTheSwingsEvents) {
    Kit kit;
    SlimeKing* king = MakeSlime(kit, 0, 2, /*attackEvents=*/2);
    king->transform().SetLocalScale(Engine::Vec3(2));
    king->boxDmgSize = {2, 2, 2};
    king->boxDmgOffset = {0, 0.5f, 1};  // scaled by 2: a 4-unit box centred 2 ahead
    // The scaled box spans x -2 to 2 and z 0 to 4. The first two targets stand inside it, the
    // third at z 8 is beyond it, and the last is inside but on the slime's own side.
    PlayerBase* a = kit.Spawn(*Kit::UnitTemplate("a", UnitSpec{.hp = 100}), {0.5f, 0, 2});
    PlayerBase* b = kit.Spawn(*Kit::UnitTemplate("b", UnitSpec{.hp = 100}), {-1, 0, 3});
    PlayerBase* out = kit.Spawn(*Kit::UnitTemplate("out", UnitSpec{.hp = 100}), {0, 0, 8});
    PlayerBase* kin = kit.Spawn(*Kit::UnitTemplate("kin", UnitSpec{.isBot = true, .hp = 100}), {0, 0, 2});
    kit.Frame();
    // Zeroed so that the damage expected below is exact and does not depend on a roll.
    king->critChange = 0;
    // One call stands for one of the two events of a swing, so it deals 40 / 2 = 20 and leaves 80
    // of 100.
    king->Attack();
    EXPECT_FLOAT_EQ(a->currentHealth, 80);  // 40 over two events
    EXPECT_FLOAT_EQ(b->currentHealth, 80);
    EXPECT_FLOAT_EQ(out->currentHealth, 100);
    EXPECT_FLOAT_EQ(kin->currentHealth, 100);  // its own side is spared
    EXPECT_TRUE(king->children().empty());     // no split left
}

}  // namespace
}  // namespace Vexlore

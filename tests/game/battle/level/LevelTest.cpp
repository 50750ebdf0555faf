// The level template at play: sky and castle, the roster spawn one unit per frame, difficulty,
// equipment a second after each spawn, obstacles and the castle's fall.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/pool/TemplatePool.h"
#include "engine/visual/RenderSettings.h"
#include "game/battle/circle/UsableItem.h"
#include "game/battle/level/Level.h"
#include "game/battle/track/Obstacle.h"
#include "game/battle/units/Pool.h"
#include "game/profile/Profile.h"
#include "tests/game/battle/LevelTestKit.h"

namespace Vexlore {
namespace {

using LevelTests::Kit;
using LevelTests::UnitSpec;

class LevelTest : public ::testing::Test {
protected:
    // Makes a playable copy of a template under a holder object and calls Init on it by hand. No
    // frame has run when it returns, so the roster is still to be spawned and a test must run one
    // frame per entry before reading the units.
    Level* Play(Level* templ) {
        Engine::GameObject* holder = Engine::GameObject::Create("Gameplay");
        Level* level = Engine::Instantiate(*templ, &holder->transform());
        level->Init();
        return level;
    }

    Kit kit;
};

TEST_F(LevelTest, FiveUnitRosterSpawnsOnFramesOneToFiveInOrderAndEquipsEachASecondLater) {
    std::vector<BossInfo> roster;
    for (int i = 0; i < 5; ++i) {
        // Odd numbers are bots and even ones allies, so the spawn order is checked across both
        // sides in one roster.
        PlayerBase* t = Kit::UnitTemplate("u" + std::to_string(i), UnitSpec{.isBot = i % 2 == 1});
        Engine::GameObject* blade = Engine::GameObject::Create("Sword", &t->transform());
        // The sword starts hidden, so the moment it becomes active marks the moment the unit is
        // equipped.
        blade->SetActive(false);
        t->sword = blade;
        BossInfo e = Kit::Entry(*t, i % 2 == 1, {static_cast<float>(i), 0, 0});
        e.sword = 1;
        roster.push_back(e);
    }
    Level* level = Play(Kit::LevelTemplate("L", roster));
    // Init by itself spawns nothing when the roster has entries. The first unit waits for the
    // first frame.
    EXPECT_TRUE(level->spawned().empty());
    std::vector<int> spawnFrame;
    // Each new unit adds the current frame number to the list. Two units in one frame would repeat
    // a number, and a skipped frame would leave a gap. The sixth frame would catch a unit too
    // many.
    for (int frame = 1; frame <= 6; ++frame) {
        kit.Frame();
        while (spawnFrame.size() < level->spawned().size()) spawnFrame.push_back(frame);
    }
    EXPECT_EQ(spawnFrame, (std::vector<int>{1, 2, 3, 4, 5}));
    ASSERT_EQ(level->spawned().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        PlayerBase* u = level->spawned()[static_cast<size_t>(i)].get();
        EXPECT_EQ(u->gameObject()->name, "u" + std::to_string(i) + "(Clone)");
        EXPECT_EQ(u->transform().parent(), &level->UnitRoot());
        EXPECT_TRUE(u->isBase);
        EXPECT_TRUE(u->gameObject()->activeSelf());
    }
    EXPECT_TRUE(level->rosterDone());
    // The sword of unit i comes one second after frame i + 1: 50 frames of 0.02 s.
    auto swordShown = [&](int i) { return level->spawned()[static_cast<size_t>(i)]->sword->activeSelf(); };
    // Six frames have already run, so 44 more reach frame 50. Unit 0 came in frame 1 and its
    // second ends 50 frames later, in frame 51.
    kit.Frames(44);  // frame 50
    EXPECT_FALSE(swordShown(0));
    kit.Frame();  // frame 51: a second after unit 0
    EXPECT_TRUE(swordShown(0));
    EXPECT_FALSE(swordShown(1));
    // These are frames 52 to 55. The last unit came in frame 5, so its sword is due in frame 55,
    // exactly where this stops.
    kit.Frames(4);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(swordShown(i)) << i;
    EXPECT_EQ(level->spawned()[0]->amountSword, 0);  // the roster's gear does not count toward stats
}

TEST_F(LevelTest, EmptyRosterEndsAtOnce) {
    Level* level = Play(Kit::LevelTemplate("L"));
    // No frame has run, so an empty roster must be marked done inside Init. Code waiting for the
    // flag would otherwise wait for a spawn that does not come.
    EXPECT_TRUE(level->rosterDone());
}

TEST_F(LevelTest, DifficultyFactorRisesInWholeSteps) {
    struct Case {
        int level;
        float factor;
    };
    // The cases sit on both sides of each step. Up to level 60 the factor is 1. Above that the
    // values fit the whole part of level / 60 plus the 0.5 passed in: 119 gives 1 + 0.5 = 1.5, and
    // 120 gives 2 + 0.5 = 2.5. Level 60 itself still counts as the first band.
    for (Case c : {Case{1, 1}, Case{60, 1}, Case{61, 1.5f}, Case{119, 1.5f}, Case{120, 2.5f}, Case{179, 2.5f},
                   Case{180, 3.5f}, Case{239, 3.5f}}) {
        EXPECT_FLOAT_EQ(Level::DifficultyFactor(c.level, 0.5f), c.factor) << c.level;
        // The same table is checked through the member, which takes the level from the profile
        // instead of a parameter.
        Profile::SetLevel(c.level);
        Level* level = Kit::LevelTemplate("L");
        EXPECT_FLOAT_EQ(level->GetPerDifficulty(), c.factor) << c.level;
    }
}

TEST_F(LevelTest, EnemyStatsScaleWithDifficultyAndAlliesNever) {
    Profile::SetLevel(130);  // factor 2.5
    PlayerBase* enemy = Kit::UnitTemplate("enemy", UnitSpec{.isBot = true, .hp = 80, .atk = 12});
    PlayerBase* ally = Kit::UnitTemplate("ally", UnitSpec{.hp = 80, .atk = 12});
    // The last two arguments of an entry are its hp and attack. A value of 0 or -1 means the entry
    // sets nothing and the template's number stays. One enemy entry leaves out attack, the other
    // hp, so each is tested apart.
    Level* level = Play(Kit::LevelTemplate(
        "L", {Kit::Entry(*enemy, true, {0, 0, 5}, 200, 0), Kit::Entry(*ally, false, {0, 0, 0}, 200, 30),
              Kit::Entry(*enemy, true, {1, 0, 5}, -1, 10)}));
    kit.Frames(3);
    ASSERT_EQ(level->spawned().size(), 3u);
    PlayerBase* scaled = level->spawned()[0].get();
    // The entry's 200 is multiplied by the factor: 200 * 2.5 = 500. Current health has to follow
    // the new base, or the unit would enter the fight already hurt.
    EXPECT_FLOAT_EQ(scaled->hpBase, 500);
    EXPECT_FLOAT_EQ(scaled->atkBase, 12);  // atk 0 keeps the template's
    EXPECT_FLOAT_EQ(scaled->currentHealth, 500);
    PlayerBase* friendly = level->spawned()[1].get();
    // The ally's entry asks for 200 hp and 30 attack, yet the unit keeps its template's 80 and 12.
    // Neither the entry's numbers nor the factor reach allies.
    EXPECT_FLOAT_EQ(friendly->hpBase, 80);
    EXPECT_FLOAT_EQ(friendly->atkBase, 12);
    PlayerBase* second = level->spawned()[2].get();
    // The template's 80 stays as it is, without the factor, because scaling applies to numbers
    // given by the entry. The attack is given, so it becomes 10 * 2.5 = 25.
    EXPECT_FLOAT_EQ(second->hpBase, 80);
    EXPECT_FLOAT_EQ(second->atkBase, 25);
    // Registered on the entry's side.
    EXPECT_EQ(kit.battle->listEnemy.size(), 2u);
    EXPECT_EQ(kit.battle->listPlayer.size(), 1u);
}

TEST_F(LevelTest, DefaultFacingUnlessTheEntryRotatesItself) {
    PlayerBase* t = Kit::UnitTemplate("u", UnitSpec{});
    BossInfo enemy = Kit::Entry(*t, true, {0, 0, 5});
    // All three entries carry a turn of 90 degrees, but just the last one sets IsRotate. The first
    // two must ignore the value and take the default facing of their side.
    enemy.rotate = {0, 90, 0};
    BossInfo ally = Kit::Entry(*t, false, {0, 0, 0});
    ally.rotate = {0, 90, 0};
    BossInfo turned = Kit::Entry(*t, false, {1, 0, 0});
    turned.rotate = {0, 90, 0};
    turned.IsRotate = true;
    turned.scale = {2, 2, 2};
    Level* level = Play(Kit::LevelTemplate("L", {enemy, ally, turned}));
    kit.Frames(3);
    ASSERT_EQ(level->spawned().size(), 3u);
    EXPECT_NEAR(level->spawned()[0]->transform().localEulerAngles().y, 205, 1e-3f);  // -155
    EXPECT_NEAR(level->spawned()[1]->transform().localEulerAngles().y, 25, 1e-3f);
    EXPECT_NEAR(level->spawned()[2]->transform().localEulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(level->spawned()[2]->transform().localScale(), Engine::Vec3(2));
    // An ally faces the enemy side (+z).
    EXPECT_GT(level->spawned()[1]->transform().forward().z, 0.8f);
    // A yaw of 205 degrees gives a forward z of about -0.91, and 25 degrees gives about 0.91, so
    // both pass the 0.8 limit with some room.
    EXPECT_LT(level->spawned()[0]->transform().forward().z, -0.8f);
}

TEST_F(LevelTest, PooledKindsComeFromTheUnitPoolOthersAreCopied) {
    Pool pool;
    PlayerBase* pooledT = Kit::UnitTemplate("pooled", UnitSpec{.type = TypeChar::Dino, .isBot = true});
    // The pool knows the Dino kind for the enemy side and has nothing for allies, so the two
    // roster entries of the same kind take different paths.
    pool.PrefabEnemyBases[TypeChar::Dino] = pooledT;
    pool.Install();
    // The roster's models are named differently from the pool's template, so a copy's name tells
    // where it came from.
    PlayerBase* model = Kit::UnitTemplate("roster-dino", UnitSpec{.type = TypeChar::Dino, .isBot = true});
    PlayerBase* ally = Kit::UnitTemplate("roster-dino-ally", UnitSpec{.type = TypeChar::Dino});
    Level* level = Play(
        Kit::LevelTemplate("L", {Kit::Entry(*model, true, {0, 0, 5}), Kit::Entry(*ally, false, {0, 0, 0})}));
    kit.Frames(2);
    ASSERT_EQ(level->spawned().size(), 2u);
    Engine::GameObject* fromPool = level->spawned()[0]->gameObject();
    EXPECT_TRUE(Engine::TemplatePool::IsSpawned(fromPool));
    EXPECT_EQ(Engine::TemplatePool::InstanceCount(*pooledT->gameObject()), 1);
    // A pooled unit must end up under the same parent and at the entry's position, just like a
    // copied one.
    EXPECT_EQ(fromPool->transform().parent(), &level->UnitRoot());
    EXPECT_EQ(fromPool->transform().localPosition(), Engine::Vec3(0, 0, 5));
    // No ally template of that kind: the roster's own model is copied.
    EXPECT_FALSE(Engine::TemplatePool::IsSpawned(level->spawned()[1]->gameObject()));
    EXPECT_EQ(level->spawned()[1]->gameObject()->name, "roster-dino-ally(Clone)");
}

TEST_F(LevelTest, InitShowsTheChosenCastleKingAndSky) {
    Level* templ = Kit::LevelTemplate("L");
    // The choice is made on the template before Play, because the copy's Init reads it to decide
    // what to show.
    templ->castle = Castle::RedCastle;
    templ->skyBox = SkyBox::Desert;
    Level* level = Play(templ);
    ASSERT_TRUE(level->castleSelected);
    EXPECT_EQ(level->castleSelected->name, "RedCastle");
    EXPECT_TRUE(level->castleSelected->activeInHierarchy());
    // The test does not choose a king. This one follows from the castle picked above.
    EXPECT_EQ(level->modelKing->name, "King4");
    EXPECT_TRUE(level->modelKing->activeSelf());
    EXPECT_EQ(Engine::RenderSettings::Current().sky.name, "Desert");
    int shown = 0;
    // Castles and kings share one parent, so counting its active children finds any that should
    // have been hidden.
    for (Engine::Transform* c : level->castleSelected->transform().parent()->children())
        shown += c->gameObject()->activeSelf();
    EXPECT_EQ(shown, 2);  // one castle and one king
}

TEST_F(LevelTest, KingFallsOffBackwardsAndLands) {
    Level* level = Play(Kit::LevelTemplate("L"));
    auto controller = std::make_shared<Engine::AnimatorController>();
    // A small controller with an idle and a death state is enough for FlyingBoss, which switches
    // the king's animator to Dead as the fall starts.
    controller->AddClip(Engine::AnimationClip("Idle", 1, true)).AddClip(Engine::AnimationClip("Dead", 1));
    controller->AddState("Idle", "Idle").AddState("Dead", "Dead");
    Engine::Animator* animator = level->modelKing->AddComponent<Engine::Animator>(controller);
    level->FlyingBoss();
    EXPECT_EQ(animator->currentStateName(), "Dead");
    kit.Seconds(1.1f);
    EXPECT_NEAR(level->modelKing->transform().localPosition().y, 0, 1e-4f);
    EXPECT_NEAR(level->modelKing->transform().localPosition().z, 20, 1e-4f);
    EXPECT_NE(std::find(kit.calls.list.begin(), kit.calls.list.end(), "sfx dead"), kit.calls.list.end());
}

TEST_F(LevelTest, ObstaclesAreListedWhenTheLevelStartsAndCanBeHidden) {
    Level* level = Play(Kit::LevelTemplate("L"));
    Engine::GameObject* a = Engine::GameObject::Create("saw", &level->transform());
    // Both obstacles are added after Init but before the first frame. The list is filled when the
    // level starts, so they still get onto it.
    a->AddComponent<Obstacle>();
    Engine::GameObject* b = Engine::GameObject::Create("cube", &level->transform());
    b->AddComponent<Obstacle>();
    kit.Frame();  // Start
    EXPECT_EQ(level->currentObsInMap.size(), 2u);
    level->ActiveObstacle(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // The hidden obstacles come back because the level works from the list it made at the start,
    // which keeps them while they are inactive.
    level->ActiveObstacle(true);
    EXPECT_TRUE(a->activeSelf());
}

TEST_F(LevelTest, MeteorOnTheBattlefieldSparesTheLevelsAllies) {
    // Both entries use this one template, which is not a bot. The side comes from the entry, so
    // the second unit must count as an enemy even so.
    PlayerBase* t = Kit::UnitTemplate("u", UnitSpec{.hp = 100});
    Level* level =
        Play(Kit::LevelTemplate("L", {Kit::Entry(*t, false, {0, 0, 0}), Kit::Entry(*t, true, {0.5f, 0, 0})}));
    kit.Frames(3);
    ASSERT_EQ(level->spawned().size(), 2u);
    PlayerBase* ally = level->spawned()[0].get();
    PlayerBase* enemy = level->spawned()[1].get();
    Engine::GameObject* rock = Engine::GameObject::Create("Meteor");
    rock->tag = "Disaster";
    auto* zone = rock->AddComponent<Engine::SphereCollider>();
    zone->isTrigger = true;
    // The units stand 0.5 apart and the rock is created at the origin, so both are well inside the
    // radius. Only their sides can explain why one is hurt and the other is not.
    zone->radius = 3;
    UsableItem* spell = rock->AddComponent<UsableItem>();
    spell->typeItem = TypeItem::Meteor;
    spell->damage = 30;
    // The enemy overlaps the zone for two frames but loses 30 once, from 100 to 70.
    kit.Frames(2);
    EXPECT_FLOAT_EQ(ally->currentHealth, 100);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 70);
}

}  // namespace
}  // namespace Vexlore

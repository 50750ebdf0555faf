// The referee: phases and their entry actions, the end-of-level tests and the win sequence.
#include "engine/pool/TemplatePool.h"
#include "game/battle/level/Level.h"
#include "game/profile/Profile.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace BattleTests {
namespace {

// No ally is listed, which in Strategy or Combat would be called a loss. Five frames in Wait must
// leave both the phase and the Gameplay state as they were, so this phase skips the end tests.
TEST_F(BattleTest, TheRefereeStartsInWaitAndTestsNothingThere) {
    EXPECT_EQ(battle->currentState(), GameState::Wait);
    ASSERT_TRUE(battle->listPlayer.empty());
    Step(5);
    EXPECT_EQ(battle->currentState(), GameState::Wait);
    EXPECT_EQ(gameplay->state(), Gameplay::State::Init);
}

TEST_F(BattleTest, UnitsRegisterOnceOnTheirSide) {
    PlayerBase* ally = Spawn(Ally());
    PlayerBase* enemy = Spawn(Enemy());
    // Spawn has already put both units on their lists, so Init and AddPlayer are second
    // registrations here. Each must find the unit listed and add nothing, or a side would count it
    // twice.
    ally->Init();
    battle->AddPlayer(enemy);
    ASSERT_EQ(battle->listPlayer.size(), 1u);
    ASSERT_EQ(battle->listEnemy.size(), 1u);
    // A unit holds the address of the opposing side's list, not a copy, so foes that join or leave
    // later are seen without telling the unit.
    EXPECT_EQ(ally->listEnemy.get(), &battle->listEnemy);
    EXPECT_EQ(enemy->listEnemy.get(), &battle->listPlayer);
    // Destroy takes effect at the end of the frame, which is why a Step comes before the list is
    // checked.
    Engine::Destroy(enemy->gameObject());
    Step();
    EXPECT_TRUE(battle->listEnemy.empty()) << "a destroyed unit leaves its list";
}

// A listed unit that never woke has no OnDestroy to take it off its side: the referee does, in
// the first frame after the one that destroyed it, every time one goes.
TEST_F(BattleTest, UnitsDestroyedWithoutLeavingDropOffTheirSideTheFrameAfter) {
    // The ally keeps its side from being empty, which would end the level in the first Strategy
    // frame. The awake enemy does the same for the other side and must be the one left after each
    // round.
    Spawn(Ally());
    PlayerBase* enemy = Spawn(Enemy());
    battle->ChangeState(GameState::Strategy);
    for (int round = 0; round < 2; ++round) {
        // The template is pushed straight onto the list and is not woken, so it skips the usual
        // registration and the clean-up that comes with it.
        PlayerBase* asleep = UnitTemplateBuilder::Build(Enemy());
        battle->listEnemy.emplace_back(asleep);
        // Three frames show that a unit is not dropped just for being asleep. Its object has to be
        // destroyed first.
        Step(3);
        ASSERT_EQ(battle->listEnemy.size(), 2u) << "round " << round;
        Engine::Destroy(asleep->gameObject());
        Step();  // the referee ran before the frame's end destroyed it
        ASSERT_EQ(battle->listEnemy.size(), 2u) << "round " << round;
        Step();
        ASSERT_EQ(battle->listEnemy.size(), 1u) << "round " << round;
        EXPECT_EQ(battle->listEnemy.front().get(), enemy);
    }
    EXPECT_EQ(battle->currentState(), GameState::Strategy);
}

TEST_F(BattleTest, BothSidesGoneInOneCombatFrameIsALoss) {
    PlayerBase* ally = Spawn(Ally());
    PlayerBase* enemy = Spawn(Enemy());
    Advance(1.1f);
    battle->ChangeState(GameState::Combat);
    Step();
    // Clearing here throws away the calls made on entering Combat, so the checks and counts below
    // see just what the end of the level records.
    links.calls.clear();
    // Both units take far more damage than they can bear before the next Step, so the referee
    // finds both sides gone in one frame. The missing ally side decides the result, and the
    // missing enemy side must not turn it into a win.
    ally->TakeDamage(1000, false, StatusIcon::NONE, nullptr, nullptr);
    enemy->TakeDamage(1000, false, StatusIcon::NONE, nullptr, nullptr);
    Step();
    EXPECT_EQ(battle->currentState(), GameState::End);
    EXPECT_EQ(gameplay->state(), Gameplay::State::Lose);
    EXPECT_TRUE(links.Has("sfx lose"));
    EXPECT_TRUE(links.Has("camera end")) << "the End entry actions ran";
    EXPECT_FALSE(links.Has("open LoseUI")) << "the lose screen waits 2 s in combat";
    // The two advances bracket the delay: at about 1.9 s the screen is still shut, at about 2.1 s
    // it has opened once.
    Advance(1.9f);
    EXPECT_FALSE(links.Has("open LoseUI"));
    Advance(0.2f);
    EXPECT_EQ(links.Count("open LoseUI"), 1);
    // Three more seconds go past the 2 s and 3 s marks of the win sequence, so a win started
    // alongside the loss would have shown itself by now.
    Advance(3);
    EXPECT_FALSE(links.Has("sfx castle"));
    EXPECT_FALSE(links.Has("open WinUI"));
    EXPECT_EQ(links.Count("sfx lose"), 1) << "the tests run once per level";
}

TEST_F(BattleTest, LosingInStrategyIsImmediate) {
    PlayerBase* enemy = Spawn(Enemy());
    PlayerBase* templ = UnitTemplateBuilder::Build(Enemy());
    // This unit comes from the template pool and is registered by calling Init by hand, while the
    // one above is an ordinary object. The end of the level has to put the two away differently:
    // one is deactivated, the other despawned.
    PlayerBase* pooled = Engine::TemplatePool::Spawn(*templ, {3, 0, 0}, Engine::Quat(1, 0, 0, 0));
    pooled->Init();
    // No ally was spawned, so the first Strategy frame already finds that side empty and the loss
    // follows in a single Step.
    battle->ChangeState(GameState::Strategy);
    EXPECT_TRUE(links.Has("hide coins"));
    Step();
    EXPECT_EQ(battle->currentState(), GameState::End);
    EXPECT_EQ(gameplay->state(), Gameplay::State::Lose);
    EXPECT_EQ(links.Count("open LoseUI"), 1) << "no delay";
    EXPECT_TRUE(links.Has("sfx lose"));
    EXPECT_FALSE(enemy->gameObject()->activeSelf()) << "every unit is put away";
    EXPECT_FALSE(Engine::TemplatePool::IsSpawned(pooled->gameObject())) << "pooled units go back to the pool";
}

TEST_F(BattleTest, TheWinSequenceRaisesTheLevelAfterTwoSecondsAndOpensTheScreenASecondLater) {
    // The castle and its king.
    Engine::GameObject* levelObject = Engine::GameObject::Create("Level");
    Level* level = levelObject->AddComponent<Level>();
    Engine::GameObject* castle = Engine::GameObject::Create("Castle", &levelObject->transform());
    // The castle has one visible and one hidden child. When it falls the two swap, so both states
    // are set up front to make the change show in each.
    Engine::GameObject* intact = Engine::GameObject::Create("Intact", &castle->transform());
    Engine::GameObject* ruin = Engine::GameObject::Create("Ruin", &castle->transform());
    ruin->SetActive(false);
    Engine::GameObject* door = Engine::GameObject::Create("Door", &levelObject->transform());
    Engine::GameObject* king = Engine::GameObject::Create("King", &levelObject->transform());
    // The king starts above the ground and away from the origin so that both parts of his fall can
    // be measured: z goes from 20 to 10 and y from 3 to 0.
    king->transform().SetLocalPosition({1, 3, 20});
    level->castleSelected = castle;
    level->doorCastle = door;
    level->modelKing = king;
    // The win sequence reaches the castle, door and king through the Gameplay's level, so this is
    // set before the fight ends.
    gameplay->Level = level;

    PlayerBase* ally = Spawn(Ally());
    PlayerBase* enemy = Spawn(Enemy(), {0, 0, 30});
    Advance(1.1f);
    ASSERT_EQ(Profile::Level(), 1);
    battle->ChangeState(GameState::Combat);
    Step();
    links.calls.clear();
    // Just the enemy falls. With an ally still standing the loss test does not apply, and the
    // empty enemy side counts as a win.
    enemy->TakeDamage(1000, false, StatusIcon::NONE, nullptr, nullptr);
    Step();
    EXPECT_EQ(gameplay->state(), Gameplay::State::Win);
    EXPECT_EQ(battle->currentState(), GameState::End);
    EXPECT_TRUE(links.Has("sfx castle"));
    EXPECT_FALSE(door->activeSelf());
    EXPECT_FALSE(intact->activeSelf());
    EXPECT_TRUE(ruin->activeSelf());
    EXPECT_EQ(ally->anim->currentStateName(), "Idle") << "the victory pose";

    // Until 2 s have passed the level counter must not move and the units must stay in view. The
    // next advance takes the time to about 2.1 s, when both change.
    Advance(1.9f);
    EXPECT_EQ(Profile::Level(), 1);
    EXPECT_TRUE(ally->gameObject()->activeSelf());
    Advance(0.2f);
    EXPECT_EQ(Profile::Level(), 2) << "2 s after the castle fell";
    EXPECT_FALSE(ally->gameObject()->activeSelf()) << "the units are put away";
    EXPECT_EQ(battle->listPlayer.size(), 1u) << "but stay listed for the win screen";
    EXPECT_NEAR(king->transform().localPosition().z, 10, 1e-3f);
    EXPECT_NEAR(king->transform().localPosition().y, 0, 1e-3f);
    EXPECT_TRUE(links.Has("sfx dead")) << "the king has landed";

    // Counted from the castle's fall, this reaches about 2.9 s and the next advance about 3.1 s.
    // The screen's 1 s wait starts at the 2 s mark, so it opens between the two.
    Advance(0.8f);
    EXPECT_FALSE(links.Has("open WinUI"));
    Advance(0.2f);
    EXPECT_EQ(links.Count("open WinUI"), 1) << "1 s after the level counter";
    EXPECT_TRUE(links.Has("sfx win"));
    EXPECT_EQ(links.timeWin, 1);
    EXPECT_TRUE(links.Has("missions"));
    EXPECT_FALSE(links.Has("sfx lose"));
}

TEST_F(BattleTest, EnteringCombatTwiceDoesNothingTheSecondTime) {
    PlayerBase* ally = Spawn(Ally());
    Spawn(Enemy(), {0, 0, 20});
    Engine::GameObject* runner = Engine::GameObject::Create("Runner");
    links.runnerTransform = &runner->transform();
    // The ally is switched off beforehand so that waking it can be seen as an effect of entering
    // Combat.
    ally->gameObject()->SetActive(false);
    battle->ChangeState(GameState::Combat);
    EXPECT_TRUE(ally->gameObject()->activeSelf()) << "combat wakes every listed unit";
    EXPECT_EQ(links.cameraTarget, &runner->transform());
    // Both effects of the first entry are undone by hand. If asking for the current state ran the
    // entry actions again, the ally would wake and the camera would get its target back.
    ally->gameObject()->SetActive(false);
    links.cameraTarget = nullptr;
    battle->ChangeState(GameState::Combat);
    EXPECT_FALSE(ally->gameObject()->activeSelf());
    EXPECT_EQ(links.cameraTarget, nullptr);
}

TEST_F(BattleTest, TheRunDealsTheLoadoutInTheProfilesOrder) {
    Profile::AddCardSelected(0, CardType::Sword);
    Profile::AddCardSelected(1, CardType::Dino);
    Profile::AddCardSelected(2, CardType::Tnt);
    battle->ChangeState(GameState::Running);
    // The whole call list is compared, so order matters as well as content: the home controls go
    // first, then the cards by slot number. No frame has run yet, so all of this happens inside
    // ChangeState.
    const std::vector<std::string> want = {"hide home buttons", "hide touch field", "deal Sword", "deal Dino",
                                           "deal Tnt"};
    EXPECT_EQ(links.calls, want);
    Step(3);
    EXPECT_EQ(links.movements, 3) << "the runner moves every frame of the run";
}

TEST_F(BattleTest, PowersSumEachSideAndTheCameraFramesTheLiving) {
    PlayerBase* a = Spawn(Ally());
    PlayerBase* b = Spawn(Ally(), {2, 0, 0});
    PlayerBase* e = Spawn(Enemy(), {0, 0, 10});
    Advance(1.1f);
    // The pair holds the allies' sum first and the enemies' second. Two allies against one enemy
    // make a swapped or partial sum show up.
    const auto [players, enemies] = battle->GetPowers();
    EXPECT_FLOAT_EQ(players, a->GetPower() + b->GetPower());
    EXPECT_FLOAT_EQ(enemies, e->GetPower());
    // The state is set directly and no frame follows, so this unit is still on its side's list.
    // UpdateCamera has to leave it out by its state. The rest are framed with allies before
    // enemies.
    b->currentPlayerState = PlayerState::Dead;
    battle->UpdateCamera();
    ASSERT_EQ(links.framed.size(), 1u);
    EXPECT_EQ(links.framed[0], (std::vector<PlayerBase*>{a, e}));
}

TEST_F(BattleTest, EnteringEndCalmsTheRunnersAndMovesTheCamera) {
    PlayerBase* ally = Spawn(Ally());
    Spawn(Enemy(), {0, 0, 20});
    battle->ChangeState(GameState::Combat);
    Step();
    // The ally must really be running here, or finding it in Idle afterwards would prove nothing.
    ASSERT_TRUE(ally->IsRunning());
    // Both sides are alive and no Step follows, so the calming and the camera move come from the
    // entry actions inside ChangeState and not from the end tests.
    battle->ChangeState(GameState::End);
    EXPECT_EQ(ally->anim->currentStateName(), "Idle");
    EXPECT_TRUE(links.Has("camera end"));
    EXPECT_TRUE(links.Has("hide touch field"));
}

TEST_F(BattleTest, ResetStopsTheAnimationsAndReloadsTheLevel) {
    PlayerBase* ally = Spawn(Ally());
    // The knockback supplies a running tween on the ally's transform. The assertion below confirms
    // there is something for Reset to stop.
    ally->ApplyKnockback();
    ASSERT_TRUE(Engine::Tweens::IsTweening(&ally->transform()));
    battle->Reset();
    EXPECT_FALSE(Engine::Tweens::IsTweening(&ally->transform()));
    EXPECT_TRUE(links.Has("reload Gameplay"));
}

}  // namespace
}  // namespace BattleTests

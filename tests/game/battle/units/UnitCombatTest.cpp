// Targeting, melee hits on animation events, critical hits, damage, death and contacts.
#include "engine/core/Objects.h"
#include "engine/pool/TemplatePool.h"
#include "engine/tween/Tweens.h"
#include "game/battle/units/AnimationAttackEvent.h"
#include "game/battle/units/BlockStat.h"
#include "game/battle/units/Bullet.h"
#include "game/core/EventManager.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace BattleTests {
namespace {

// Plays out fights between units spawned into the battle fixture and checks targets, health,
// states, sounds and side lists after a known stretch of simulated time. Where a test depends on
// assigned stats it advances 1.1 s first, because the first stat assignment is scheduled rather
// than done at spawn, and sets health or abilities by hand only after that. Combat then runs
// through the battle state and the clock, or the test calls Attack and TakeDamage directly to
// isolate one hit. The starting health is 100, so expected values read as 100 minus the damage.
TEST_F(BattleTest, EqualDistancesTargetTheFirstRegisteredAndStrictlyNearerWins) {
    PlayerBase* ally = Spawn(Ally(), {0, 0, 0});
    PlayerBase* first = Spawn(Enemy(), {3, 0, 0});
    PlayerBase* second = Spawn(Enemy(), {-3, 0, 0});
    EXPECT_EQ(ally->FindClosetEnemy(), first);
    EXPECT_EQ(ally->target.get(), first);

    // The tie was 3 against 3 and went to the unit registered first; 2.99 is strictly less, so
    // registration order no longer matters.
    second->transform().SetPosition({-2.99f, 0, 0});
    EXPECT_EQ(ally->FindClosetEnemy(), second);

    // Only the state is set, without going through Dead(), so it is the search itself that must
    // pass over a dead unit.
    second->currentPlayerState = PlayerState::Dead;
    EXPECT_EQ(ally->FindClosetEnemy(), first) << "the dead are skipped";
}

// The search range is open at its end: 999.5 is found, while exactly 1000 and 1500 are not.
TEST_F(BattleTest, AnEnemyAThousandUnitsAwayIsNeverTargeted) {
    PlayerBase* ally = Spawn(Ally(), {0, 0, 0});
    PlayerBase* far = Spawn(Enemy(), {1000, 0, 0});
    EXPECT_EQ(ally->FindClosetEnemy(), nullptr);
    far->transform().SetPosition({999.5f, 0, 0});
    EXPECT_EQ(ally->FindClosetEnemy(), far);
    far->transform().SetPosition({1500, 0, 0});
    // The return value and the target field part ways here. A failed search returns null but does
    // not clear target, so a caller that needs to know whether an enemy is in range now has to use
    // the return value.
    EXPECT_EQ(ally->FindClosetEnemy(), nullptr);
    EXPECT_EQ(ally->target.get(), far) << "the last target found is kept";
}

TEST_F(BattleTest, TheEventCountComesFromEveryClipOfTheModel) {
    UnitTuning t = Ally();
    t.attackEvents = 3;
    PlayerBase* unit = Spawn(t);
    ASSERT_TRUE(unit->animationAttackEvent);
    EXPECT_EQ(unit->animationAttackEvent->numHitPerAttack, 3);
    // The same tuning is reused with only the event count changed, so the missing behaviour on the
    // second unit can come from nothing else.
    t.attackEvents = 0;
    EXPECT_FALSE(Spawn(t)->animationAttackEvent) << "no events, no attack event behaviour";
}

// Two events on the melee clip: two hits of half damage, and the attack abilities run per event.
TEST_F(BattleTest, AMeleeClipWithTwoEventsDealsTwoHalfHits) {
    UnitTuning a = Ally();
    a.attackEvents = 2;
    a.meleeClipLength = 0.5f;
    a.attackRange = 1.5f;
    a.atkBase = 10;
    UnitTuning e = Enemy();
    // Speed 0 holds the enemy 1.2 units away, inside the attacker's reach of 1.5, so no approach
    // eats into the timed second below.
    e.speed = 0;
    e.attackRange = 0;
    PlayerBase* ally = Spawn(a, {0, 0, 0});
    PlayerBase* enemy = Spawn(e, {0, 0, 1.2f});
    Advance(1.1f);  // first stat assignment
    ASSERT_TRUE(ally->firstStatCal);
    ASSERT_FLOAT_EQ(ally->damage, 10);
    ASSERT_FLOAT_EQ(ally->attackCoolDown, 1);
    // Set after the stat assignment and high enough to outlast the hits, so each one shows as a
    // plain difference.
    enemy->currentHealth = 1000;
    auto skill = std::make_shared<RecordingSkill>();
    skill->trigger = SpecialTrigger::Attack;
    // Replaces the whole ability list, so the recorded runs come from this attack alone.
    ally->speSkills = {skill};

    battle->ChangeState(GameState::Combat);
    Advance(0.9f);  // one attack: the clip is slowed to last the 1 s interval
    EXPECT_EQ(ally->currentPlayerState, PlayerState::Attacking);
    // A clip of 0.5 s stretched over a cooldown of 1 s plays at 0.5 / 1 = 0.5 of its speed.
    EXPECT_NEAR(ally->anim->GetFloat("attackSpeed"), 0.5f, 1e-5f);
    // Damage 10 is split over the two events: 1000 - 5 - 5 = 990. The abilities see the share of
    // each hit, 5, not the total.
    EXPECT_FLOAT_EQ(enemy->currentHealth, 990);
    ASSERT_EQ(skill->runs.size(), 2u);
    for (const auto& run : skill->runs) {
        EXPECT_EQ(run.defender, enemy);
        EXPECT_EQ(run.attacker, ally);
        EXPECT_FLOAT_EQ(run.val, 5);
    }
    // At 1.9 s of combat the second interval has also delivered both of its hits.
    Advance(1.f);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 980) << "the next interval attacks again";
}

// With no events to split the damage or time the blow, one hit carries all 10 points. The two
// advances bracket the delay: 0.3 s is too early, 0.4 s is past it.
TEST_F(BattleTest, AMeleeUnitWithoutEventsHitsWholeAfterTheFixedDelay) {
    UnitTuning a = Ally();
    a.attackEvents = 0;
    a.attackRange = 1.5f;
    UnitTuning e = Enemy();
    e.speed = 0;
    e.attackRange = 0;
    PlayerBase* ally = Spawn(a, {0, 0, 0});
    PlayerBase* enemy = Spawn(e, {0, 0, 1.2f});
    Advance(1.1f);
    enemy->currentHealth = 1000;
    battle->ChangeState(GameState::Combat);
    Advance(0.3f);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 1000) << "the hit waits 0.35 s";
    Advance(0.1f);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 990);
    EXPECT_EQ(ally->currentPlayerState, PlayerState::Attacking);
}

TEST_F(BattleTest, AUnitOutOfReachApproachesAtItsSpeed) {
    UnitTuning a = Ally();
    a.speed = 2;
    a.attackRange = 1;
    UnitTuning e = Enemy();
    e.speed = 0;
    // The gap is 10 and the reach 1, so the unit is still running when the test ends its advance,
    // about 2 units along.
    PlayerBase* ally = Spawn(a, {0, 0, 0});
    Spawn(e, {0, 0, 10});
    battle->ChangeState(GameState::Combat);
    Step();
    EXPECT_EQ(ally->currentPlayerState, PlayerState::Running);
    EXPECT_EQ(ally->anim->currentStateName(), "Run");
    EXPECT_NEAR(ally->rb->velocity.z, 2, 1e-5f);
    Advance(1);
    // The tolerance leaves room for a few steps' difference between simulated time and distance
    // covered.
    EXPECT_NEAR(ally->transform().position().z, 2, 0.1f);
    // Outside combat every step holds the unit still.
    battle->ChangeToCombat();
    battle->ChangeState(GameState::End);
    Step();
    EXPECT_FLOAT_EQ(glm::length(ally->rb->velocity), 0);
}

TEST_F(BattleTest, ACriticalHitMultipliesByTheCriticalDamage) {
    PlayerBase* ally = Spawn(Ally(), {0, 0, 0});
    PlayerBase* enemy = Spawn(Enemy(), {0, 0, 1});
    // Stats are written directly and Attack is called by hand, so neither the stat assignment nor
    // the combat clock plays a part.
    ally->damage = 20;
    ally->critChange = 1;
    ally->critDmg = 150;
    ally->targetEnemyBase = enemy;
    enemy->currentHealth = 100;
    // Each attack is given two queued random values, and the first decides the critical. The roll
    // is scaled by 100 and compared inclusively with a chance of 1, so 0.01 still counts.
    random->Push(0.01f);  // r = 1: critical
    random->Push(0.f);
    ally->Attack();
    // 20 at 150 percent is 30, so 100 drops to 70. The plain hit below takes only 20, leaving 50.
    EXPECT_FLOAT_EQ(enemy->currentHealth, 70);
    random->Push(0.0101f);  // r just above 1: plain
    random->Push(0.f);
    ally->Attack();
    EXPECT_FLOAT_EQ(enemy->currentHealth, 50);
}

TEST_F(BattleTest, ABlockedHitChangesNothingButTheAbilities) {
    PlayerBase* unit = Spawn(Enemy());
    PlayerBase* hitter = Spawn(Ally(), {0, 0, 2});
    Advance(1.1f);
    auto effect = Engine::GameObject::CreateTemplate("HitFx");
    // Both effect slots get the same template, so whichever one a hit picks adds one child to the
    // unit.
    BattleLinks::Get().effectHit = effect;
    BattleLinks::Get().effectHit2 = effect;
    auto block = std::make_shared<BlockStat>();
    block->trigger = SpecialTrigger::TakeDmg;
    // With a stat of 100 the block holds for this hit, which the checks below rely on.
    block->stat = 100;
    auto skill = std::make_shared<RecordingSkill>();
    skill->trigger = SpecialTrigger::TakeDmg;
    unit->speSkills = {block, skill};
    Step(3);  // let earlier announcements go out
    // The baselines are taken once the queue has settled; otherwise announcements from spawning
    // would be counted as effects of the hit.
    links.calls.clear();
    const size_t pending = EventManager::Instance()->PendingCount();
    const int children = unit->transform().childCount();

    unit->TakeDamage(30, true, StatusIcon::NONE, nullptr, hitter);
    EXPECT_FLOAT_EQ(unit->currentHealth, 100);
    EXPECT_FALSE(unit->isBlock) << "the block is used up by the hit";
    EXPECT_TRUE(links.calls.empty()) << "no sound";
    EXPECT_EQ(unit->transform().childCount(), children) << "no effect";
    EXPECT_EQ(EventManager::Instance()->PendingCount(), pending) << "no power update";
    ASSERT_EQ(skill->runs.size(), 1u);
    // The ability gets the full 30 and the attacker even though no health was lost.
    EXPECT_FLOAT_EQ(skill->runs[0].val, 30);
    EXPECT_EQ(skill->runs[0].attacker, hitter);

    // The same call without the block is the control: it shows that the sound, effect and event
    // checked above do occur on an ordinary hit.
    unit->speSkills = {skill};
    unit->TakeDamage(30, true, StatusIcon::NONE, nullptr, hitter);
    EXPECT_FLOAT_EQ(unit->currentHealth, 70);
    // The hit plays one of two sounds, so the counts are added rather than naming one.
    EXPECT_EQ(links.Count("sfx hit") + links.Count("sfx hit1"), 1);
    EXPECT_EQ(unit->transform().childCount(), children + 1);
    EXPECT_EQ(EventManager::Instance()->PendingCount(), pending + 1);
}

TEST_F(BattleTest, AHealSkipsTheDamageAbilitiesAndIsNotCapped) {
    PlayerBase* unit = Spawn(Ally());
    Advance(1.1f);
    ASSERT_FLOAT_EQ(unit->maxHP, 100);
    auto skill = std::make_shared<RecordingSkill>();
    skill->trigger = SpecialTrigger::TakeDmg;
    unit->speSkills = {skill};
    // Healing is negative damage: 100 - (-50) = 150, which goes past the maximum of 100.
    unit->TakeDamage(-50, false, StatusIcon::HEALING, nullptr, nullptr);
    EXPECT_FLOAT_EQ(unit->currentHealth, 150);
    EXPECT_TRUE(skill->runs.empty());
}

TEST_F(BattleTest, AUnitDiesOncePerLife) {
    PlayerBase* enemy = Spawn(Enemy(TypeChar::Spider), {0, 0, 0});
    Advance(1.1f);
    ASSERT_EQ(battle->listEnemy.size(), 1u);
    // 500 against 100 health would leave -400; the value is held at 0.
    enemy->TakeDamage(500, false, StatusIcon::NONE, nullptr, nullptr);
    EXPECT_TRUE(enemy->isDead());
    EXPECT_FLOAT_EQ(enemy->currentHealth, 0);
    // The unit leaves its side's list and loses its collider in the same call that kills it,
    // before the slide has run.
    EXPECT_TRUE(battle->listEnemy.empty());
    EXPECT_FALSE(enemy->capsule->enabled());
    Advance(1.1f);  // the fall-back slide ends
    const Engine::Vec3 corpse = enemy->transform().position();
    const size_t callsAtDeath = links.calls.size();
    // Late hits (a delayed blow, a guided shot under way) and a UFO pull ending on the corpse.
    enemy->TakeDamage(10, false, StatusIcon::NONE, nullptr, nullptr);
    enemy->TakeDamage(10, true, StatusIcon::NONE, nullptr, nullptr);
    // Calling Dead() directly skips the damage path, so death itself has to ignore a repeat, not
    // just TakeDamage.
    enemy->Dead();
    // Long enough for a second slide to finish, so a corpse that had been pushed again would show
    // it in its position.
    Advance(1.1f);
    EXPECT_EQ(gameplay->SoulEarned, 1);
    EXPECT_EQ(links.spiderKilled, 1);
    EXPECT_EQ(links.Count("sfx dead"), 1);
    EXPECT_EQ(links.calls.size(), callsAtDeath) << "no hit sound, no death sound";
    EXPECT_FALSE(enemy->isKnockedBack);
    EXPECT_EQ(enemy->transform().position(), corpse) << "the corpse does not slide again";
    EXPECT_FLOAT_EQ(enemy->currentHealth, 0);
}

TEST_F(BattleTest, ADyingUnitSlidesBackFiveUnitsOverASecond) {
    PlayerBase* unit = Spawn(Ally(), {0, 0, 0});
    Advance(1.1f);
    unit->TakeDamage(1000, false, StatusIcon::NONE, nullptr, nullptr);
    EXPECT_TRUE(unit->isKnockedBack);
    // The side list is already updated while the body is still sliding, so being in motion does
    // not mean being in the fight.
    EXPECT_TRUE(battle->listPlayer.empty());
    Advance(1.1f);
    EXPECT_FALSE(unit->isKnockedBack);
    // An ally falls toward negative z, from 0 to -5.
    EXPECT_NEAR(unit->transform().position().z, -5, 1e-3f);
    EXPECT_EQ(unit->anim->currentStateName(), "Dead");
}

TEST_F(BattleTest, BulletsHurtOnlyUnitsOfTheOtherSide) {
    PlayerBase* enemy = Spawn(Enemy(), {0, 0, 0});
    Advance(1.1f);
    auto make = [](bool ofPlayer, Engine::Vec3 at) {
        Engine::GameObject* go = Engine::GameObject::Create("Bullet");
        go->tag = "Bullet";
        go->transform().SetPosition(at);
        auto* c = go->AddComponent<Engine::SphereCollider>();
        c->isTrigger = true;
        c->radius = 0.2f;
        auto* b = go->AddComponent<Bullet>();
        b->ofPlayer = ofPlayer;
        b->damage = 25;
        return b;
    };
    // This bullet stays active and overlapping when the second arrives, so the drop to 75 is the
    // 25 of the hostile bullet alone.
    Bullet* friendly = make(false, {0, 1, 0});
    Step(2);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 100);
    EXPECT_TRUE(friendly->gameObject()->activeSelf());
    Bullet* hostile = make(true, {0, 1, 0});
    Step(2);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 75);
    // A bullet that hits is deactivated, not destroyed, so its object can still be read here.
    EXPECT_FALSE(hostile->gameObject()->activeSelf());
}

TEST_F(BattleTest, APooledUnitKeepsItsFirstStatAssignment) {
    config->collectionCard = {Card(CardType::Dino, 12, 80)};
    PlayerBase* templ = UnitTemplateBuilder::Build(Ally(TypeChar::Dino));
    PlayerBase* unit = Engine::TemplatePool::Spawn(*templ, {0, 0, 0}, Engine::Quat(1, 0, 0, 0));
    unit->Init();
    Advance(1.1f);
    ASSERT_TRUE(unit->firstStatCal);
    EXPECT_FLOAT_EQ(unit->atkBase, 12);
    EXPECT_FLOAT_EQ(unit->damage, 12);

    // Despawning returns the unit to the pool with firstStatCal still true. That flag outlives the
    // reuse and makes the scheduled assignment skip the unit.
    battle->DespawnAllPlayerBase();
    EXPECT_FALSE(Engine::TemplatePool::IsSpawned(unit->gameObject()));
    config->collectionCard = {Card(CardType::Dino, 50, 300)};
    PlayerBase* again = Engine::TemplatePool::Spawn(*templ, {0, 0, 0}, Engine::Quat(1, 0, 0, 0));
    ASSERT_EQ(again, unit) << "the pool hands the same unit back";
    again->Init();
    Advance(1.1f);
    EXPECT_TRUE(again->firstStatCal);
    EXPECT_FLOAT_EQ(again->damage, 12) << "the scheduled first assignment did nothing";
    // An explicit recalculation does read the changed card, 50. Code that reuses a pooled unit
    // after a card change has to make this call itself.
    again->CalculateStats();
    EXPECT_FLOAT_EQ(again->damage, 50);
}

// A hit lights the body (its shininess at the unit's hold value) and the light fades back to the
// body's own over 0.2 s. A hit while the light fades starts that same flash again from full: the
// body never carries two flashes, and the second one fades exactly as the first did.
TEST_F(BattleTest, AHitFlashesTheBodyAndAHitDuringTheFlashStartsItAgain) {
    PlayerBase* unit = Spawn(Enemy());
    Advance(1.1f);
    Engine::MeshRenderer* body = unit->renderer.get();
    ASSERT_TRUE(body);
    const float own = body->material.shininess;
    ASSERT_NE(own, unit->holdShini);
    auto hit = [&] { unit->TakeDamage(1, false, StatusIcon::NONE, nullptr, nullptr); };

    hit();
    EXPECT_EQ(body->material.shininess, unit->holdShini);
    Step(5);
    const float fading = body->material.shininess;
    // The hold value lies below the body's own shininess, so fading means rising; midway it must
    // sit strictly between the two.
    EXPECT_GT(fading, unit->holdShini);
    EXPECT_LT(fading, own);

    hit();
    EXPECT_EQ(body->material.shininess, unit->holdShini) << "full again at the second hit";
    Step(5);
    // Compared exactly: the same number of steps from the same start must give the same value,
    // which a leftover first tween would disturb.
    EXPECT_EQ(body->material.shininess, fading) << "the same fade, from the same start";
    // Eleven steps after the second hit, the fade is over and the material is back at its own
    // value.
    Step(6);
    EXPECT_EQ(body->material.shininess, own) << "back 0.2 s after the last hit";
    hit();
    // Kill returns how many tweens it stopped on the body, so a second stacked flash would make
    // this 2.
    EXPECT_EQ(Engine::Tweens::Kill(body), 1) << "one flash on the body, however many hits";
}

// A copy made while its original flashes has its own flash: a hit on one leaves the other's alone.
TEST_F(BattleTest, ACopyOfAFlashingUnitFlashesOnItsOwn) {
    PlayerBase* unit = Spawn(Enemy());
    Advance(1.1f);
    unit->TakeDamage(1, false, StatusIcon::NONE, nullptr, nullptr);
    Step(5);
    // Copied mid-flash, while the source material holds a passing value instead of its resting
    // one.
    Engine::GameObject* made = Engine::Instantiate(*unit->gameObject());
    PlayerBase* copy = made->GetComponent<PlayerBase>();
    // The copy needs its own renderer; a shared one would make the separate checks below
    // meaningless.
    ASSERT_TRUE(copy && copy->renderer && copy->renderer.get() != unit->renderer.get());
    const float fading = unit->renderer->material.shininess;

    copy->TakeDamage(1, false, StatusIcon::NONE, nullptr, nullptr);
    EXPECT_EQ(copy->renderer->material.shininess, copy->holdShini);
    EXPECT_EQ(unit->renderer->material.shininess, fading) << "the original's flash goes on where it was";
    // The original is now 15 steps into its flash and done, while the copy is only 10 steps past
    // its hit.
    Step(10);
    EXPECT_EQ(unit->renderer->material.shininess, unit->defaultShini);
    EXPECT_GT(copy->renderer->material.shininess, copy->holdShini) << "the copy's own flash fades";
}

}  // namespace
}  // namespace BattleTests

// The track's traps: the common hit and what each kind takes, the axe swing, the cannon and its
// rolling bombs, the stealing hand, the door button, the sphere bounce and the message toast.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/EulerAngles.h"
#include "engine/pool/TemplatePool.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/NotMoney.h"
#include "game/battle/track/AxeObstacle.h"
#include "game/battle/track/CannonObstacle.h"
#include "game/battle/track/CubeObstacle.h"
#include "game/battle/track/ObstacleHand.h"
#include "game/battle/track/ObstacleHandCollider.h"
#include "game/battle/track/OpenDoor.h"
#include "game/battle/track/RollingBomb.h"
#include "game/battle/track/Saw.h"
#include "game/battle/track/SphereObstacle.h"
#include "game/battle/units/Pool.h"
#include "tests/game/battle/RunnerFixture.h"

namespace Vexlore::RunnerTests {
namespace {

// Checks what happens when the runner meets each kind of trap, and how the moving traps and the
// toast behave over time. A hit test fills the hand, builds a trap, steps, and puts the runner on
// it; the results are read from the hand, the trap's active state, the recorded sounds and the
// effects under the gameplay object. A hit leaves the runner blinking, and traps do not react
// during that time, so tests with several hits move the runner away and wait 1.1 s between them.
class ObstacleTest : public RunnerTest {
protected:
    Engine::GameObject* effectTemplate = nullptr;

    void SetUp() override {
        RunnerTest::SetUp();
        effectTemplate = Engine::GameObject::CreateTemplate("EffectDestroyObstacle");
        effectTemplate->AddComponent<Engine::ParticleBurst>();
        // The template is put in the shared BattleTemplates, so hits in these tests make their
        // effects from it. Effects() later finds the copies by this template's name.
        BattleTemplates::Get().effectDestroyObstacle = effectTemplate;
    }

    // A trap of kind T on an object with a trigger box (a sphere for the ball), under `parent`.
    template <class T>
    T* Trap(Engine::Vec3 at, Engine::Transform* parent = nullptr) {
        // The type name is only a label for the object. The position is set after parenting and is
        // a world position, so a trap under a displaced parent still stands at `at`, with a
        // different local position.
        Engine::GameObject* go = Engine::GameObject::Create(typeid(T).name(), parent);
        go->transform().SetPosition(at);
        if constexpr (std::is_same_v<T, SphereObstacle>) {
            go->AddComponent<Engine::SphereCollider>()->isTrigger = true;
        } else {
            auto* box = go->AddComponent<Engine::BoxCollider>();
            box->isTrigger = true;
            box->size = {2, 2, 0.4f};
            box->center = {0, 1, 0};
        }
        // The trap goes on last, when its collider already exists. Tests read trap->collider
        // although none of them sets it.
        return go->AddComponent<T>();
    }

    // Effects made under the gameplay object, newest last.
    std::vector<Engine::GameObject*> Effects() const {
        std::vector<Engine::GameObject*> out;
        for (Engine::Transform* child : gameplay->transform().children())
            if (child->gameObject()->name.starts_with("EffectDestroyObstacle"))
                out.push_back(child->gameObject());
        return out;
    }

    void FillHand(int n) {
        // Emptied first, so the hand holds exactly n Swords whatever an earlier hit left in it.
        runner->RemoveAllCards();
        for (int i = 0; i < n; ++i) runner->GetSelectedCard(CardType::Sword);
    }

    // Puts the runner on the trap and lets the physics meet them.
    void MeetAt(Engine::Vec3 at) {
        runner->transform().SetPosition(at);
        Step(2);
    }
};

TEST_F(ObstacleTest, AnAxeTakesOneCardVanishesAndNoTrapReactsForASecond) {
    FillHand(3);
    Engine::GameObject* post = Engine::GameObject::Create("AxePost");
    post->transform().SetPosition({0, 0, 1.2f});
    AxeObstacle* axe = Trap<AxeObstacle>({0, 0, 1.2f}, &post->transform());
    // The cube stands 0.6 behind the axe, close enough for the runner to reach it while still
    // blinking from the axe. The one at 6 is far enough away to be met afterwards.
    CubeObstacle* cube = Trap<CubeObstacle>({0, 0, 1.8f});
    CubeObstacle* later = Trap<CubeObstacle>({0, 0, 6});
    Step();
    StartRun();
    // Runs frame by frame until the first card is lost. The limit of 100 frames turns a missed hit
    // into a failed size check instead of an endless loop.
    for (int i = 0; i < 100 && runner->listCard.size() == 3; ++i) Step();
    ASSERT_EQ(runner->listCard.size(), 2u);
    EXPECT_FALSE(axe->gameObject()->activeSelf());
    EXPECT_TRUE(runner->isInvicible);
    EXPECT_EQ(recorder.Count("sfx losecard"), 1);
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0]->transform().position(), post->transform().position());
    // The runner crosses the cube while blinking: nothing happens.
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_GT(runner->transform().position().z, 2.5f);
    EXPECT_TRUE(runner->isInvicible);
    EXPECT_TRUE(cube->gameObject()->activeSelf());
    EXPECT_EQ(runner->listCard.size(), 2u);
    // A trap met after the blinking reacts again.
    for (int i = 0; i < 200 && later->gameObject()->activeSelf(); ++i) Step();
    EXPECT_FALSE(later->gameObject()->activeSelf());
    EXPECT_EQ(runner->listCard.size(), 1u);
    Advance(1.1f);
    EXPECT_TRUE(cube->collider->enabled());
}

TEST_F(ObstacleTest, WhatEachTrapTakesAndWhereItBreaks) {
    struct Case {
        std::string name;
        std::function<Obstacle*(Engine::Vec3)> make;
        size_t cardsLeft;
        bool staysActive;
        // Where the effect should be, from the trap; nullopt: where it was made (under Gameplay).
        std::function<Engine::Vec3(Obstacle&)> effectAt;
    };
    // The holder stands 30 to the side of the traps, so an effect made at the parent, as for the
    // axe and the rolling bomb, cannot be mistaken for one made at the trap.
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    holder->transform().SetPosition({30, 0, 0});
    // Starting from three cards, a trap that takes one leaves 2 and a bomb leaves 0. The same
    // SphereObstacle appears twice, because isBomb alone decides which of the two happens. Only
    // the plain obstacle stays active after its hit.
    const std::vector<Case> cases = {
        {"plain", [&](Engine::Vec3 p) { return Trap<Obstacle>(p); }, 2, true, nullptr},
        {"axe", [&](Engine::Vec3 p) { return Trap<AxeObstacle>(p, &holder->transform()); }, 2, false,
         [&](Obstacle&) { return holder->transform().position(); }},
        {"saw", [&](Engine::Vec3 p) { return Trap<Saw>(p); }, 2, false,
         [](Obstacle& o) { return o.transform().localPosition(); }},
        {"ball", [&](Engine::Vec3 p) { return Trap<SphereObstacle>(p); }, 2, false,
         [](Obstacle& o) { return o.transform().position(); }},
        {"bomb ball",
         [&](Engine::Vec3 p) {
             auto* s = Trap<SphereObstacle>(p);
             s->isBomb = true;
             return s;
         },
         0, false, [](Obstacle& o) { return o.transform().position(); }},
        {"hand", [&](Engine::Vec3 p) { return Trap<ObstacleHandCollider>(p, &holder->transform()); }, 2,
         false, [](Obstacle& o) { return o.transform().localPosition(); }},
        {"rolling bomb", [&](Engine::Vec3 p) { return Trap<RollingBomb>(p, &holder->transform()); }, 0, false,
         [&](Obstacle&) { return holder->transform().position(); }},
    };
    float z = 0;
    for (const Case& c : cases) {
        // Each trap gets its own place 10 further along, so one left standing by an earlier row is
        // not met again.
        z += 10;
        FillHand(3);
        Step();
        const Engine::Vec3 at(0, 0, z);
        Obstacle* trap = c.make(at);
        Step();
        // Effects from earlier rows may still be there, so the row checks for one more than before
        // the hit, and then reads the newest.
        const size_t effects = Effects().size();
        MeetAt(at);
        EXPECT_EQ(runner->listCard.size(), c.cardsLeft) << c.name;
        EXPECT_EQ(trap->gameObject()->activeSelf(), c.staysActive) << c.name;
        ASSERT_EQ(Effects().size(), effects + 1) << c.name;
        const Engine::Vec3 effect = Effects().back()->transform().position();
        if (c.effectAt)
            EXPECT_NEAR(glm::length(effect - c.effectAt(*trap)), 0, 1e-4f) << c.name;
        else
            EXPECT_EQ(effect, gameplay->transform().position()) << c.name;
        EXPECT_FALSE(trap->collider->enabled()) << c.name;
        // Off the trap before the blinking ends: a trap left standing reacts again.
        runner->transform().SetPosition({0, 0, z + 5});
        Advance(1.1f);
    }
}

TEST_F(ObstacleTest, ThePlainObstacleShowsTheCardItTook) {
    FillHand(2);
    Obstacle* trap = Trap<Obstacle>({0, 0, 5});
    Engine::GameObject* rootGo = Engine::GameObject::Create("Root", &trap->transform());
    trap->root = rootGo;
    Step();
    // With two cards in hand, a draw of 0.9 falls in the upper half and selects index 1.
    random->Push(0.9f);  // the second card
    // The pointer is taken before the hit, because the hit removes the card from listCard. It
    // stays valid since the trap's cardCollected takes the card over instead of letting it be
    // destroyed.
    Card* taken = runner->listCard[1].get();
    MeetAt({0, 0, 5});
    ASSERT_EQ(trap->cardCollected.get(), taken);
    EXPECT_TRUE(taken->gameObject()->activeInHierarchy());
    EXPECT_EQ(taken->transform().parent(), &rootGo->transform());
    EXPECT_EQ(taken->transform().localPosition(), Obstacle::kCaughtPosition);
    // Angles are read back in the range 0 to 360, so a tilt of -18.738 degrees appears as 341.262.
    EXPECT_NEAR(glm::length(taken->transform().localEulerAngles() - Engine::Vec3(360 - 18.738f, 0, 0)), 0,
                1e-2f);
    EXPECT_TRUE(trap->gameObject()->activeSelf());
}

// With nothing to take, the cube stays, keeps its part, and makes neither sound nor effect; the
// runner still starts to blink. A door opens whatever the hand holds: its leaf is hidden and it
// goes away, also without an effect.
TEST_F(ObstacleTest, AnEmptyHandOnlyMakesTheRunnerBlinkButADoorStillOpens) {
    CubeObstacle* cube = Trap<CubeObstacle>({0, 0, 5});
    Engine::GameObject* cubePart = Engine::GameObject::Create("Part", &cube->transform());
    cube->hideObject = cubePart;
    CubeObstacle* door = Trap<CubeObstacle>({0, 0, 15});
    door->typeTrap = TypeTrap::Door;
    Engine::GameObject* doorPart = Engine::GameObject::Create("Leaf", &door->transform());
    door->hideObject = doorPart;
    Step();
    MeetAt({0, 0, 5});
    EXPECT_TRUE(runner->isInvicible);
    EXPECT_TRUE(cube->gameObject()->activeSelf());
    EXPECT_TRUE(cubePart->activeSelf());
    EXPECT_EQ(recorder.Count("sfx losecard"), 0);
    EXPECT_TRUE(Effects().empty());
    // The runner leaves the cube and the blinking runs out here. Otherwise the door would be met
    // by a runner that traps ignore.
    runner->transform().SetPosition({0, 0, 10});
    Advance(1.1f);
    MeetAt({0, 0, 15});
    EXPECT_FALSE(doorPart->activeSelf());
    EXPECT_FALSE(door->gameObject()->activeSelf());
    EXPECT_TRUE(Effects().empty());
}

TEST_F(ObstacleTest, ACubeHidesItsPartUnlessItIsThePlainCube) {
    for (TypeTrap kind : {TypeTrap::Cube, TypeTrap::Hammer, TypeTrap::Spike}) {
        // The enum value picks the place, and the + 1 keeps a kind with value 0 away from the
        // origin.
        const float z = 10.f * static_cast<float>(static_cast<int>(kind) + 1);
        FillHand(2);
        CubeObstacle* trap = Trap<CubeObstacle>({0, 0, z});
        trap->typeTrap = kind;
        Engine::GameObject* part = Engine::GameObject::Create("Part", &trap->transform());
        trap->hideObject = part;
        Engine::GameObject* rootGo = Engine::GameObject::Create("Root");
        // The root is 7 to the side of the trap, so the check below shows that the effect is
        // placed at the root and not at the trap itself.
        rootGo->transform().SetPosition({7, 0, z});
        trap->root = rootGo;
        Step();
        MeetAt({0, 0, z});
        EXPECT_EQ(runner->listCard.size(), 1u) << ToString(kind);
        // activeSelf is the part's own flag and ignores its parent. That is why the plain cube's
        // part still reads as active although the trap around it has been switched off.
        EXPECT_EQ(part->activeSelf(), kind == TypeTrap::Cube) << ToString(kind);
        EXPECT_FALSE(trap->gameObject()->activeSelf());
        EXPECT_EQ(Effects().back()->transform().position(), rootGo->transform().position());
        runner->transform().SetPosition({0, 0, z + 5});
        Advance(1.1f);
    }
}

TEST_F(ObstacleTest, TheAxeSwingsBetweenMinusAndPlusFiftyFastestAtTheBottom) {
    Engine::GameObject* go = Engine::GameObject::Create("Axe");
    AxeObstacle* axe = go->AddComponent<AxeObstacle>();
    axe->axe = &go->transform();
    axe->speed = 60;
    // The 99 lies outside the swing, so the last check fails if no speed above zero is ever
    // recorded.
    float lo = 0, hi = 0, fastest = 0, fastestAt = 99;
    for (int i = 0; i < 600; ++i) {
        // Swing is called directly with a fixed 0.01 s, so 600 calls cover 6 s of swinging without
        // running any frames of the world.
        axe->Swing(0.01f);
        float a = go->transform().localEulerAngles().z;
        // Turns the 0 to 360 reading into a signed angle: 310 becomes -50, the left end of the
        // swing.
        if (a > 180) a -= 360;
        lo = std::min(lo, a);
        hi = std::max(hi, a);
        if (axe->speed > fastest) {
            fastest = axe->speed;
            fastestAt = a;
        }
        EXPECT_NEAR(go->transform().localEulerAngles().x, 0, 1e-3f);
    }
    EXPECT_NEAR(lo, -50, 1);
    EXPECT_NEAR(hi, 50, 1);
    EXPECT_NEAR(std::abs(fastestAt), 0, 1);
}

TEST_F(ObstacleTest, TheCannonFiresARollingBombEveryThreeSeconds) {
    Engine::GameObject* bombTemplate = Engine::GameObject::CreateTemplate("RollingBomb");
    bombTemplate->AddComponent<Engine::SphereCollider>()->isTrigger = true;
    Engine::GameObject* ball = Engine::GameObject::Create("Ball", &bombTemplate->transform());
    RollingBomb* templ = bombTemplate->AddComponent<RollingBomb>();
    templ->model = &ball->transform();
    Pool pool;
    pool.obstacleRollingBomb = bombTemplate;
    pool.Install();

    Engine::GameObject* track = Engine::GameObject::Create("Track");
    Engine::GameObject* cannonGo = Engine::GameObject::Create("Cannon", &track->transform());
    cannonGo->transform().SetPosition({-5, 1, 20});
    Engine::GameObject* muzzle = Engine::GameObject::Create("Muzzle", &cannonGo->transform());
    muzzle->transform().SetPosition({-4, 1, 20});
    // The cannon starts firing when it is enabled, so it is kept off until StartPos has been set.
    cannonGo->SetActive(false);
    CannonObstacle* cannon = cannonGo->AddComponent<CannonObstacle>();
    cannon->StartPos = &muzzle->transform();
    cannonGo->SetActive(true);
    EXPECT_TRUE(cannon->isFire);
    // The first shot comes after a full interval, not at once: there is nothing at 2.9 s and one
    // bomb at 3.1 s.
    Advance(2.9f);
    EXPECT_TRUE(Engine::FindObjectsOfType<RollingBomb>().empty());
    Advance(0.2f);
    auto bombs = Engine::FindObjectsOfType<RollingBomb>();
    ASSERT_EQ(bombs.size(), 1u);
    RollingBomb* bomb = bombs[0];
    // Stopped so that later shots do not add bombs while this one is followed to the end of its
    // life.
    cannon->StopFire();
    EXPECT_EQ(bomb->transform().parent(), &track->transform());
    // From the cannon through the muzzle, 5 × 3 = 15 units; on the ground once it has dropped.
    EXPECT_NEAR(glm::length(bomb->target() - Engine::Vec3(11, 1, 20)), 0, 1e-4f);
    Advance(0.52f);
    EXPECT_NEAR(bomb->transform().localPosition().y, 0, 1e-4f);
    EXPECT_NEAR(glm::length(bomb->target() - Engine::Vec3(11, 0, 20)), 0, 1e-4f);
    // The bomb is now about 2.9 s old, just short of its three seconds; the next 0.2 s takes it
    // past them.
    Advance(2.3f);
    EXPECT_TRUE(bomb->gameObject()->activeSelf());
    Advance(0.2f);
    // Three seconds after its shot the bomb is back in the pool.
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
    EXPECT_FALSE(Engine::TemplatePool::IsSpawned(bomb->gameObject()));
    cannon->StartFire();
    Advance(3.1f);
    EXPECT_EQ(Engine::FindObjectsOfType<RollingBomb>().size(), 1u);
    cannonGo->SetActive(false);
    EXPECT_FALSE(cannon->isFire);
    // Four seconds is longer than the last bomb lives. A shot fired by a cannon still running
    // would come at about 2.9 s and still be rolling, so finding none shows that switching the
    // object off stopped it.
    Advance(4);
    EXPECT_TRUE(Engine::FindObjectsOfType<RollingBomb>().empty());
}

TEST_F(ObstacleTest, ARollingBombRollsAlongItsLineAndSpins) {
    Engine::GameObject* go = Engine::GameObject::Create("Bomb");
    go->AddComponent<Engine::SphereCollider>()->isTrigger = true;
    Engine::GameObject* ball = Engine::GameObject::Create("Ball", &go->transform());
    RollingBomb* bomb = go->AddComponent<RollingBomb>();
    bomb->model = &ball->transform();
    bomb->Init({0, 2, 50}, {0, 0, -2});
    // Only the direction's heading counts, not its length of 2: the target is 15 units along the
    // line, at 50 - 15 = 35.
    EXPECT_NEAR(glm::length(bomb->target() - Engine::Vec3(0, 2, 35)), 0, 1e-4f);
    Advance(0.52f);
    EXPECT_NEAR(go->transform().position().y, 0, 1e-4f);
    Advance(1.5f);
    // 1.5 s after the drop the bomb has gone 7.5 units, which is 5 a second. It does not roll
    // while falling; rolling for the whole 2.02 s would have brought it to about 39.9.
    EXPECT_NEAR(go->transform().position().z, 42.5f, 0.15f);
    EXPECT_GT(std::abs(ball->transform().eulerAngles().x - 0), 1e-3f);
    // A zero direction keeps it where it dropped.
    bomb->Init({3, 1, 3}, {0, 0, 0});
    EXPECT_EQ(bomb->target(), Engine::Vec3(3, 1, 3));
}

TEST_F(ObstacleTest, TheStealingHandReachesOutEveryCoolDownWhileRunning) {
    Engine::GameObject* go = Engine::GameObject::Create("StealHand");
    auto* animator = go->AddComponent<Engine::Animator>(Clips({"Idle", "Steal"}));
    ObstacleHand* hand = go->AddComponent<ObstacleHand>();
    hand->anim = animator;
    hand->coolDown = 1;
    // Twice the cool-down passes before the run starts, and the timer must not have moved.
    // Otherwise the hand would strike as soon as the run began.
    Advance(2);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(hand->timer, 0);
    battle->ChangeState(GameState::Running);
    Advance(0.9f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    Advance(0.15f);
    EXPECT_EQ(animator->currentStateName(), "Steal");
    // The timer starts again with each steal, so just after one it holds only a small remainder.
    EXPECT_LT(hand->timer, 0.1f);
}

TEST_F(ObstacleTest, TheDoorButtonOpensTheDoorsOnEveryPass) {
    Engine::GameObject* go = Engine::GameObject::Create("Button");
    go->transform().SetPosition({0, 0, 5});
    go->AddComponent<Engine::BoxCollider>()->isTrigger = true;
    auto* button = go->AddComponent<Engine::Animator>(Clips({"Idle", "btn_btn"}));
    Engine::GameObject* leaf = Engine::GameObject::Create("Door");
    auto* doorAnim = leaf->AddComponent<Engine::Animator>(Clips({"Idle", "door_door"}));
    OpenDoor* door = go->AddComponent<OpenDoor>();
    door->animBtn = button;
    door->animDoorList = {doorAnim};
    MeetAt({0, 0, 5});
    EXPECT_EQ(button->currentStateName(), "btn_btn");
    EXPECT_EQ(doorAnim->currentStateName(), "door_door");
    // Both animators are put back to Idle, so the second pass has to start the clips again for the
    // last checks to hold.
    button->Play("Idle");
    doorAnim->Play("Idle");
    MeetAt({0, 0, 20});
    MeetAt({0, 0, 5});
    EXPECT_EQ(button->currentStateName(), "btn_btn");
    EXPECT_EQ(doorAnim->currentStateName(), "door_door");
}

TEST_F(ObstacleTest, TheBallSquashesAndSpringsBack) {
    SphereObstacle* ball = Trap<SphereObstacle>({0, 1, 30});
    ball->transform().SetLocalScale(Engine::Vec3(2));
    Step();
    ball->Action();
    // The full squash would be 2.2 wide, 1.8 high and 0.1 lower. At 80 % that gives 2 + 0.16, 2 -
    // 0.16 and 1 - 0.08.
    Advance(0.04f);  // 80 % of the squash, at an even pace
    EXPECT_NEAR(glm::length(ball->transform().localScale() - Engine::Vec3(2.16f, 1.84f, 2.16f)), 0, 1e-3f);
    EXPECT_NEAR(ball->transform().position().y, 0.92f, 1e-3f);
    Advance(0.08f);
    EXPECT_NEAR(glm::length(ball->transform().localScale() - Engine::Vec3(2)), 0, 1e-4f);
    EXPECT_NEAR(ball->transform().position().y, 1, 1e-4f);
}

TEST_F(ObstacleTest, TheToastShowsItsTextForOneAndAHalfSeconds) {
    Engine::GameObject* go = Engine::GameObject::Create("NotMoney");
    auto* text = go->AddComponent<Engine::Text>();
    NotMoney* toast = go->AddComponent<NotMoney>();
    toast->tmp = text;
    go->SetActive(false);
    // Show is called on an inactive object and has to switch it on itself. The checks at 1.4 s and
    // 1.6 s then close in on the 1.5 s it stays up.
    toast->Show("Not enough coins");
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(text->text, "Not enough coins");
    Advance(1.4f);
    EXPECT_TRUE(go->activeSelf());
    Advance(0.2f);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace Vexlore::RunnerTests

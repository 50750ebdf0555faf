/*
 * Drives SceneManager through its static calls and checks what it holds, shows and destroys. The
 * calls queue actions, and frames carry them out one after another, so a test issues calls, runs
 * frames and then checks. Scenes and popups come from the fixture's builders, whose counts tell a
 * fresh build from a screen shown again. Later tests cover animated popups, the back key, screens
 * that cannot open, and screens loaded before the manager. Some tests stop between frames to look
 * at an action in flight, so their frame counts matter.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "tests/game/core/NavigationFixture.h"

using namespace Vexlore;
using Vexlore::Testing::BackPopup;
using Vexlore::Testing::BackScene;
using Vexlore::Testing::NavigationTest;
using Vexlore::Testing::PopupKind;

TEST_F(NavigationTest, OpenSceneLoadsMovesAndShowsTheRoot) {
    SceneManager::OpenScene(SceneID::HomeUI);
    ASSERT_TRUE(Settle());
    SceneBase* home = Held(SceneID::HomeUI);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->ID, SceneID::HomeUI);
    EXPECT_EQ(home->gameObject()->name, "HomeUI") << "the root is named after its scene";
    EXPECT_EQ(home->transform().parent(), manager->SceneNode());
    EXPECT_TRUE(manager->IsVisible(SceneID::HomeUI));
    EXPECT_FALSE(Engine::Scenes::IsLoaded("HomeUI")) << "the emptied engine scene is unloaded";
    // One more frame gives the unload time to take effect; a root still belonging to the engine
    // scene would go with it.
    Frame();
    EXPECT_TRUE(home->IsAlive()) << "the root survives the unload";
}

TEST_F(NavigationTest, OpeningAnOpenSceneLoadsNothing) {
    SceneManager::OpenScene(SceneID::HomeUI);
    ASSERT_TRUE(Settle());
    SceneManager::OpenScene(SceneID::HomeUI);
    Frame();
    EXPECT_FALSE(manager->Busy()) << "finished on the frame it started";
    // A load started by mistake would have had time to build by now, so the count of 1 means the
    // second call reused the open scene.
    Frames(3);
    EXPECT_EQ(builds["HomeUI"], 1);
    EXPECT_EQ(manager->VisibleScenes().size(), 1u);
}

TEST_F(NavigationTest, OneActionPerFrameInTheOrderIssued) {
    // Closing with nothing open finishes at once; the next action starts on the next frame.
    SceneManager::CloseScene();
    SceneManager::OpenScene(SceneID::HomeUI);
    SceneManager::OpenScene(SceneID::GlobalUI);
    Frame();
    // Three actions were issued and the close used up this frame, so two are left and none is in
    // flight.
    EXPECT_EQ(manager->QueuedCount(), 2u);
    EXPECT_FALSE(manager->Busy());
    Frame();
    ASSERT_TRUE(manager->Busy());
    EXPECT_EQ(manager->CurrentAction()->Type, SceneManager::ActionType::OpenScene);
    EXPECT_EQ(manager->CurrentAction()->SceneId, SceneID::HomeUI);
    EXPECT_EQ(manager->QueuedCount(), 1u) << "GlobalUI waits while HomeUI loads";
    ASSERT_TRUE(Settle());
    auto visible = manager->VisibleScenes();
    ASSERT_EQ(visible.size(), 2u);
    // The list runs from the scene opened first to the topmost one.
    EXPECT_EQ(visible[0]->ID, SceneID::HomeUI);
    EXPECT_EQ(visible[1]->ID, SceneID::GlobalUI);
}

TEST_F(NavigationTest, CloseSceneWithoutIdClosesTheTopmost) {
    SceneManager::OpenScene(SceneID::HomeUI);
    SceneManager::OpenScene(SceneID::GlobalUI);
    ASSERT_TRUE(Settle());
    // The Ref turns false when its object is destroyed, which a plain pointer could not show.
    Engine::Ref<SceneBase> global(Held(SceneID::GlobalUI));
    SceneManager::CloseScene();
    ASSERT_TRUE(Settle());
    Frame();
    EXPECT_FALSE(global) << "closing destroys the root";
    EXPECT_EQ(manager->Held(SceneID::GlobalUI), nullptr);
    EXPECT_TRUE(manager->IsVisible(SceneID::HomeUI));
}

TEST_F(NavigationTest, ReloadSceneBuildsItAfresh) {
    SceneManager::OpenScene(SceneID::Gameplay);
    ASSERT_TRUE(Settle());
    Engine::Ref<SceneBase> first(Held(SceneID::Gameplay));
    SceneManager::ReloadScene(SceneID::Gameplay);
    ASSERT_TRUE(Settle());
    Frame();
    EXPECT_FALSE(first);
    // The old root is gone, so a screen held here must be the one from the second build; a single
    // visible scene shows that it took the old one's place.
    ASSERT_NE(Held(SceneID::Gameplay), nullptr);
    EXPECT_EQ(builds["Gameplay"], 2);
    EXPECT_EQ(manager->VisibleScenes().size(), 1u);
}

// One action empties both the visible list and what the manager holds by id, so neither scene can
// be found afterwards.
TEST_F(NavigationTest, CloseScenesDestroysEveryVisibleScene) {
    SceneManager::OpenScene(SceneID::HomeUI);
    SceneManager::OpenScene(SceneID::GlobalUI);
    ASSERT_TRUE(Settle());
    SceneManager::CloseScenes();
    ASSERT_TRUE(Settle());
    Frame();
    EXPECT_TRUE(manager->VisibleScenes().empty());
    EXPECT_EQ(manager->Held(SceneID::HomeUI), nullptr);
    EXPECT_EQ(manager->Held(SceneID::GlobalUI), nullptr);
}

TEST_F(NavigationTest, PopupStackKeepsTheCoveredPopupAndTheShield) {
    SceneManager::OpenPopup(SceneID::UpgradeUI);
    ASSERT_TRUE(Settle());
    auto* a = Held<Popup>(SceneID::UpgradeUI);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform().parent(), manager->PopupNode());
    EXPECT_TRUE(shield->gameObject()->activeSelf());

    SceneManager::OpenPopup(SceneID::LoseUI);
    ASSERT_TRUE(Settle());
    Engine::Ref<Popup> b(Held<Popup>(SceneID::LoseUI));
    ASSERT_TRUE(b);
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "a is covered: inactive but held";
    // Looking up by id still finds a covered popup, and it keeps its place in the visible list,
    // bottom first, although its object is inactive.
    EXPECT_EQ(manager->Held(SceneID::UpgradeUI), a);
    EXPECT_EQ(manager->VisiblePopups(), (std::vector<Popup*>{a, b.get()}));
    EXPECT_TRUE(shield->gameObject()->activeSelf());

    SceneManager::ClosePopup();
    ASSERT_TRUE(Settle());
    Seconds(1);
    EXPECT_FALSE(b) << "the closed popup is destroyed";
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "a is shown again";
    EXPECT_EQ(manager->VisiblePopups(), (std::vector<Popup*>{a}));
    EXPECT_TRUE(shield->gameObject()->activeSelf()) << "the shield stays while a popup is left";

    SceneManager::ClosePopup();
    ASSERT_TRUE(Settle());
    // The close action ends before the shield's fade does, so Settle returns with the shield still
    // active. The 0.6 seconds below outlast the fade.
    EXPECT_TRUE(shield->gameObject()->activeSelf()) << "fading out";
    Seconds(0.6f);
    EXPECT_FALSE(shield->gameObject()->activeSelf()) << "hidden once the last popup is gone";
    EXPECT_EQ(builds["UpgradeUI"], 1) << "a was shown again, not rebuilt";
}

TEST_F(NavigationTest, ClosePopupsConsumesTheWholeStack) {
    SceneManager::OpenPopup(SceneID::UpgradeUI);
    SceneManager::OpenPopup(SceneID::LoseUI);
    ASSERT_TRUE(Settle());
    // Taken while both popups are held, since the manager drops them on closing; the covered one
    // must go as well, not just the one on top.
    Engine::Ref<SceneBase> a(Held(SceneID::UpgradeUI)), b(Held(SceneID::LoseUI));
    SceneManager::ClosePopups();
    ASSERT_TRUE(Settle());
    Seconds(0.6f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(manager->VisiblePopups().empty());
    EXPECT_FALSE(shield->gameObject()->activeSelf());
}

TEST_F(NavigationTest, ClosingWithNothingOpenFinishesAtOnce) {
    // The unary plus turns each lambda into a plain function pointer. Without it the four lambdas
    // would have four different types and the braced list could not be looped over.
    for (auto close :
         {+[] { SceneManager::ClosePopup(); }, +[] { SceneManager::ClosePopups(); },
          +[] { SceneManager::CloseScene(); }, +[] { SceneManager::CloseScene(SceneID::WinUI); }}) {
        close();
        // A single frame has to be enough: nothing stays in flight to hold up a later action.
        Frame();
        EXPECT_FALSE(manager->Busy());
        EXPECT_EQ(manager->QueuedCount(), 0u);
    }
}

TEST_F(NavigationTest, AnActionInFlightHoldsTheQueueUntilItsAnimationEnds) {
    // Replaces the plain popup from SetUp, which has no animation to wait for.
    RegisterPopup("UpgradeUI", PopupKind::Popping, 0.3f);
    SceneManager::OpenPopup(SceneID::UpgradeUI);
    SceneManager::OpenScene(SceneID::HomeUI);
    // Three frames are 0.05 of the 0.3 seconds, so the popup is still popping in and the scene
    // behind it in the queue has not been built.
    Frames(3);
    ASSERT_TRUE(manager->Busy());
    EXPECT_EQ(manager->CurrentAction()->Type, SceneManager::ActionType::OpenPopup);
    EXPECT_EQ(builds["HomeUI"], 0);
    Seconds(0.35f);
    // The animation is over by now; these frames let the waiting scene leave the queue and get
    // built.
    Frames(3);
    EXPECT_EQ(builds["HomeUI"], 1) << "the scene opens once the popup has popped in";
    auto* popup = Held(SceneID::UpgradeUI);
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1.f);
}

TEST_F(NavigationTest, FlyingPopupMovesInDeceleratingAndOutAccelerating) {
    RegisterPopup("UpgradeUI", PopupKind::Flying, 0.5f);
    SceneManager::OpenPopup(SceneID::UpgradeUI);
    Frames(2);  // dequeued, then built and flying
    auto* popup = Held(SceneID::UpgradeUI);
    ASSERT_NE(popup, nullptr);
    auto* fly = popup->GetComponent<PopupFlyingAnimation>();
    ASSERT_TRUE(manager->Busy());
    // Waits for half of the 0.5 seconds, going by the animation's own clock rather than by
    // counting frames.
    ASSERT_TRUE(Until([fly] { return fly->_time >= 0.25f; }, 100));
    // Past half the time, more than half the way: (1 - t/d)^2 of the distance is left.
    const float y = popup->transform().localPosition().y;
    const float left = (1.f - fly->_time / 0.5f) * (1.f - fly->_time / 0.5f);
    EXPECT_NEAR(y, -1000.f * left, 1.f);
    // At half time (1 - 0.5)^2 = 0.25 of the way is left, so y is about -250. A move at constant
    // speed would still be at -500.
    EXPECT_GT(y, -500.f);
    ASSERT_TRUE(Settle());
    EXPECT_FLOAT_EQ(popup->transform().localPosition().y, 0.f);
    EXPECT_FALSE(fly->enabled()) << "the step runs only while flying";

    SceneManager::ClosePopup();
    Frames(2);
    ASSERT_TRUE(manager->Busy());
    // Closing runs _time back down from the duration, so halfway out is reached when it falls to
    // 0.25.
    ASSERT_TRUE(Until([fly] { return fly->_time <= 0.25f; }, 100));
    // Half the time has covered just a quarter of the way, from 0 to about -250; the extra 1 is
    // tolerance.
    EXPECT_LT(popup->transform().localPosition().y, -1000.f * 0.25f + 1.f) << "out: slow start";
    ASSERT_TRUE(Settle());
    Frame();
    EXPECT_EQ(manager->Held(SceneID::UpgradeUI), nullptr);
}

TEST_F(NavigationTest, FlyingPopupWithZeroDurationOpensAndClosesAtOnce) {
    RegisterPopup("UpgradeUI", PopupKind::Flying, 0.f);
    SceneManager::OpenPopup(SceneID::UpgradeUI);
    // The first frame takes the action from the queue; the second builds the popup and, with no
    // time to spread the move over, finishes it.
    Frames(2);
    EXPECT_FALSE(manager->Busy()) << "animated in on the frame it was built";
    ASSERT_NE(Held(SceneID::UpgradeUI), nullptr);
    SceneManager::ClosePopup();
    // Closing has nothing to load, so one frame covers both the start and the end of the action.
    Frame();
    EXPECT_FALSE(manager->Busy());
    EXPECT_TRUE(manager->VisiblePopups().empty());
}

TEST_F(NavigationTest, BackKeyGoesToTheTopmostPopupElseTheTopmostScene) {
    SceneManager::OpenScene(SceneID::HomeUI);
    SceneManager::OpenScene(SceneID::GlobalUI);
    ASSERT_TRUE(Settle());
    Engine::Input::FeedBackKey();
    // The fed key press reaches a screen during the next frame.
    Frame();
    EXPECT_EQ(Held<BackScene>(SceneID::GlobalUI)->backPresses, 1);
    EXPECT_EQ(Held<BackScene>(SceneID::HomeUI)->backPresses, 0);

    SceneManager::OpenPopup(SceneID::UpgradeUI);
    ASSERT_TRUE(Settle());
    Engine::Input::FeedBackKey();
    Frame();
    EXPECT_EQ(Held<BackPopup>(SceneID::UpgradeUI)->backPresses, 1);
    // Still 1 from the first press: the popup took the second one and the scene below did not see
    // it.
    EXPECT_EQ(Held<BackScene>(SceneID::GlobalUI)->backPresses, 1);
}

TEST_F(NavigationTest, AScreenThatCannotOpenDoesNotHoldTheQueue) {
    // No scene name, a name outside the build list, a scene without a screen root.
    Engine::Scenes::Register("WinUI", [](Engine::Scene&) { Engine::GameObject::Create("not a screen"); });
    // Three calls that must fail come before one that must work, so HomeUI opens only if each
    // failure lets go of the queue.
    SceneManager::OpenScene(SceneID::GameManager);
    SceneManager::OpenScene(SceneID::END);
    SceneManager::OpenScene(SceneID::WinUI);
    SceneManager::OpenScene(SceneID::HomeUI);
    // The short limit also catches a failure that ends its action but makes the queue wait a long
    // time first.
    ASSERT_TRUE(Settle(20));
    EXPECT_TRUE(manager->IsVisible(SceneID::HomeUI));
    // GameManager and END are refused with this message. WinUI does load, so it is reported
    // separately, for lacking a root.
    EXPECT_EQ(log_.Count("cannot be opened"), 2u);
    EXPECT_TRUE(log_.Contains("Scene 'WinUI' holds no screen root"));
}

TEST_F(NavigationTest, ScreensLoadedBeforeTheManagerAreAdopted) {
    Engine::DestroyImmediate(manager->gameObject());
    // The old world is ended before the new one is made. Assigning the new scope directly would
    // construct it while the old one still existed. The fixture's manager and shield must not be
    // used after this.
    world_.reset();
    world_ = std::make_unique<Engine::WorldScope>();
    Engine::Scenes::LoadAdditive("HomeUI");
    Frame();
    // With no manager around to take the root out, the engine scene stays loaded.
    ASSERT_TRUE(Engine::Scenes::IsLoaded("HomeUI"));
    auto* m = SceneManager::Instance();
    ASSERT_NE(m, nullptr);
    Frame();  // made on demand: it looks at the scenes once it has moved out of the active one
    SceneBase* home = m->Held(SceneID::HomeUI);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->ID, SceneID::HomeUI);
    EXPECT_TRUE(m->IsVisible(SceneID::HomeUI));
    EXPECT_EQ(home->transform().parent(), m->SceneNode());
}

// The popup animations always finish the scene manager's action: on a stopped game clock (the
// consent pause sets the time scale to 0) and when every animation is killed midway (a level
// reload does). Either way the queue goes on and the popup ends where it should.
TEST_F(NavigationTest, PopupAnimationsFinishTheirActionOnAStoppedClockAndWhenKilled) {
    // One round of the test: which animation to use and what disturbs it. The text names the round
    // in failure messages.
    struct Case {
        const char* what;
        PopupKind kind;
        bool stopClock;
        bool killAll;
    };
    const Case cases[] = {
        {"popping, clock stopped", PopupKind::Popping, true, false},
        {"flying, clock stopped", PopupKind::Flying, true, false},
        {"popping, every animation killed", PopupKind::Popping, false, true},
        {"popping, both", PopupKind::Popping, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegisterPopup("UpgradeUI", c.kind, 0.5f);
        // Set in both directions, because the round before may have left the clock stopped.
        Engine::Time::SetTimeScale(c.stopClock ? 0.f : 1.f);
        SceneManager::OpenPopup(SceneID::UpgradeUI);
        SceneManager::OpenScene(SceneID::HomeUI);
        // Four frames are about 0.07 of the 0.5 seconds, so the clock stops or the kill strikes
        // while the popup is still moving.
        Frames(4);
        ASSERT_TRUE(manager->Busy());
        if (c.killAll) Engine::Tweens::KillAll();
        // 120 frames are two seconds, far more than the animation needs, so running out means the
        // action is stuck.
        ASSERT_TRUE(Settle(120)) << "the action stayed in flight";
        auto* popup = Held(SceneID::UpgradeUI);
        ASSERT_NE(popup, nullptr);
        // Both values are checked for both kinds: a popping popup must end at full size and a
        // flying one at its target.
        EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1.f);
        EXPECT_FLOAT_EQ(popup->transform().localPosition().y, 0.f);
        EXPECT_EQ(builds["HomeUI"], 1) << "the next action ran";

        SceneManager::ClosePopup();
        // The way out is disturbed midway as well, since closing has its own action to finish.
        Frames(4);
        if (c.killAll) Engine::Tweens::KillAll();
        ASSERT_TRUE(Settle(120));
        Frame();
        EXPECT_EQ(manager->Held(SceneID::UpgradeUI), nullptr);
        EXPECT_FALSE(shield->gameObject()->activeSelf()) << "the shield is hidden when the last popup goes";
        SceneManager::CloseScene(SceneID::HomeUI);
        ASSERT_TRUE(Settle());
        // The scene was closed and its count cleared so that the next round builds it again and
        // can expect exactly 1.
        builds["HomeUI"] = 0;
    }
    // The last round stops the clock, so the normal scale is put back before the test ends.
    Engine::Time::SetTimeScale(1.f);
}

// The drag field of the global UI.
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "game/battle/links/HudLinks.h"
#include "game/battle/runner/TouchField.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace BattleTests {
namespace {

// Feeds pointer input to a TouchField and checks the drag distance it reports for each frame, then
// checks that enabling its object runs the tutorial hint. Moves are fed before a Step, because the
// distance is worked out during the frame. Hint counts the calls that reach it through
// DragTutorialHint.
struct Hint final : Engine::Behaviour, DragTutorialHint {
    int checks = 0;
    void CheckTutorial() override { ++checks; }
};

TEST_F(BattleTest, TheDragFieldReportsHowFarItsPointerMovedEachFrame) {
    TouchField* field = Engine::GameObject::Create("Touch")->AddComponent<TouchField>();
    Engine::Input::FeedPointerDown(0, {100, 200});
    Step();
    Engine::PointerEventData press;
    press.pointerId = 0;
    press.position = {100, 200};
    field->OnPointerDown(press);
    EXPECT_TRUE(field->Pressed);
    Engine::Input::FeedPointerMove(0, {130, 190});
    Step();
    // X is new minus old (130 - 100 = 30), while y is old minus new (200 - 190 = 10), so a falling
    // pointer y counts as positive.
    EXPECT_EQ(field->TouchDist, Engine::Vec2(30, 10));
    Step();
    EXPECT_EQ(field->TouchDist, Engine::Vec2(0, 0)) << "no move this frame";
    Engine::Input::FeedPointerMove(0, {120, 250});
    Step();
    EXPECT_EQ(field->TouchDist, Engine::Vec2(-10, -60));
    field->OnPointerUp(press);
    Engine::Input::FeedPointerMove(0, {0, 0});
    Step();
    EXPECT_FALSE(field->Pressed);
    EXPECT_EQ(field->TouchDist, Engine::Vec2(0, 0));
}

TEST_F(BattleTest, TheDragFieldRunsTheTutorialHintOnItsObjectWhenEnabled) {
    Engine::GameObject* go = Engine::GameObject::Create("Touch");
    // Switched off while the components are added, so the hint is already there when the field is
    // first enabled.
    go->SetActive(false);
    Hint* hint = go->AddComponent<Hint>();
    go->AddComponent<TouchField>();
    go->SetActive(true);
    EXPECT_EQ(hint->checks, 1);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(hint->checks, 2);
}

}  // namespace
}  // namespace BattleTests

/*
 * Drives simulated pointer input through the event system and checks which widget hears it and in
 * what order. Tests put widgets on the fixture's canvas, press, move and release through sim or
 * feed raw pointer input and step a frame, then compare click counters or a string log. Listener
 * writes to a log owned by the test body, so its pointer has to be set before the first input
 * arrives. Later siblings lie on top, which makes the order of creation part of the set-up.
 */
#include <string>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

namespace UiTest {
namespace {

// Writes every pointer event it hears into a shared log.
struct Listener : Behaviour,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    // Borrowed from the test and dereferenced unchecked in Note. Entries carry the object's name,
    // so one log can keep the events of several listeners in order.
    std::vector<std::string>* log = nullptr;
    std::vector<Vec2> dragDeltas;
    // Starts off the screen, so a begin or end that never came can't pass for a real position.
    Vec2 beginPosition{-1, -1}, endPosition{-1, -1};
    void Note(const char* what) { log->push_back(gameObject()->name + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData& d) override {
        Note("begin");
        beginPosition = d.position;
    }
    void OnDrag(PointerEventData& d) override {
        Note("drag");
        dragDeltas.push_back(d.delta);
    }
    void OnEndDrag(PointerEventData& d) override {
        Note("end");
        endPosition = d.position;
    }
};

class EventSystemTest : public UiFixture {};

TEST_F(EventSystemTest, ClickGoesToTheTopMostInteractableButtonOnly) {
    int below = 0, above = 0;
    // The lower button spans x 400 to 600 and the upper one 450 to 650, so x = 520 hits both and x
    // = 420 only the lower.
    Button* lower = Btn("lower", Vec2(500, 500), Vec2(200, 200), &below);
    Button* upper = Btn("upper", Vec2(550, 500), Vec2(200, 200), &above);  // later sibling: on top
    (void)lower;
    sim.Tap(Vec2(520, 500));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    sim.Tap(Vec2(420, 500));  // only the lower one is there
    EXPECT_EQ(below, 1);

    // Not interactable: it still takes the click, and nothing fires.
    upper->interactable = false;
    sim.Tap(Vec2(520, 500));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);

    // Inactive: skipped, the one below gets it.
    upper->gameObject()->SetActive(false);
    sim.Tap(Vec2(520, 500));
    EXPECT_EQ(below, 2);

    // A canvas group that lets rays through skips everything below it.
    upper->gameObject()->SetActive(true);
    // Upper is active and interactable again, so only the group can be what sends the next tap
    // through.
    upper->interactable = true;
    upper->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    sim.Tap(Vec2(520, 500));
    EXPECT_EQ(below, 3);
    EXPECT_EQ(above, 1);
}

TEST_F(EventSystemTest, LaterCanvasSortOrderIsOnTopWhateverTheHierarchy) {
    int back = 0, front = 0;
    Canvas* overlay = CreateCanvas("Overlay", 5);
    overlay->transform().SetAsFirstSibling();  // first in hierarchy, but sorted above
    Btn("front", Vec2(300, 300), Vec2(100, 100), &front, &overlay->transform());
    Btn("back", Vec2(300, 300), Vec2(100, 100), &back);
    sim.Tap(Vec2(300, 300));
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    // Disabling the canvas component is enough to take its button out of hit testing; the button
    // itself is left as it was.
    overlay->SetEnabled(false);
    sim.Tap(Vec2(300, 300));
    EXPECT_EQ(back, 1);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndClickNeedsTheSameObject) {
    std::vector<std::string> log;
    Image* panel = Img("panel", Vec2(540, 960), Vec2(600, 600));
    Listener* l = panel->gameObject()->AddComponent<Listener>();
    l->log = &log;
    // The offset is from the panel's lower-left corner, which puts the icon's centre at (240, 660)
    // on screen.
    Img("icon", Vec2(0, 0), Vec2(100, 100), &panel->transform());  // inside the panel's rect
    GameObject* pass = Widget("label", nullptr, Vec2(540, 960), Vec2(50, 50));
    // The press at (540, 960) further down lands on this label, so the panel hears it only if
    // images that are no raycast target are passed over.
    pass->AddComponent<Image>()->raycastTarget = false;  // on top, but not a target

    const Vec2 iconCentre = RectTransform::Of(*panel->transform().GetChild(0)->gameObject())->ScreenCenter();
    sim.Tap(iconCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"panel:down", "panel:up", "panel:click"}));

    // Pressed on the panel, released outside: up without a click.
    log.clear();
    sim.Press(Vec2(540, 960));
    sim.MoveTo(Vec2(542, 961));  // below the drag threshold
    sim.MoveTo(Vec2(1000, 100));
    sim.Release();
    // The first move, about 2 px, logs nothing; the jump to (1000, 100) gives both begin and drag.
    // On release, up comes before end, and there is no click because the pointer has left the
    // panel.
    EXPECT_EQ(log,
              (std::vector<std::string>{"panel:down", "panel:begin", "panel:drag", "panel:up", "panel:end"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndReportsDeltas) {
    std::vector<std::string> log;
    Image* field = Img("field", Vec2(540, 960), Vec2(1080, 1920));
    Listener* l = field->gameObject()->AddComponent<Listener>();
    l->log = &log;
    // Set here so that the offsets of 6 px and 15 px from the press fall on either side of it,
    // whatever the default is.
    EventSystem::Current().pixelDragThreshold = 10;

    sim.Press(Vec2(100, 100));
    sim.MoveTo(Vec2(106, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"field:down"})) << "6 px is not a drag yet";
    sim.MoveTo(Vec2(115, 100));
    sim.MoveTo(Vec2(115, 140));
    sim.Release();
    // Up and click both come before end. The click survives the drag because one object took both
    // the press and the drag and is still under the pointer; when another object takes the drag,
    // the press is cancelled, as the list test shows.
    EXPECT_EQ(log, (std::vector<std::string>{"field:down", "field:begin", "field:drag", "field:drag",
                                             "field:up", "field:click", "field:end"}));
    // Begin carries the position that crossed the threshold, not that of the press.
    EXPECT_EQ(l->beginPosition, Vec2(115, 100));
    // A delta counts from the previous pointer position: 115 - 106 = 9, not the 15 px since the
    // press. The 6 px moved before the drag began are in no delta.
    EXPECT_EQ(l->dragDeltas, (std::vector<Vec2>{Vec2(9, 0), Vec2(0, 40)}));
    EXPECT_EQ(l->endPosition, Vec2(115, 140));
}

TEST_F(EventSystemTest, DraggingAListCancelsTheButtonPressed) {
    int clicks = 0;
    GameObject* list = Widget("list", nullptr, Vec2(540, 960), Vec2(600, 800));
    list->AddComponent<Image>();
    std::vector<std::string> log;
    list->AddComponent<Listener>()->log = &log;
    Button* item = Btn("item", Vec2(300, 400), Vec2(200, 100), &clicks, &list->transform());
    const Vec2 at = RectTransform::Of(*item->gameObject())->ScreenCenter();

    sim.Press(at);
    EXPECT_TRUE(item->isPressed());
    sim.MoveTo(at + Vec2(0, 50));
    EXPECT_FALSE(item->isPressed()) << "the drag took the press away";
    sim.Release();
    EXPECT_EQ(clicks, 0);
    // The list handles down and up as well, but the button is the nearer handler and took the
    // press, so the list's log starts at begin.
    EXPECT_EQ(log, (std::vector<std::string>{"list:begin", "list:drag", "list:end"}));
    // The cancelled press leaves nothing behind: a fresh tap clicks as usual.
    sim.Tap(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TwoPointersAreRoutedSeparately) {
    int a = 0, b = 0;
    Btn("a", Vec2(200, 200), Vec2(100, 100), &a);
    Btn("b", Vec2(800, 200), Vec2(100, 100), &b);
    // Fed by pointer id straight into Input, both before one frame, so the two presses are handled
    // in the same step.
    Input::FeedPointerDown(0, Vec2(200, 200));
    Input::FeedPointerDown(1, Vec2(800, 200));
    Frame();
    Input::FeedPointerUp(1, Vec2(800, 200));
    Input::FeedPointerUp(0, Vec2(800, 200));  // finger 0 slid onto b: no click anywhere
    Frame();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(EventSystemTest, MasksClipHitsAndPointerOverWidgetKnowsIt) {
    int clicks = 0;
    GameObject* view = Widget("view", nullptr, Vec2(540, 960), Vec2(200, 200));
    view->AddComponent<RectMask2D>();
    // The view spans y 860 to 1060. The row's offset is from the view's lower-left corner (440,
    // 860), so its centre is (540, 1060) and it spans y 1010 to 1110. A tap at 1070 is on the
    // clipped half, one at 1040 on the visible half.
    Btn("row", Vec2(100, 200), Vec2(200, 100), &clicks, &view->transform());  // half above the view
    sim.Tap(Vec2(540, 1070));  // inside the row, outside the view
    EXPECT_EQ(clicks, 0);
    sim.Tap(Vec2(540, 1040));
    EXPECT_EQ(clicks, 1);

    Input::FeedPointerMove(0, Vec2(540, 1040));
    Frame();
    EXPECT_TRUE(EventSystem::Current().IsPointerOverWidget(0));
    Input::FeedPointerMove(0, Vec2(10, 10));
    Frame();
    EXPECT_FALSE(EventSystem::Current().IsPointerOverWidget(0));
    // A pointer id that has had no input is over nothing.
    EXPECT_FALSE(EventSystem::Current().IsPointerOverWidget(4));
}

TEST_F(EventSystemTest, HandlerThatDestroysItsWidgetIsSafe) {
    int clicks = 0, ignored = 0;
    Button* b = Btn("b", Vec2(200, 200), Vec2(100, 100), &ignored);
    GameObject* go = b->gameObject();
    b->onClick.RemoveAllListeners();
    // Replaces the counter that Btn installed. The callback destroys the button while its own
    // click is being sent, so go is captured by value, and b must not be used after the tap.
    b->onClick.AddListener([&clicks, go] {
        ++clicks;
        DestroyImmediate(go);
    });
    sim.Tap(Vec2(200, 200));
    EXPECT_EQ(clicks, 1);
    // Nothing is left at this point, so the second tap must not reach the destroyed button through
    // a stale target.
    sim.Tap(Vec2(200, 200));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace UiTest

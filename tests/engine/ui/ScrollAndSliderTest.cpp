/*
 * Checks scroll views, sliders and event listeners on the fixture's canvas, with most input sent
 * through the simulator. The scroll tests share a 400 px view over 1000 px of content, which
 * leaves 600 px of travel. Content y 0 shows the top and y 600 the bottom, while the normalized
 * position runs the other way, from 1 to 0. The last test copies a button to see which of its
 * listeners go along.
 */
#include "tests/engine/ui/UiFixture.h"

namespace UiTest {
namespace {

class ScrollTest : public UiFixture {
protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vec2> changes;

    // The fixture creates its world and canvas in member initialisers, so both exist by now
    // without a call to a base SetUp.
    void SetUp() override {
        // A 400 x 400 view over a 400 x 1000 column, top edges together.
        GameObject* view = Widget("view", nullptr, Vec2(540, 960), Vec2(400, 400));
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        content = RectTransform::Of(*CreateWidget("content", &view->transform()));
        // Stretched along the view's top edge with the pivot at the top: the width follows the
        // view, the height is 1000, and a positive y moves the content up.
        content->Set(Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0, 0), Vec2(0, 1000));
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        // With clamping and no inertia the content stops where the drag leaves it, so results are
        // exact. Tests of stretching and gliding change these two themselves.
        scroll->inertia = false;
        scroll->onValueChanged.AddListener([this](Vec2 v) { changes.push_back(v); });
        Frame();
    }
};

TEST_F(ScrollTest, NormalizedPositionRunsFromBottomToTop) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(content->anchoredPosition(), Vec2(0, 600));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5f);
    scroll->SetNormalizedPosition(Vec2(0.5f, 0.25f));
    // A quarter of the way up from the bottom: (1 - 0.25) * 600 = 450.
    EXPECT_NEAR(content->anchoredPosition().y, 450, 1e-3f);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes.back().y, 0.25f, 1e-5f);
}

TEST_F(ScrollTest, DraggingMovesTheContentWithinItsEnds) {
    sim.Drag(Vec2(540, 900), Vec2(540, 1100), 4);  // finger up 200: content follows
    // The full 200 px count; the distance needed to pass the drag threshold is not lost.
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.0f / 600, 1e-4f);
    EXPECT_FALSE(changes.empty());

    // 600 px down from y 200 asks for -400 and is held at 0. The drag after it asks for 1000 and
    // is held at 600.
    sim.Drag(Vec2(540, 1100), Vec2(540, 500), 3);  // far down: clamped at the top
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    sim.Drag(Vec2(540, 800), Vec2(1000, 1800), 3);  // far up (and sideways: ignored)
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);
    EXPECT_EQ(content->anchoredPosition().x, 0);
}

TEST_F(ScrollTest, ElasticStretchesPastTheEndAndSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    sim.Press(Vec2(540, 1000));
    sim.MoveTo(Vec2(540, 900));  // pulling the top down by 100
    // Past its end the content follows only part of the pointer's 100 px.
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -100);
    sim.Release();
    // The spring has to work with inertia off, as SetUp left it.
    Frame(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollTest, AFlingGlidesOnAndSlowsDown) {
    scroll->inertia = true;
    sim.Press(Vec2(540, 800));
    for (int i = 1; i <= 4; ++i) sim.MoveTo(Vec2(540, 800 + 30.0f * i));
    sim.Release();
    const float released = content->anchoredPosition().y;
    Frame(2);
    const float a = content->anchoredPosition().y;
    Frame(10);
    const float b = content->anchoredPosition().y;
    EXPECT_GT(a, released);
    EXPECT_GT(b, a);
    // The first glide lasts 2 frames and the second 10. At a steady speed the second would be
    // exactly 5 times as long, so anything less means slowing down.
    EXPECT_LT(b - a, (a - released) * 5) << "slowing down";
    Frame(600);
    EXPECT_LE(content->anchoredPosition().y, 600 + 1e-3f);
    // The velocity has to end at exactly zero, not creep on towards it.
    EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
}

class SliderTest : public UiFixture {};

TEST_F(SliderTest, ValueIsClampedAndFillFollowsIt) {
    GameObject* track = Widget("track", nullptr, Vec2(540, 500), Vec2(400, 40));
    track->AddComponent<Image>();
    Slider* s = track->AddComponent<Slider>();
    GameObject* fill = CreateWidget("fill", &track->transform());
    fill->AddComponent<Image>();
    RectTransform::Of(*fill)->Stretch();
    s->fillRect = RectTransform::Of(*fill);
    s->minValue = 0;
    s->maxValue = 30;
    std::vector<float> heard;
    s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    s->SetValue(12);
    s->SetValue(12);  // no change, no call
    // Clamped to 30 before the listeners hear it. The silent change to 3 that follows still moves
    // both the value and the fill.
    s->SetValue(99);
    s->SetValueWithoutNotify(3);
    EXPECT_EQ(heard, (std::vector<float>{12, 30}));
    EXPECT_FLOAT_EQ(s->value(), 3);
    // 3 of 30 is a tenth, so the fill's right anchor is 0.1 and its width 0.1 * 400 = 40.
    EXPECT_EQ(RectTransform::Of(*fill)->anchorMax(), Vec2(0.1f, 1));
    EXPECT_NEAR(RectTransform::Of(*fill)->ScreenRect().width, 40, 1e-3f);

    s->wholeNumbers = true;
    s->SetValue(7.6f);
    EXPECT_FLOAT_EQ(s->value(), 8);

    // Pressing the track at three quarters sets the value there; not when locked.
    sim.Press(Vec2(340 + 300, 500));
    sim.Release();
    EXPECT_FLOAT_EQ(s->value(), 23);  // 22.5 rounded
    s->interactable = false;
    // Were the slider not locked, this would give 10 / 400 * 30 = 0.75, rounded to 1.
    sim.Tap(Vec2(350, 500));
    EXPECT_FLOAT_EQ(s->value(), 23);
}

class UiEventTest : public UiFixture {};

// Target for a persistent listener. Being a component, it is copied along with its object, so the
// copy has a Counter of its own to call.
struct Counter : Behaviour {
    int hits = 0;
    void Hit() { ++hits; }
};

TEST_F(UiEventTest, PersistentListenersFollowTheCopyAndRuntimeOnesStayBehind) {
    GameObject* tile = CreateWidget("tile");
    tile->AddComponent<Image>();
    Button* button = tile->AddComponent<Button>();
    Counter* counter = tile->AddComponent<Counter>();
    button->onClick.AddPersistentListener(counter, &Counter::Hit);
    int runtime = 0;
    button->onClick.AddListener([&runtime] { ++runtime; });

    GameObject* copy = Instantiate(*tile, &canvas->transform());
    copy->GetComponent<Button>()->Press();
    EXPECT_EQ(copy->GetComponent<Counter>()->hits, 1);
    EXPECT_EQ(counter->hits, 0);
    EXPECT_EQ(runtime, 0);
    // Only the persistent listener came along, now aimed at the copy's own Counter; the lambda
    // stays with the original button.
    EXPECT_EQ(copy->GetComponent<Button>()->onClick.listenerCount(), 1);

    button->Press();
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(runtime, 1);
    // A listener whose target is gone is skipped.
    Destroy(copy->GetComponent<Counter>());
    // Gives the removal a frame to take effect. The press after it has no expectation: the check
    // is that it returns without calling into the removed Counter.
    Frame();
    copy->GetComponent<Button>()->Press();
}

}  // namespace
}  // namespace UiTest

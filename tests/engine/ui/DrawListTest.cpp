/*
 * Checks the list that BuildUiDrawList makes from the live widgets: its order, what it leaves out,
 * and the place, colour, text runs and clipping of each item. The tests build widgets through the
 * fixture, drive pointer presses through sim, and build a new list after each change, because a
 * list shows the state at the time it was built. Items are looked up by the name of their game
 * object.
 */
#include "engine/camera/Screen.h"
#include "tests/engine/ui/UiFixture.h"

namespace UiTest {
namespace {

class DrawListTest : public UiFixture {
protected:
    static std::vector<std::string> Names(const std::vector<UiDrawItem>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i.graphic->gameObject()->name);
        return out;
    }
    // Returns the first match, or null if the name is not drawn. The pointer leads into the given
    // vector, so with a list built inside the call it may be used only within the same statement.
    static const UiDrawItem* Item(const std::vector<UiDrawItem>& items, const std::string& name) {
        for (const auto& i : items)
            if (i.graphic->gameObject()->name == name) return &i;
        return nullptr;
    }
};

TEST_F(DrawListTest, WidgetsComeBackToFrontWithTheirScreenRectangles) {
    Image* panel = Img("panel", Vec2(540, 960), Vec2(400, 400));
    Img("icon", Vec2(200, 200), Vec2(50, 50), &panel->transform());
    Img("later", Vec2(100, 100), Vec2(10, 10));
    Canvas* back = CreateCanvas("Back", -1);
    Img("background", Vec2(540, 960), Vec2(1080, 1920), &back->transform());
    Image* hidden = Img("hidden", Vec2(1, 1), Vec2(1, 1));
    hidden->gameObject()->SetActive(false);
    Img("off", Vec2(1, 1), Vec2(1, 1))->SetEnabled(false);
    Img("clear", Vec2(1, 1), Vec2(1, 1))->color.a = 0;

    const auto items = BuildUiDrawList();
    // The back canvas comes first for its order of -1 although it was made last, and a child
    // follows its parent before the next sibling. The inactive, disabled and fully transparent
    // images are absent.
    EXPECT_EQ(Names(items), (std::vector<std::string>{"background", "panel", "icon", "later"}));
    const UiDrawItem* icon = Item(items, "icon");
    ASSERT_TRUE(icon && icon->image);
    // The panel's lower-left corner is (340, 760), so the icon's centre is (540, 960) and its
    // corner lies 25 further down and left.
    EXPECT_EQ(icon->screenRect, (Rect{515, 935, 50, 50}));
    EXPECT_EQ(icon->corners[0], Vec2(515, 935));
    EXPECT_EQ(icon->corners[2], Vec2(565, 985));
    EXPECT_EQ(icon->sortingOrder, 0);
    EXPECT_EQ(Item(items, "background")->sortingOrder, -1);
}

TEST_F(DrawListTest, APressedControlSinksWithWhatIsOnItButIsHitWhereItStands) {
    int clicks = 0;
    Button* b = Btn("b", Vec2(300, 300), Vec2(100, 100), &clicks);
    b->pressDepth = 8;
    Img("caption", Vec2(0, 0), Vec2(20, 20), &b->transform());
    Image* face = b->GetComponent<Image>();
    // Copies the corner out, since the list it comes from is gone at the end of this statement.
    const Vec2 standing = Item(BuildUiDrawList(), "caption")->corners[0];
    EXPECT_EQ(face->controlState(), Graphic::ControlState::Normal);

    sim.Press(Vec2(300, 300));
    const auto items = BuildUiDrawList();
    EXPECT_EQ(Item(items, "caption")->corners[0], standing - Vec2(0, 8));
    // The button's lower edge stands at 300 - 50 = 250 and sinks by the press depth.
    EXPECT_EQ(Item(items, "b")->corners[0].y, 250 - 8);
    EXPECT_EQ(face->controlState(), Graphic::ControlState::Pressed);
    EXPECT_FLOAT_EQ(face->sink(), 8);
    sim.Release();
    EXPECT_EQ(clicks, 1);  // released over where it stands
    EXPECT_EQ(Item(BuildUiDrawList(), "caption")->corners[0], standing);
    EXPECT_FLOAT_EQ(face->sink(), 0);
}

TEST_F(DrawListTest, ColoursIncludeButtonStateAndCanvasGroupAlpha) {
    int clicks = 0;
    Button* b = Btn("b", Vec2(300, 300), Vec2(100, 100), &clicks);
    b->colors.pressedColor = Color{0.5f, 0.5f, 0.5f, 1};
    b->colors.disabledColor = Color{1, 1, 1, 0.5f};
    Image* img = b->GetComponent<Image>();
    img->color = Color{1, 0, 0, 1};
    EXPECT_EQ(Item(BuildUiDrawList(), "b")->color, (Color{1, 0, 0, 1}));

    sim.Press(Vec2(300, 300));
    // The state colour multiplies the image's own, so red 1 becomes 0.5 and the zero channels stay
    // zero.
    EXPECT_EQ(Item(BuildUiDrawList(), "b")->color, (Color{0.5f, 0, 0, 1}));
    sim.Release();
    b->interactable = false;
    EXPECT_EQ(Item(BuildUiDrawList(), "b")->color, (Color{1, 0, 0, 0.5f}));

    // Switched back on so that the disabled state at the end can come only from the group.
    b->interactable = true;
    GameObject* group = Widget("group", nullptr, Vec2(700, 700), Vec2(300, 300));
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Text* label = Widget("label", &group->transform(), Vec2(100, 100), Vec2(200, 50))->AddComponent<Text>();
    label->text = "Atk<color=green>+3</color>";
    label->color = Color{1, 1, 1, 0.8f};
    const auto items = BuildUiDrawList();
    const UiDrawItem* t = Item(items, "label");
    ASSERT_TRUE(t && t->text);
    // The label's alpha of 0.8 times the group's 0.5.
    EXPECT_FLOAT_EQ(t->color.a, 0.4f);
    ASSERT_EQ(t->runs.size(), 2u);
    EXPECT_EQ(t->runs[0].text, "Atk");
    // The colour tag replaces the run's colour but not its transparency, which still comes from
    // the label and the group.
    EXPECT_FLOAT_EQ(t->runs[1].color.a, 0.4f);
    EXPECT_FLOAT_EQ(t->runs[1].color.g, 128 / 255.0f);

    // A group that is not interactable disables the button below it, and shows it.
    group->GetComponent<CanvasGroup>()->interactable = false;
    b->transform().SetParent(&group->transform());
    EXPECT_FALSE(b->IsInteractable());
    EXPECT_EQ(b->currentState(), Selectable::State::Disabled);
}

TEST_F(DrawListTest, MasksClipAndScaleIsReported) {
    Screen::SetResolution(540, 960);  // scale 0.5
    Frame();
    GameObject* view = Widget("view", nullptr, Vec2(540, 960), Vec2(200, 200));
    view->AddComponent<RectMask2D>();
    // The row reaches from 910 to 1110 in canvas units while the mask ends at 1060, so its top 50
    // units stick out and it must be clipped rather than dropped.
    Text* row = Widget("row", &view->transform(), Vec2(100, 150), Vec2(200, 200))->AddComponent<Text>();
    row->text = "x";
    Img("gone", Vec2(100, 900), Vec2(10, 10), &view->transform());  // wholly outside the mask
    const auto items = BuildUiDrawList();
    const UiDrawItem* r = Item(items, "row");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->clipped);
    // The mask's rectangle in screen pixels: centre (270, 480) and half of the 200 x 200 size.
    EXPECT_EQ(r->clipRect, (Rect{220, 430, 100, 100}));
    EXPECT_FLOAT_EQ(r->pixelScale, 0.5f);
    EXPECT_EQ(r->runs.size(), 1u);
    EXPECT_EQ(Item(items, "gone"), nullptr);
}

}  // namespace
}  // namespace UiTest

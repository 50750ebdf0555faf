/*
 * Checks where layout groups put their children, mostly as exact screen positions. Tests build a
 * container with numbered children, set the group's fields, then call Rebuild, or step a frame and
 * let the regular pass do it, and read the rectangles back. Screen y grows upwards, so rows run
 * from the container's top edge at 900 towards smaller values.
 */
#include "tests/engine/ui/UiFixture.h"

namespace UiTest {
namespace {

class LayoutTest : public UiFixture {
protected:
    // A 400 x 300 container whose upper-left corner is at screen (100, 900).
    GameObject* Container() { return Widget("content", nullptr, Vec2(300, 750), Vec2(400, 300)); }
    // Children are made in sibling order, which is the order the groups place them in. They all
    // start at (0, 0) and rely on the group to move them; size matters only where the group
    // doesn't set it.
    std::vector<RectTransform*> Children(GameObject* parent, int n, Vec2 size = Vec2(10, 10)) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(
                RectTransform::Of(*Widget("c" + std::to_string(i), &parent->transform(), Vec2(0, 0), size)));
        return out;
    }
    // A Rect's x and y are its lower-left corner, so the height is added to reach the top.
    static Vec2 UpperLeft(const RectTransform* rt) {
        const Rect r = rt->ScreenRect();
        return Vec2(r.x, r.y + r.height);
    }
};

TEST_F(LayoutTest, GridPlacesActiveChildrenRowByRow) {
    GameObject* content = Container();
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = Vec2(100, 50);
    grid->spacing = Vec2(10, 5);
    // The first value pads the left and the third the top, so the first cell's corner is (100 +
    // 20, 900 - 30) = (120, 870).
    grid->padding = RectOffset{20, 0, 30, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto kids = Children(content, 5);
    kids[1]->gameObject()->SetActive(false);  // skipped: the others close up
    grid->Rebuild();

    // Columns are 100 + 10 = 110 apart and rows 50 + 5 = 55, so the fourth active child wraps to y
    // 870 - 55 = 815.
    const Vec2 expected[] = {{120, 870}, {230, 870}, {340, 870}, {120, 815}};
    const int order[] = {0, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(UpperLeft(kids[static_cast<size_t>(order[i])]), expected[i]) << "child " << order[i];
        EXPECT_EQ(kids[static_cast<size_t>(order[i])]->rect().size(), Vec2(100, 50));
    }
    // Three columns take 3 * 100 + 2 * 10 = 320 and two rows 2 * 50 + 5 = 105, with the padding
    // added to each.
    EXPECT_EQ(grid->PreferredSize(), Vec2(20 + 320, 30 + 105));

    // Flexible: as many columns as fit (400 wide: 3 of 110), started from the upper-right.
    grid->constraint = GridLayoutGroup::Constraint::Flexible;
    grid->padding = RectOffset{};
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    Frame();  // the widget pass lays it out without being asked
    // The block of 320 still sits at the container's left edge, from x 100 to 420, so its
    // rightmost column starts at 320. Child 4 is the fourth active one and opens the second row.
    EXPECT_EQ(UpperLeft(kids[0]), Vec2(320, 900));
    EXPECT_EQ(UpperLeft(kids[4]), Vec2(320, 845));
}

TEST_F(LayoutTest, GridBlockIsAlignedAndFitterGrowsTheContent) {
    GameObject* content = Container();
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = Vec2(100, 80);
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = TextAnchor::UpperCenter;
    auto kids = Children(content, 5);
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    grid->Rebuild();
    EXPECT_EQ(RectTransform::Of(*content)->rect().size(), Vec2(400, 240));  // three rows; width untouched
    // The height goes from 300 to 240 around the centre at y 750, which brings the top edge from
    // 900 down to 870.
    EXPECT_EQ(UpperLeft(kids[0]), Vec2(200, 870));  // two columns of 100 centred in 400
    // Alone in the third row, 870 - 2 * 80 = 710, it keeps to the first column and is not centred
    // by itself.
    EXPECT_EQ(UpperLeft(kids[4]), Vec2(200, 710));
}

TEST_F(LayoutTest, HorizontalAndVerticalGroupsPackAndExpand) {
    GameObject* row = Container();
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->padding = RectOffset{5, 5, 0, 0};
    h->childAlignment = TextAnchor::MiddleLeft;
    auto kids = Children(row, 3, Vec2(50, 20));
    kids[2]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    kids.pop_back();
    h->Rebuild();
    // The children are 20 high and centred on y 750, so their top is 760. The second starts at 105
    // + 50 + 10 = 165.
    EXPECT_EQ(UpperLeft(kids[0]), Vec2(105, 760));
    EXPECT_EQ(UpperLeft(kids[1]), Vec2(165, 760));

    // Controlled and expanded: the two children share the row and fill its height.
    h->childControlWidth = h->childControlHeight = true;
    h->childForceExpandWidth = h->childForceExpandHeight = true;
    h->Rebuild();
    // 390 is the row's 400 less 5 of padding on either side.
    EXPECT_EQ(kids[0]->rect().size(), Vec2((390 - 10) / 2, 300));
    EXPECT_EQ(UpperLeft(kids[1]), Vec2(105 + 190 + 10, 900));

    GameObject* column = Widget("column", nullptr, Vec2(800, 500), Vec2(200, 400));
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    v->spacing = 4;
    v->childAlignment = TextAnchor::LowerRight;
    auto cells = Children(column, 2, Vec2(60, 30));
    cells[0]->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 50;
    v->childControlHeight = true;
    v->Rebuild();
    // Bottom-aligned: the second cell rests on the bottom edge (y 300), the first sits above it.
    EXPECT_EQ(cells[1]->ScreenRect(), (Rect{840, 300, 60, 30}));
    // The column spans x 700 to 900, so a child 60 wide starts at 840. This one starts at 300 + 30
    // + 4 = 334 and takes its preferred height of 50, while the other, without a LayoutElement,
    // keeps its 30.
    EXPECT_EQ(cells[0]->ScreenRect(), (Rect{840, 334, 60, 50}));
    EXPECT_EQ(v->PreferredSize(), Vec2(60, 84));
}

}  // namespace
}  // namespace UiTest

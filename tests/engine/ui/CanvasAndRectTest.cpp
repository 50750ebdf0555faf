/*
 * Checks how canvas scale, anchors and transforms turn into rectangles, both local and in screen
 * pixels. The scale cases each build their own world and canvas, while the others use the canvas
 * of the fixture and place widgets by their centre, measured from the parent's lower-left corner.
 * Local rectangles are in canvas units around the pivot; screen rectangles also include the canvas
 * scale and the transform. y grows upwards throughout.
 */
#include <cmath>

#include "engine/camera/Screen.h"
#include "tests/engine/ui/UiFixture.h"

namespace UiTest {
namespace {

// Allows for rounding of up to 0.001 on each side; the label tells which of several checks in a
// test failed.
void ExpectRect(Rect r, float x, float y, float w, float h, const char* what) {
    EXPECT_NEAR(r.x, x, 1e-3f) << what;
    EXPECT_NEAR(r.y, y, 1e-3f) << what;
    EXPECT_NEAR(r.width, w, 1e-3f) << what;
    EXPECT_NEAR(r.height, h, 1e-3f) << what;
}

class CanvasRectTest : public UiFixture {};

TEST(CanvasScale, MatchesWidthHeightOrABlend) {
    struct Case {
        int w, h;
        float match;
        float expected;
    };
    // The scale is measured against 1080 x 1920, by width at match 0 and by height at match 1.
    // Between them the logarithms are blended, so ratios of 2 and 1 give the square root of 2
    // rather than 1.5.
    const Case cases[] = {
        {1080, 1920, 0, 1},
        {540, 960, 0, 0.5f},
        {720, 1920, 0, 720.0f / 1080},
        {720, 1920, 1, 1},
        {2160, 1920, 0.5f, std::sqrt(2.0f)},  // 2^(lerp(1, 0, 0.5))
        {1080, 3840, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        WorldScope scope;
        Screen::SetResolution(c.w, c.h);
        Canvas* canvas = CreateCanvas("c");
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
        // In this mode neither the resolution nor the match value has a say.
        canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
        canvas->constantScaleFactor = 3;
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3);
    }
}

TEST_F(CanvasRectTest, CanvasCoversTheScreenInCanvasUnits) {
    Screen::SetResolution(540, 1200);  // half the reference width: scale 0.5
    Frame();
    const RectTransform* rt = RectTransform::Of(*canvas->gameObject());
    ExpectRect(rt->rect(), -540, -1200, 1080, 2400, "canvas units");
    ExpectRect(rt->ScreenRect(), 0, 0, 540, 1200, "screen pixels");

    // 100 canvas units from the lower-left corner is 50 pixels on this screen.
    GameObject* w = Widget("w", nullptr, Vec2(100, 100), Vec2(40, 20));
    // The centre (100, 100) lands on pixel (50, 50) and the 40 x 20 size halves to 20 x 10, so the
    // lower-left corner is (40, 45).
    ExpectRect(RectTransform::Of(*w)->ScreenRect(), 40, 45, 20, 10, "child");
    EXPECT_EQ(RectTransform::Of(*w)->ScreenCenter(), Vec2(50, 50));
}

TEST_F(CanvasRectTest, StretchedChildFollowsItsParentsSize) {
    GameObject* panel = Widget("panel", nullptr, Vec2(540, 960), Vec2(400, 300));
    GameObject* child = CreateWidget("child", &panel->transform());
    RectTransform* c = RectTransform::Of(*child);
    c->Stretch(Vec2(10, 20), Vec2(30, 40));  // insets left/bottom, right/top
    // The insets take 10 + 30 off the width of 400 and 20 + 40 off the height of 300. On screen
    // the panel's corner is (340, 810), which puts the child at (350, 830).
    ExpectRect(c->rect(), -180, -120, 360, 240, "stretched with insets");
    ExpectRect(c->ScreenRect(), 350, 830, 360, 240, "on screen");
    EXPECT_EQ(c->offsetMin(), Vec2(10, 20));
    // Measured from the parent's top-right corner, so insets from the right and top come back
    // negative.
    EXPECT_EQ(c->offsetMax(), Vec2(-30, -40));

    // A corner-anchored badge keeps its offset from the top-right corner when the panel grows.
    GameObject* badge = CreateWidget("badge", &panel->transform());
    RectTransform* b = RectTransform::Of(*badge);
    b->Set(Vec2(1, 1), Vec2(1, 1), Vec2(1, 1), Vec2(-5, -5), Vec2(20, 20));
    ExpectRect(b->ScreenRect(), 715, 1085, 20, 20, "badge before");
    RectTransform::Of(*panel)->SetSizeDelta(Vec2(600, 300));
    // Growing by 200 around its centre moves the panel's right edge from 740 to 840, and the badge
    // goes with it: 840 - 5 - 20 = 815.
    ExpectRect(b->ScreenRect(), 815, 1085, 20, 20, "badge after");
    EXPECT_EQ(b->anchoredPosition(), Vec2(-5, -5));
    ExpectRect(c->ScreenRect(), 250, 830, 560, 240, "stretched after");
}

TEST_F(CanvasRectTest, TransformMovesAndClonesKeepTheRectInStep) {
    GameObject* panel = Widget("panel", nullptr, Vec2(540, 960), Vec2(400, 300));
    GameObject* item = CreateWidget("item", &panel->transform());
    RectTransform* rt = RectTransform::Of(*item);
    rt->Set(Vec2(0, 1), Vec2(0, 1), Vec2(0, 1), Vec2(10, -10), Vec2(50, 50));
    // Placed by world position (a widget following a unit): the anchored position follows.
    item->transform().SetPosition(Vec3(400, 1000, 0));
    // The item hangs from the panel's top-left corner, which is at (340, 1110).
    EXPECT_EQ(rt->anchoredPosition(), Vec2(400 - 340, 1000 - 1110));
    // A frame must not put the item back where its old anchored position had it.
    Frame();
    EXPECT_EQ(item->transform().position(), Vec3(400, 1000, 0));

    // A copy under a bigger parent keeps its anchored position, so it sits at that parent's corner.
    GameObject* other = Widget("other", nullptr, Vec2(540, 500), Vec2(800, 200));
    GameObject* copy = Instantiate(*item, &other->transform());
    RectTransform* crt = RectTransform::Of(*copy);
    EXPECT_EQ(crt->anchoredPosition(), rt->anchoredPosition());
    // The new parent's top-left corner is (140, 600); the offset (60, -110) and the height of 50
    // below the pivot give (200, 440).
    ExpectRect(crt->ScreenRect(), 140 + 60, 600 - 110 - 50, 50, 50, "copy at the new parent's corner");

    // Scale and rotation come from the Transform.
    item->transform().SetLocalScale(Vec3(2, 2, 1));
    EXPECT_NEAR(rt->ScreenRect().width, 100, 1e-3f);
}

TEST_F(CanvasRectTest, NativeSizeComesFromTheSpriteTable) {
    Sprites::Register("icon_coin", Vec2(64, 48));
    Image* img = Img("coin", Vec2(100, 100), Vec2(10, 10));
    img->sprite = "icon_coin";
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->rect().size(), Vec2(64, 48));
    LogCapture log;
    img->sprite = "missing";
    img->SetNativeSize();
    // Still the size set from the first sprite, since an unknown name leaves the rectangle alone.
    EXPECT_EQ(img->rectTransform()->rect().size(), Vec2(64, 48));
    EXPECT_FALSE(log.Contains("missing")) << "a picture without a size keeps its rectangle quietly";
    // The sprite table is reached through static calls and not through the fixture, so the test
    // removes its own entry.
    Sprites::Clear();
}

}  // namespace
}  // namespace UiTest

/*
 * Checks the polygons that cut a partly filled image out of a unit square, and the tweens that
 * animate the fill. Area turns a polygon into a number that can be compared with the fill amount,
 * while the corner checks pin down where a sweep starts and which way it turns. The tween test
 * steps frames, then ends tweens by killing them through the object and by destroying the image.
 */
#include <cmath>

#include "engine/tween/Tweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace UiTest {
namespace {

// Shoelace formula: adds up the cross products of neighbouring corners, with the modulo closing
// the loop, and halves the absolute value, so either winding gives the same area. The corners must
// be in outline order. An empty polygon gives 0.
float Area(const std::vector<Vec2>& fan) {
    float a = 0;
    for (size_t i = 0; i < fan.size(); ++i) {
        const Vec2 p = fan[i], q = fan[(i + 1) % fan.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) * 0.5f;
}

TEST(ImageFill, PolygonsCoverTheFilledShare) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        // Share of the unit square, equal to the amount except where that is clamped, as 1.7 is to
        // 1.
        float area;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, true, 0.25f},  {FillMethod::Vertical, 1, 0.7f, true, 0.7f},
        {FillMethod::Radial360, 0, 0.125f, true, 0.125f}, {FillMethod::Radial360, 2, 0.5f, false, 0.5f},
        {FillMethod::Radial360, 1, 0.75f, true, 0.75f},   {FillMethod::Radial360, 3, 1, true, 1},
        {FillMethod::Radial180, 0, 0.5f, true, 0.5f},     {FillMethod::Radial180, 1, 1, false, 1},
        {FillMethod::Radial90, 0, 0.5f, true, 0.5f},      {FillMethod::Radial90, 2, 1, false, 1},
        {FillMethod::Radial360, 0, 1.7f, true, 1},  // clamped
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Area(FillPolygon(c.method, c.origin, c.amount, c.clockwise)), c.area, 1e-4f)
            << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
    EXPECT_TRUE(FillPolygon(FillMethod::Radial360, 0, 0, true).empty());
    EXPECT_TRUE(FillPolygon(FillMethod::Horizontal, 0, -1, true).empty());
}

TEST(ImageFill, SweepsStartAtTheOriginAndTurnTheRightWay) {
    // A quarter from the bottom, clockwise: the lower-left quadrant.
    const auto cw = FillPolygon(FillMethod::Radial360, 0, 0.25f, true);
    // The fan goes from the centre to the bottom middle, the corner (0, 0) and the left middle.
    // The size is asserted because the checks below index into it.
    ASSERT_EQ(cw.size(), 4u);
    EXPECT_EQ(cw[0], Vec2(0.5f, 0.5f));
    EXPECT_NEAR(cw[1].x, 0.5f, 1e-5f);
    EXPECT_NEAR(cw[1].y, 0, 1e-5f);
    EXPECT_NEAR(cw[2].x, 0, 1e-5f);
    EXPECT_NEAR(cw[2].y, 0, 1e-5f);
    EXPECT_NEAR(cw[3].x, 0, 1e-5f);
    EXPECT_NEAR(cw[3].y, 0.5f, 1e-5f);
    // Counter-clockwise it is the lower-right one.
    const auto ccw = FillPolygon(FillMethod::Radial360, 0, 0.25f, false);
    EXPECT_NEAR(ccw[2].x, 1, 1e-5f);
    EXPECT_NEAR(ccw.back().x, 1, 1e-5f);
    EXPECT_NEAR(ccw.back().y, 0.5f, 1e-5f);
    // From the right edge the horizontal fill starts at x = 1.
    const auto right = FillPolygon(FillMethod::Horizontal, 1, 0.25f, true);
    // A quarter from the right leaves the strip from x 0.75 to 1; point 0 is its lower-left corner
    // and point 2 its upper-right.
    EXPECT_EQ(right[0], Vec2(0.75f, 0));
    EXPECT_EQ(right[2], Vec2(1, 1));
}

class FillTweenTest : public UiFixture {};

TEST_F(FillTweenTest, FillAmountTweenMovesTheFillAndStopsWithTheImage) {
    Image* bar = Img("bar", Vec2(100, 100), Vec2(200, 20));
    bar->type = Image::Type::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0;
    Tweens::DOFillAmount(*bar, 1, 0.5f).SetEase(Ease::Linear);
    Frame(15);
    // Half of the 0.5 s has passed at about 60 frames a second. One frame moves the fill by 1/30,
    // which the tolerance covers.
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.04f);
    EXPECT_NEAR(Area(bar->VisiblePolygon()), bar->fillAmount, 1e-5f);
    Frame(20);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);

    Tween fade = Tweens::DOFade(*bar, 0, 1);
    Tween fill = Tweens::DOFillAmount(*bar, 0, 1);
    // The count is fade and fill; the first fill tween has already finished and is not in it.
    EXPECT_EQ(Tweens::Kill(bar->gameObject()), 2) << "widget tweens are linked to the object";
    EXPECT_FALSE(fade.IsActive());
    Tween again = Tweens::DOFillAmount(*bar, 0, 1);
    // Destroys the component and not its object, so the tween has to notice that the image itself
    // is gone.
    Destroy(bar);
    Frame(3);
    EXPECT_FALSE(again.IsActive());
    EXPECT_FALSE(fill.IsActive());
}

}  // namespace
}  // namespace UiTest

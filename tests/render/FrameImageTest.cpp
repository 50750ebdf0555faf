/*
 * Checks the colour statistics of an image and its way through a PNG file and back, on small
 * pictures built in memory. Solid fills a picture and Paint overwrites rectangles in it, so the
 * expected counts and shares follow from the areas.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "render/FrameImage.h"

using Render::Analyse;
using Render::FrameImage;

namespace {

FrameImage Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    FrameImage img{w, h, {}};
    for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {r, g, b, 255});
    return img;
}

// x1 and y1 are exclusive, and nothing is clipped, so the rectangle must lie inside the image.
// Alpha keeps its old value.
void Paint(FrameImage& img, int x0, int y0, int x1, int y1, uint8_t r, uint8_t g, uint8_t b) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            uint8_t* p = &img.rgba[static_cast<size_t>((y * img.width + x) * 4)];
            p[0] = r;
            p[1] = g;
            p[2] = b;
        }
}

TEST(FrameImageTest, AClearedScreenIsOneColour) {
    const auto s = Analyse(Solid(40, 30, 100, 150, 200));
    EXPECT_EQ(s.distinctColors, 1);
    EXPECT_FLOAT_EQ(s.dominantShare, 1);
    EXPECT_EQ(s.colorsAbovePercent, 1);
}

TEST(FrameImageTest, CountsColoursAndTheLargestShare) {
    FrameImage img = Solid(100, 100, 0, 0, 0);
    Paint(img, 0, 0, 50, 100, 255, 0, 0);   // half red
    Paint(img, 50, 0, 75, 100, 0, 255, 0);  // a quarter green
    Paint(img, 99, 99, 100, 100, 1, 1, 1);  // one pixel, merged with black by the low-bit drop
    // Of 10000 pixels, 5000 are red, 2500 green and 2499 black, plus the one merged into black.
    // That leaves three colours, each far above one percent.
    const auto s = Analyse(img);
    EXPECT_EQ(s.distinctColors, 3);
    EXPECT_FLOAT_EQ(s.dominantShare, 0.5f);
    EXPECT_EQ(s.colorsAbovePercent, 3);
}

TEST(FrameImageTest, PngRoundTrip) {
    FrameImage img = Solid(8, 4, 10, 20, 30);
    Paint(img, 0, 0, 4, 2, 200, 100, 50);  // top-left block: rows are stored top first
    const auto path = std::filesystem::temp_directory_path() / "vexlore_frame_test.png";
    ASSERT_TRUE(img.WritePng(path.string()));
    const FrameImage back = FrameImage::ReadPng(path.string());
    // The picture is already in memory, so the file can go before the checks and does not stay
    // behind when one fails.
    std::filesystem::remove(path);
    EXPECT_EQ(back.width, 8);
    EXPECT_EQ(back.height, 4);
    EXPECT_EQ(back.rgba, img.rgba);
    EXPECT_FALSE(FrameImage{}.WritePng(path.string()));
    EXPECT_EQ(FrameImage::ReadPng("/nonexistent.png").width, 0);
}

}  // namespace

#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Render {

// An RGBA picture, rows top first.
struct FrameImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    bool WritePng(const std::string& path) const;
    static FrameImage ReadPng(const std::string& path);  // empty when it cannot be read
};

// What a smoke test asks of a frame: is it a real picture, not a cleared screen.
struct FrameStats {
    int distinctColors = 0;      // after dropping the low 2 bits of each channel
    float dominantShare = 0;     // share of pixels in the most common colour
    int colorsAbovePercent = 0;  // colours covering at least 1% of the picture
};
FrameStats Analyse(const FrameImage& image);

}  // namespace Render

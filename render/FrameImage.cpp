/*
 * Saves and loads RGBA pictures as PNG through stb, and measures how varied a picture's colours
 * are. Failures come back as values: false from writing, an empty image from reading, default
 * statistics from Analyse.
 */
#include "render/FrameImage.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <unordered_map>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace Render {

bool FrameImage::WritePng(const std::string& path) const {
    // The cast widens the product to size_t before multiplying, so a large picture does not
    // overflow int.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

FrameImage FrameImage::ReadPng(const std::string& path) {
    FrameImage img;
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb expand the picture to RGBA whatever the file holds, so n, the file's
    // own channel count, goes unused.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) return img;
    img.width = w;
    img.height = h;
    img.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return img;
}

FrameStats Analyse(const FrameImage& image) {
    FrameStats s;
    const size_t n = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    if (n == 0 || image.rgba.size() < n * 4) return s;
    std::unordered_map<uint32_t, size_t> counts;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = &image.rgba[i * 4];
        // Six bits per channel pack into an 18-bit key; alpha is left out.
        const uint32_t key = (static_cast<uint32_t>(p[0] >> 2) << 12) |
                             (static_cast<uint32_t>(p[1] >> 2) << 6) | static_cast<uint32_t>(p[2] >> 2);
        ++counts[key];
    }
    size_t top = 0;
    for (const auto& [k, c] : counts) {
        top = std::max(top, c);
        // Integer form of c / n >= 1%: with n = 250, a colour needs 3 pixels, since 2 * 100 falls
        // short.
        if (c * 100 >= n) ++s.colorsAbovePercent;
    }
    s.distinctColors = static_cast<int>(counts.size());
    s.dominantShare = static_cast<float>(top) / static_cast<float>(n);
    return s;
}

}  // namespace Render

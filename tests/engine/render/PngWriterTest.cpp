// Our PNG encoder, read back by SDL_image's decoder: every pixel, alpha included, survives for
// one strip and for pictures cut into several strips compressed apart.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "engine/render/ImageIO.h"
#include "engine/render/PngWriter.h"

using namespace engine;

namespace {

Image Noisy(int w, int h, unsigned seed) {
    Image img(w, h);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Flat bands with noise in them, so both runs and wrapping differences occur.
            const auto v = static_cast<uint8_t>((x / 5) * 40 + (y % 7 == 0 ? rng() % 256 : 0));
            img.Set(x, y, {v, static_cast<uint8_t>(rng() % 256), static_cast<uint8_t>(255 - v),
                           static_cast<uint8_t>(y * 3 + x)});
        }
    return img;
}

TEST(PngWriter, RoundTripsThroughTheDecoder) {
    const std::string path = testing::TempDir() + "pofo-png-" + std::to_string(::getpid()) + ".png";
    struct Case {
        int w, h, level;
    } cases[] = {{1, 1, 1}, {3, 2, 1}, {17, 300, 1}, {33, 1030, 1}, {64, 2049, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " level " + std::to_string(c.level));
        const Image img = Noisy(c.w, c.h, static_cast<unsigned>(c.w * 31 + c.h));
        const std::string png = EncodePng(img, c.level);
        ASSERT_FALSE(png.empty());
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(png.data(), 1, png.size(), f);
        std::fclose(f);
        std::optional<Image> back = LoadPng(path);
        ASSERT_TRUE(back);
        EXPECT_TRUE(*back == img);
    }
    std::remove(path.c_str());
}

}  // namespace

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "engine/render/ImageIO.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

constexpr Color8 kBlue{0, 0, 255, 255};
constexpr Color8 kRed8{255, 0, 0, 255};

Image Checker() {
    Image img(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            img.Set(x, y, (x + y) % 2 ? Color8{255, 255, 0, 255} : Color8{0, 128, 255, 255});
        }
    }
    return img;
}

Quad Solid(RectF r, Color c, int order = 0) {
    Quad q;
    q.position = {r.x, r.y};
    q.pivot = {0.f, 0.f};
    q.size = {r.w, r.h};
    q.tint = c;
    q.order = order;
    return q;
}

class OffscreenRender : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = SdlRenderer::OpenOffscreen({64, 48}, {64.f, 48.f});
        ASSERT_NE(renderer, nullptr);
    }
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(OffscreenRender, PixelsReadBackAsDrawn) {
    TextureHandle checker = renderer->CreateTexture(Checker());
    renderer->BeginFrame(Color::FromBytes(kBlue));
    Quad tex;
    tex.texture = checker;
    tex.position = {4.f, 4.f};
    tex.pivot = {0.f, 0.f};
    tex.size = {8.f, 8.f};
    renderer->Draw(tex);
    // Submitted first but ordered above: the red covers the green.
    renderer->Draw(Solid({20.f, 4.f, 10.f, 10.f}, Color::FromBytes(kRed8), 1));
    renderer->Draw(Solid({20.f, 4.f, 10.f, 10.f}, Color{0.f, 1.f, 0.f, 1.f}, 0));
    renderer->Draw(Solid({34.f, 4.f, 10.f, 10.f}, Color{1.f, 1.f, 1.f, 0.5f}));  // half white over blue
    Quad tinted = tex;
    tinted.position = {4.f, 20.f};
    tinted.tint = Color{1.f, 0.f, 1.f, 1.f};
    renderer->Draw(tinted);
    Quad clipped = Solid({20.f, 20.f, 20.f, 20.f}, Color::FromBytes(kRed8));
    clipped.clip = RectF{20.f, 20.f, 5.f, 5.f};
    renderer->Draw(clipped);
    renderer->EndFrame();

    std::optional<Image> shot = renderer->ReadPixels();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 64);
    Image checkerImg = Checker();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) ASSERT_EQ(shot->At(4 + x, 4 + y), checkerImg.At(x, y)) << x << "," << y;
    }
    EXPECT_EQ(shot->At(0, 0), kBlue);
    EXPECT_EQ(shot->At(25, 9), kRed8);
    Color8 half = shot->At(39, 9);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.b, 255, 1);
    EXPECT_EQ(shot->At(4, 20), (Color8{0, 0, 255, 255}));  // (0,128,255) tinted magenta
    EXPECT_EQ(shot->At(5, 20), (Color8{255, 0, 0, 255}));  // (255,255,0) tinted magenta
    EXPECT_EQ(shot->At(22, 22), kRed8);
    EXPECT_EQ(shot->At(30, 30), kBlue);  // clipped away

    std::string path = (std::filesystem::temp_directory_path() / ("pofo_render_roundtrip-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(SavePng(*shot, path));
    std::optional<Image> loaded = LoadPng(path);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(*loaded == *shot);
    std::filesystem::remove(path);
}

// An opaque picture over the whole canvas hides what is under it, which is not drawn; a
// picture with see-through texels, one faded, or one falling short of an edge hides nothing.
// A 1:1 opaque copy half out of view lands on a 4-pixel column, its pixels whole.
TEST_F(OffscreenRender, AWholeCanvasOpaquePictureHidesWhatIsUnderItAndOpaqueCopiesKeepTheirPixels) {
    Image wall(64, 48, Color8{0, 200, 0, 255});
    wall.Set(63, 0, Color8{0, 100, 0, 255});
    Image glass = wall;
    glass.Set(10, 10, Color8{0, 200, 0, 254});
    const TextureHandle opaque = renderer->CreateTexture(wall), seeThrough = renderer->CreateTexture(glass);
    struct Case {
        TextureHandle texture;
        float alpha, x;
        int drawn;
    };
    for (const Case& c : {Case{opaque, 1.f, 0.f, 2}, Case{seeThrough, 1.f, 0.f, 3}, Case{opaque, 0.99f, 0.f, 3}, Case{opaque, 1.f, 1.f, 3}}) {
        renderer->BeginFrame(Color::FromBytes(kBlue));
        renderer->Draw(Solid({0.f, 0.f, 8.f, 8.f}, Color::FromBytes(kRed8), 0));
        Quad cover;
        cover.texture = c.texture;
        cover.pivot = {0.f, 0.f};
        cover.position = {c.x, 0.f};
        cover.size = {64.f, 48.f};
        cover.tint = {1.f, 1.f, 1.f, c.alpha};
        cover.order = 1;
        renderer->Draw(cover);
        renderer->Draw(Solid({40.f, 40.f, 4.f, 4.f}, Color::FromBytes(kRed8), 2));
        renderer->EndFrame();
        EXPECT_EQ(renderer->LastFrame().quads, c.drawn) << c.alpha << " " << c.x;
        std::optional<Image> shot = renderer->ReadPixels();
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->At(41, 41), kRed8);
        if (c.drawn == 2) {
            EXPECT_EQ(shot->At(2, 2), (Color8{0, 200, 0, 255}));
        }
    }
    // Half out of view to the left: moved onto a column, but texel for pixel.
    renderer->BeginFrame(Color::FromBytes(kBlue));
    Quad slide;
    slide.texture = opaque;
    slide.pivot = {0.f, 0.f};
    slide.position = {-30.6f, 0.f};
    slide.size = {64.f, 48.f};
    renderer->Draw(slide);
    renderer->EndFrame();
    std::optional<Image> shot = renderer->ReadPixels();
    ASSERT_TRUE(shot);
    int edge = -1;  // where the texture's last column (its darker texel) landed
    for (int x = 0; x < 64; ++x)
        if (shot->At(x, 0) == (Color8{0, 100, 0, 255})) edge = x;
    EXPECT_TRUE(edge == 63 - 28 || edge == 63 - 32) << edge;  // -30.6 snaps to -28 or -32
    EXPECT_EQ(shot->At(edge + 1, 1), kBlue);
    EXPECT_EQ(shot->At(edge - 1, 0), (Color8{0, 200, 0, 255}));
}

// Bands stacked at fractional edges, as the ground under a perspective camera is drawn: no
// row of the background shows between two of them, and a texture split between them at a
// fractional row shows each of its rows once, in order.
TEST_F(OffscreenRender, QuadsMeetingAtFractionalEdgesLeaveNoGapAndSkipNoTextureRow) {
    Image rows(1, 12);
    for (int y = 0; y < 12; ++y) rows.Set(0, y, Color8{uint8_t(20 * y), 0, 255, 255});
    const TextureHandle tex = renderer->CreateTexture(rows);
    // Edges in pixels and in texels: each band maps texels [t0, t1) onto rows [y0, y1).
    const float yEdges[] = {2.3f, 8.0f, 13.7f, 19.6f, 25.3f, 31.1f, 38.2f};
    const float tEdges[] = {0.f, 1.7f, 3.4f, 5.2f, 6.9f, 8.6f, 12.f};
    renderer->BeginFrame(colors::Black);
    for (int i = 0; i + 1 < 7; ++i) {
        Quad q;
        q.texture = tex;
        q.source = {0.f, tEdges[i], 1.f, tEdges[i + 1] - tEdges[i]};
        q.pivot = {0.f, 0.f};
        q.position = {10.f, yEdges[i]};
        q.size = {5.f, yEdges[i + 1] - yEdges[i]};
        renderer->Draw(q);
    }
    renderer->EndFrame();
    std::optional<Image> shot = renderer->ReadPixels();
    ASSERT_TRUE(shot);
    std::vector<int> seen;  // texture rows top to bottom, each run once
    for (int y = 3; y < 38; ++y) {
        const Color8 c = shot->At(12, y);
        ASSERT_EQ(c.b, 255) << "background shows at row " << y;
        if (seen.empty() || seen.back() != c.r / 20) seen.push_back(c.r / 20);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(shot->At(12, 1), (Color8{0, 0, 0, 255}));
    EXPECT_EQ(shot->At(12, 39), (Color8{0, 0, 0, 255}));
}

TEST_F(OffscreenRender, RotationAndMirroringTurnThePicture) {
    // A 2x1 texture, red then blue, stretched over 20x10.
    Image strip(2, 1);
    strip.Set(0, 0, kRed8);
    strip.Set(1, 0, kBlue);
    TextureHandle tex = renderer->CreateTexture(strip);
    struct Case { const char* name; float rotation; Vec2 scale; Vec2i redAt, blueAt; };
    const Case cases[] = {
        {"as is", 0.f, {1.f, 1.f}, {24, 24}, {40, 24}},
        {"mirrored", 0.f, {-1.f, 1.f}, {40, 24}, {24, 24}},
        {"quarter turn clockwise", 90.f, {1.f, 1.f}, {32, 16}, {32, 32}},
        {"half turn", 180.f, {1.f, 1.f}, {40, 24}, {24, 24}},
    };
    for (const Case& c : cases) {
        Quad q;
        q.texture = tex;
        q.position = {32.f, 24.f};
        q.size = {20.f, 10.f};
        q.rotation = c.rotation;
        q.scale = c.scale;
        renderer->BeginFrame(colors::Black);
        renderer->Draw(q);
        renderer->EndFrame();
        std::optional<Image> shot = renderer->ReadPixels();
        ASSERT_TRUE(shot);
        Color8 red = shot->At(c.redAt.x, c.redAt.y), blue = shot->At(c.blueAt.x, c.blueAt.y);
        EXPECT_GT(red.r, 200) << c.name;
        EXPECT_LT(red.b, 60) << c.name;
        EXPECT_GT(blue.b, 200) << c.name;
        EXPECT_LT(blue.r, 60) << c.name;
    }
}

TEST(OffscreenLetterbox, CanvasSitsCentredBetweenBars) {
    auto r = SdlRenderer::OpenOffscreen({200, 100}, {100.f, 100.f});
    ASSERT_NE(r, nullptr);
    r->SetLetterboxColor(colors::Black);
    r->BeginFrame(Color::FromBytes(kBlue));
    // A quad that spills past the canvas stays out of the bars.
    r->Draw(Solid({-50.f, 0.f, 100.f, 20.f}, Color::FromBytes(kRed8)));
    r->Draw(Solid({90.f, 90.f, 10.f, 10.f}, colors::White));
    r->EndFrame();
    std::optional<Image> shot = r->ReadPixels();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->At(10, 50), (Color8{0, 0, 0, 255}));
    EXPECT_EQ(shot->At(190, 50), (Color8{0, 0, 0, 255}));
    EXPECT_EQ(shot->At(10, 5), (Color8{0, 0, 0, 255}));
    EXPECT_EQ(shot->At(55, 5), kRed8);
    EXPECT_EQ(shot->At(100, 50), kBlue);
    EXPECT_EQ(shot->At(145, 95), (Color8{255, 255, 255, 255}));
    EXPECT_EQ(shot->At(151, 95), (Color8{0, 0, 0, 255}));
}

// The window back end, on whatever video driver the environment names (the tests run with
// SDL_VIDEODRIVER=offscreen); a resize moves the letterboxing with the next frame. SDL's
// software renderer, because the offscreen driver's GL surface keeps its first size.
TEST(WindowRenderer, LetterboxesAndFollowsResizes) {
    SdlRenderer::WindowOptions options;
    options.size = {400, 400};
    options.vsync = false;
    options.software = true;
    auto r = SdlRenderer::OpenWindow(options);
    if (!r) GTEST_SKIP() << "no video driver can open a window here";
    struct Case { Vec2i size; RectI area; };
    const Case cases[] = {{{400, 400}, {87, 0, 225, 400}}, {{600, 300}, {215, 0, 169, 300}}, {{270, 960}, {0, 240, 270, 480}}};
    for (const Case& c : cases) {
        SDL_SetWindowSize(r->NativeWindow(), c.size.x, c.size.y);
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        r->BeginFrame(Color::FromBytes(kBlue));
        r->EndFrame();
        ASSERT_EQ(r->OutputSize(), c.size);
        EXPECT_EQ(r->Viewport().area, c.area);
        std::optional<Image> shot = r->ReadPixels();
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->At(c.area.x + c.area.w / 2, c.area.y + c.area.h / 2), kBlue);
        Color8 bar = c.area.x > 0 ? shot->At(c.area.x / 2, c.size.y / 2) : shot->At(c.size.x / 2, c.area.y / 2);
        EXPECT_EQ(bar, (Color8{0, 0, 0, 255}));
        r->Present();
    }
}

TEST(OffscreenText, TextLandsInsideItsBox) {
    auto r = SdlRenderer::OpenOffscreen({400, 200}, {400.f, 200.f});
    ASSERT_NE(r, nullptr);
    TextStyle style;
    style.size = 40.f;
    style.hAlign = HAlign::Center;
    style.vAlign = VAlign::Middle;
    const RectF box{100.f, 50.f, 200.f, 100.f};
    TextDraw where;
    where.box = box;
    r->BeginFrame(colors::Black);
    r->DrawText("¡Hola!", style, where);
    r->EndFrame();
    std::optional<Image> shot = r->ReadPixels();
    ASSERT_TRUE(shot);
    int inside = 0, outside = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (shot->At(x, y).r < 128) continue;
            if (box.Contains({x + 0.5f, y + 0.5f})) ++inside;
            else ++outside;
        }
    }
    if (inside == 0 && outside == 0) GTEST_SKIP() << "fonts are not installed";
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace engine

/*
 * Exercises materials, the cache of pictures drawn from them, and the fitting of a drawing into a
 * pixel size. The cache tests share one pattern: change a Material, ask the cache for the drawing,
 * then read a counter that the drawing's own callback raises. A higher count means the picture was
 * made anew, and an unchanged count with the same handle means it was reused. The null renderer
 * keeps count of live textures, so the cache's figures can be compared with what the renderer
 * really holds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/DrawingCache.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderer.h"

namespace engine {
namespace {

TEST(Material, ReadsBackWithDefaultsAndKinds) {
    Material m("Body");
    m.SetFloat("_DirtyLevel", 0.25f);
    m.SetColor("_Tint", Color{1.f, 0.5f, 0.f, 1.f});
    m.SetVector("_Offset", {1.f, 2.f, 0.f, 0.f});
    m.SetTexture("_Tex", TextureHandle{7});
    EXPECT_EQ(m.GetFloat("_DirtyLevel"), 0.25f);
    EXPECT_EQ(m.GetFloat("_Missing", 3.f), 3.f);
    EXPECT_EQ(m.GetFloat("_Tint", -1.f), -1.f);  // another kind counts as absent
    EXPECT_EQ(m.GetColor("_Tint"), (Color{1.f, 0.5f, 0.f, 1.f}));
    EXPECT_EQ(m.GetVector("_Offset"), (Vec4{1.f, 2.f, 0.f, 0.f}));
    EXPECT_EQ(m.GetTexture("_Tex").id, 7u);
    EXPECT_FALSE(m.GetTexture("_Other"));
    EXPECT_TRUE(m.HasProperty("_Tex"));
    EXPECT_FALSE(m.IsKeywordEnabled("_GOLDSKIN_ON"));
    m.EnableKeyword("_GOLDSKIN_ON");
    EXPECT_TRUE(m.IsKeywordEnabled("_GOLDSKIN_ON"));
    m.SetKeyword("_GOLDSKIN_ON", false);
    EXPECT_FALSE(m.IsKeywordEnabled("_GOLDSKIN_ON"));
}

// The members outlive each test's local cache, so a cache is destroyed while its renderer still
// exists. The callback captures this, which ties the drawing to the fixture's lifetime.
class DrawingCacheTest : public ::testing::Test {
protected:
    NullRenderer renderer{{100, 100}};
    int draws = 0;
    // No input list is given here, so the whole material counts: a change to _Country draws again
    // although the callback reads only _Color.
    Drawing drawing{"Blob", {10.f, 10.f}, [this](Canvas& c, const Material& m, Vec2) {
                        ++draws;
                        c.Fill(Path::Circle({5.f, 5.f}, 4.f), m.GetColor("_Color"));
                    }};
};

TEST_F(DrawingCacheTest, EveryEffectiveChangeDrawsAgain) {
    DrawingCache cache(renderer);
    Material m;
    // The rows build on one another and their order matters. Had _PofoHue not moved to 0.75 while
    // the keyword was on, switching the keyword off would restore the state after the texture row,
    // and the cache would return that old picture instead of drawing.
    const std::pair<const char*, std::function<void(Material&)>> changes[] = {
        {"float", [](Material& x) { x.SetFloat("_PofoHue", 0.5f); }},
        {"float again", [](Material& x) { x.SetFloat("_PofoHue", 0.25f); }},
        {"colour", [](Material& x) { x.SetColor("_Color", colors::Black); }},
        {"vector", [](Material& x) { x.SetVector("_CamisetaOffset", {0.5f, 0.f, 0.f, 0.f}); }},
        {"texture", [](Material& x) { x.SetTexture("_Country", TextureHandle{3}); }},
        {"keyword on", [](Material& x) { x.EnableKeyword("_HOLOGRAMFX_ON"); }},
        {"float under the keyword", [](Material& x) { x.SetFloat("_PofoHue", 0.75f); }},
        {"keyword off", [](Material& x) { x.DisableKeyword("_HOLOGRAMFX_ON"); }},
    };
    TextureHandle last = cache.Get(drawing, m, {32, 32});
    for (const auto& [name, change] : changes) {
        std::uint64_t version = m.Version();
        change(m);
        EXPECT_GT(m.Version(), version) << name;
        int before = draws;
        TextureHandle now = cache.Get(drawing, m, {32, 32});
        EXPECT_EQ(draws, before + 1) << name;
        EXPECT_NE(now, last) << name;
        last = now;
    }
}

TEST_F(DrawingCacheTest, SameInputsAndSizeAreDrawnOnce) {
    DrawingCache cache(renderer);
    Material a, b;
    a.SetFloat("_DirtyLevel", 0.5f);
    b.SetFloat("_DirtyLevel", 0.5f);
    TextureHandle first = cache.Get(drawing, a, {32, 32});
    // Taken after the first picture, so the two writes below must leave the version where it is:
    // storing an equal value or disabling a keyword that is not on is no change.
    std::uint64_t version = a.Version();
    a.SetFloat("_DirtyLevel", 0.5f);   // no change
    a.DisableKeyword("_NOT_ON");       // no change
    EXPECT_EQ(a.Version(), version);
    EXPECT_EQ(cache.Get(drawing, a, {32, 32}), first);
    EXPECT_EQ(cache.Get(drawing, b, {32, 32}), first);  // another material drawing alike
    EXPECT_EQ(draws, 1);

    // Setting a value back returns to the picture already made.
    a.SetFloat("_DirtyLevel", 0.9f);
    // The second picture, for 0.9. Going back to 0.5 then finds the first one, so the count stops
    // at 2.
    cache.Get(drawing, a, {32, 32});
    a.SetFloat("_DirtyLevel", 0.5f);
    EXPECT_EQ(cache.Get(drawing, a, {32, 32}), first);
    EXPECT_EQ(draws, 2);

    // The size is part of the key: the same material at 64x64 is a third picture.
    TextureHandle big = cache.Get(drawing, a, {64, 64});
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(renderer.TextureSize(big), (Vec2i{64, 64}));
}

TEST_F(DrawingCacheTest, BudgetDropsPicturesNotUsedThisFrame) {
    // 32 * 32 pixels of 4 bytes are 4096 bytes, so the budget below is 8192 and the four pictures
    // of the first frame take 16384, twice as much.
    const std::size_t picture = 32 * 32 * 4;
    DrawingCache cache(renderer, 2 * picture);
    Material m;
    renderer.BeginFrame();
    for (int i = 0; i < 4; ++i) {
        m.SetFloat("_Step", static_cast<float>(i));
        cache.Get(drawing, m, {32, 32});
    }
    // All four are in the frame being built, so none may go yet.
    EXPECT_EQ(cache.Count(), 4u);
    EXPECT_EQ(renderer.TextureCount(), 4u);
    renderer.EndFrame();

    renderer.BeginFrame();
    // A fifth value in a new frame. The four older pictures are unused in this frame, so they can
    // go until at most two remain.
    m.SetFloat("_Step", 9.f);
    cache.Get(drawing, m, {32, 32});
    renderer.EndFrame();
    EXPECT_LE(cache.Bytes(), 2 * picture);
    // A dropped picture must also give its texture back, or the renderer would hold more than the
    // cache counts.
    EXPECT_EQ(renderer.TextureCount(), cache.Count());

    cache.Clear();
    EXPECT_EQ(renderer.TextureCount(), 0u);
}

TEST_F(DrawingCacheTest, DeclaredInputsAloneMakeTheKey) {
    DrawingCache cache(renderer);
    float seenLevel = -1.f;
    // The callback sees a material holding just the declared inputs, so _MouthOpen stays absent
    // even on the later draws, when m has it set.
    Drawing body{"Body", {10.f, 10.f},
                 [&](Canvas&, const Material& m, Vec2) {
                     ++draws;
                     seenLevel = m.GetFloat("_DirtyLevel");
                     EXPECT_FALSE(m.HasProperty("_MouthOpen"));
                 },
                 std::vector<DrawingInput>{{"_DirtyLevel", 0.25f}, {"_GOLDSKIN_ON"}}};
    Material m;
    m.SetFloat("_DirtyLevel", 0.3f);
    TextureHandle first = cache.Get(body, m, {16, 16});
    EXPECT_FLOAT_EQ(seenLevel, 0.25f);  // rounded to its step
    m.SetFloat("_MouthOpen", 0.5f);     // not read by this drawing
    m.SetFloat("_DirtyLevel", 0.36f);   // same step
    EXPECT_EQ(cache.Get(body, m, {16, 16}), first);
    EXPECT_EQ(draws, 1);
    // With a step of 0.25, 0.3 is 1.2 steps and 0.36 is 1.44, both rounding to 0.25, while 0.4 is
    // 1.6 steps and rounds to 0.5.
    m.SetFloat("_DirtyLevel", 0.4f);    // next step
    cache.Get(body, m, {16, 16});
    EXPECT_FLOAT_EQ(seenLevel, 0.5f);
    m.EnableKeyword("_GOLDSKIN_ON");
    cache.Get(body, m, {16, 16});
    EXPECT_EQ(draws, 3);

    // An empty list is not the same as no list: nothing of the material enters the key, so m and a
    // blank Material share one picture and the count rises by one.
    Drawing icon{"Icon", {10.f, 10.f}, [&](Canvas&, const Material&, Vec2) { ++draws; }, std::vector<DrawingInput>{}};
    cache.Get(icon, m, {16, 16});
    cache.Get(icon, Material{}, {16, 16});
    EXPECT_EQ(draws, 4);
}

TEST(Drawing, FitsTheDesignBoxIntoThePixels) {
    Drawing square{"Square", {10.f, 10.f}, [](Canvas& c, const Material&, Vec2 area) {
                       EXPECT_EQ(area, (Vec2{10.f, 10.f}));
                       c.Fill(Path::Rect({0.f, 0.f, 10.f, 10.f}), colors::White);
                   }};
    // A wide request centres the square with empty sides.
    Image img = RenderDrawing(square, {}, {40, 20});
    // The 10x10 box is scaled by 2 to fit the height of 20 and spans columns 10 to 30 of 40, so
    // columns 5 and 35 stay clear.
    EXPECT_EQ(img.At(5, 10).a, 0);
    EXPECT_EQ(img.At(20, 10).a, 255);
    EXPECT_EQ(img.At(35, 10).a, 0);

    // With a design size of zero there is no shape to keep: the area follows the request and the
    // fill reaches both opposite corners.
    Drawing free{"Free", {}, [](Canvas& c, const Material&, Vec2 area) {
                     c.Fill(Path::Rect({0.f, 0.f, area.x, area.y}), colors::White);
                 }};
    Image full = RenderDrawing(free, {}, {40, 20});
    EXPECT_EQ(full.At(0, 0).a, 255);
    EXPECT_EQ(full.At(39, 19).a, 255);
}

}  // namespace
}  // namespace engine

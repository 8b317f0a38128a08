/*
 * Renders the game's drawings without a window and checks the pixels. The main test draws the same
 * picture twice, once with a plain material and once with one input changed, and asks that enough
 * pixels differ. Others look at coverage and transparency: icons must fill their box without
 * running over its edge, the hologram must let the background through and the room must not. The
 * last one pins the steps to which the mouth's opening is rounded.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Drawing.h"
#include "game/art/Icons.h"
#include "game/art/PofoArt.h"
#include "game/art/RoomArt.h"
#include "game/art/UiArt.h"

namespace pofo::art {
namespace {

using engine::Color;
using engine::Drawing;
using engine::Image;
using engine::Material;
using engine::RenderDrawing;

// Counts over the size of the first picture, so the second must be at least as large. Any
// difference in colour or alpha counts, however small.
int DifferentPixels(const Image& a, const Image& b) {
    int n = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) == b.At(x, y) ? 0 : 1;
    }
    return n;
}

// Every input the game sets must reach the picture; an input missing from a drawing's
// declared list would leave the cached picture unchanged.
TEST(ArtInputs, EachInputChangesItsDrawing) {
    // One row per input: the drawing, the change made to an otherwise default material, and the
    // size to render at. An input added to a drawing needs a row of its own here.
    struct Case {
        const char* name;
        const Drawing* drawing;
        std::function<void(Material&)> change;
        engine::Vec2i size;
    };
    // Body, eyes and mouth share one square box.
    const engine::Vec2i pet{96, 96};
    const Case cases[] = {
        {"hue", &PofoBody(), [](Material& m) { m.SetFloat(kPofoHue, 0.5f); }, pet},
        {"dirt", &PofoBody(), [](Material& m) { m.SetFloat(kDirtyLevel, 1.f); }, pet},
        {"foam", &PofoBody(), [](Material& m) { m.SetFloat(kSoapLevel, 1.f); }, pet},
        {"illness", &PofoBody(), [](Material& m) { m.SetFloat(kHealthyLevel, 0.f); }, pet},
        {"gold", &PofoBody(), [](Material& m) { m.EnableKeyword(kGoldSkin); }, pet},
        {"black", &PofoBody(), [](Material& m) { m.EnableKeyword(kBlackEffect); }, pet},
        {"hologram", &PofoBody(), [](Material& m) { m.EnableKeyword(kHologram); }, pet},
        {"eyes shut", &PofoEyes(), [](Material& m) { m.SetFloat(kEyeOpen, 0.f); }, pet},
        {"eyes happy", &PofoEyes(), [](Material& m) { m.EnableKeyword(kEyeHappy); }, pet},
        {"eyes look", &PofoEyes(), [](Material& m) { m.SetVector(kLook, {1.f, 0.f, 0.f, 0.f}); }, pet},
        {"eyes of the sick", &PofoEyes(), [](Material& m) { m.SetFloat(kHealthyLevel, 0.f); }, pet},
        {"hologram eyes", &PofoEyes(), [](Material& m) { m.EnableKeyword(kHologram); }, pet},
        {"mouth talking", &PofoMouth(),
         [](Material& m) {
             // The opening is set together with the talking shape, so this row compares a wide
             // open mouth with the default one.
             m.SetFloat(kMouthShape, static_cast<float>(MouthShape::Talking));
             m.SetFloat(kMouthOpen, 1.f);
         },
         pet},
        {"mouth sad", &PofoMouth(), [](Material& m) { m.SetFloat(kMouthShape, static_cast<float>(MouthShape::Sad)); }, pet},
        {"panel colour", &PanelBackground(), [](Material& m) { m.SetColor(kUiColor, Color::Hex(0x336699)); }, {120, 80}},
        {"button pressed", &ButtonBackground(), [](Material& m) { m.EnableKeyword(kUiPressed); }, {120, 60}},
        {"button disabled", &ButtonBackground(), [](Material& m) { m.EnableKeyword(kUiDisabled); }, {120, 60}},
        {"bar fill", &BarBackground(), [](Material& m) { m.SetFloat(kUiFill, 0.3f); }, {120, 30}},
        {"room night", &RoomBackground(), [](Material& m) { m.EnableKeyword(kRoomNight); }, {54, 96}},
        {"room wall", &RoomBackground(), [](Material& m) { m.SetColor(kRoomWall, Color::Hex(0xCDEFE0)); }, {54, 96}},
    };
    for (const Case& c : cases) {
        Material plain, changed;
        c.change(changed);
        Image before = RenderDrawing(*c.drawing, plain, c.size);
        Image after = RenderDrawing(*c.drawing, changed, c.size);
        // More than one pixel in 200 has to change: 46 of 9216 for the pet, 18 of 3600 for the
        // bar. A few stray pixels are not enough.
        EXPECT_GT(DifferentPixels(before, after), c.size.x * c.size.y / 200) << c.name;
    }
}

TEST(ArtInputs, IconsDrawSomethingOpaqueInsideTheirBox) {
    for (const Drawing* d : {&EnergyIcon(), &CleanlinessIcon(), &HungerIcon(), &HealthIcon(), &HappinessIcon(), &CoinIcon(),
                             &TicketIcon(), &SkipTokenIcon(), &LevelStar()}) {
        // The empty material stands for default inputs.
        Image img = RenderDrawing(*d, {}, {64, 64});
        int solid = 0, edge = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Solid means fully opaque, while the border count starts above half alpha, so a
                // faint soft edge may touch the border. The bottom row is not counted.
                if (img.At(x, y).a == 255) ++solid;
                if ((x == 0 || y == 0 || x == 63) && img.At(x, y).a > 128) ++edge;
            }
        }
        // At least a fifth of the box, 819 of 4096 pixels, must be exceeded, which rules out an
        // empty or nearly empty icon.
        EXPECT_GT(solid, 64 * 64 / 5) << d->name;
        EXPECT_EQ(edge, 0) << d->name << " touches the border";
    }
}

TEST(ArtInputs, HologramIsTranslucentAndTheRoomIsNot) {
    Material holo;
    holo.EnableKeyword(kHologram);
    Image pet = RenderDrawing(PofoBody(), holo, {96, 96});
    // The highest alpha is bounded on both sides: above 100 the hologram can still be seen, and
    // below 230 no pixel of it is opaque.
    int maxAlpha = 0;
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; ++x) maxAlpha = std::max<int>(maxAlpha, pet.At(x, y).a);
    }
    EXPECT_GT(maxAlpha, 100);
    EXPECT_LT(maxAlpha, 230);

    Image room = RenderDrawing(RoomBackground(), {}, {54, 96});
    for (int y = 0; y < 96; ++y) {
        // Stops at the first pixel that is not opaque, instead of reporting thousands of them.
        for (int x = 0; x < 54; ++x) ASSERT_EQ(room.At(x, y).a, 255) << x << "," << y;
    }
}

// The opening is rounded to the nearest eighth: 0.56 is 4.48 eighths and gives 4, so 0.5, while
// 0.57 is 4.56 and gives 5, so 0.625. Values outside 0 to 1 are brought to the nearer end.
TEST(ArtInputs, MouthSteps) {
    EXPECT_FLOAT_EQ(QuantizeMouthOpen(0.51f), 0.5f);
    EXPECT_FLOAT_EQ(QuantizeMouthOpen(0.56f), 0.5f);
    EXPECT_FLOAT_EQ(QuantizeMouthOpen(0.57f), 0.625f);
    EXPECT_FLOAT_EQ(QuantizeMouthOpen(-1.f), 0.f);
    EXPECT_FLOAT_EQ(QuantizeMouthOpen(3.f), 1.f);
}

}  // namespace
}  // namespace pofo::art

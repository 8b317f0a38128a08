/*
 * Checks text layout and the picture made from it, using the installed fonts. LayoutText breaks a
 * string into lines and coloured runs, picks a size and places the block in a box; RasterizeText
 * then turns that layout and the style into an image. The expectations are relations between
 * measured values, such as a share of the natural width, and not fixed glyph sizes. The picture
 * tests search for pixels by colour, since the exact glyph positions are not known in advance.
 */
#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRasterizer.h"

namespace engine {
namespace {

// Skipping in SetUp keeps the test bodies from running, so they can rely on real glyph metrics.
// The font library is shared between the tests and bound before SetUp asks whether it is
// available.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fonts.Available()) GTEST_SKIP() << "fonts-comfortaa is not installed";
    }
    FontLibrary& fonts = FontLibrary::Default();
    const char* sentence = "Pofo tiene hambre y quiere una manzana roja ahora mismo";
};

TEST_F(TextLayoutTest, WrapsAtSpacesInsideTheBox) {
    TextStyle style;
    style.size = 40.f;
    // An empty box sets no limit, which gives the natural width of the sentence on a single line.
    TextLayout one = LayoutText(fonts, sentence, style, {});
    ASSERT_EQ(one.lines.size(), 1u);

    // Two lines of this width hold at most 0.8 of the sentence, so at least three are needed. The
    // height of 0 sets no limit, and the text still counts as fitting.
    TextLayout wrapped = LayoutText(fonts, sentence, style, {one.size.x / 2.5f, 0.f});
    EXPECT_GE(wrapped.lines.size(), 3u);
    EXPECT_TRUE(wrapped.fits);
    std::string rejoined;
    for (const TextLine& line : wrapped.lines) {
        EXPECT_LE(line.width, one.size.x / 2.5f);
        // One space is put back after each line for the one dropped at the break. The last line
        // gets one as well, which is why the expected string ends in an extra space.
        for (const TextRun& r : line.runs) rejoined += r.text;
        rejoined += ' ';
    }
    EXPECT_EQ(rejoined, std::string(sentence) + ' ');  // breaks drop only the space at the break
    EXPECT_FLOAT_EQ(wrapped.size.y, wrapped.lineHeight * wrapped.lines.size());

    // Three newlines make four lines, and the empty one between them is kept, without runs.
    TextLayout breaks = LayoutText(fonts, "uno\ndos\n\ntres", style, {});
    EXPECT_EQ(breaks.lines.size(), 4u);
    EXPECT_TRUE(breaks.lines[2].runs.empty());
}

TEST_F(TextLayoutTest, AlignsLinesAndBlockInTheBox) {
    const Vec2 box{800.f, 300.f};
    // A share is the part of the free space that goes before the text: 0 for left or top, 0.5 for
    // the middle, 1 for right or bottom.
    struct Case { HAlign h; VAlign v; float xShare, yShare; };
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0.f, 0.f},
        {HAlign::Center, VAlign::Middle, 0.5f, 0.5f},
        {HAlign::Right, VAlign::Bottom, 1.f, 1.f},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.hAlign = c.h;
        style.vAlign = c.v;
        TextLayout l = LayoutText(fonts, "Hola\nPofo feliz", style, box);
        ASSERT_EQ(l.lines.size(), 2u);
        EXPECT_NEAR(l.offset.x, (box.x - l.size.x) * c.xShare, 1.f);
        EXPECT_NEAR(l.offset.y, (box.y - l.size.y) * c.yShare, 1.f);
        // The shorter first line sits inside the block by the same share.
        EXPECT_NEAR(l.lines[0].x, (l.size.x - l.lines[0].width) * c.xShare, 1.f);
    }
}

TEST_F(TextLayoutTest, AutoFitShrinksUntilTheTextFits) {
    TextStyle style;
    style.size = 80.f;
    const Vec2 box{400.f, 120.f};
    TextLayout plain = LayoutText(fonts, sentence, style, box);
    EXPECT_FALSE(plain.fits);
    EXPECT_EQ(plain.fontSize, 80);

    style.autoFit = true;
    style.minSize = 10.f;
    TextLayout fitted = LayoutText(fonts, sentence, style, box);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.fontSize, 80);
    EXPECT_LE(fitted.size.x, box.x);
    EXPECT_LE(fitted.size.y, box.y);
    // One size up no longer fits: it is the largest.
    style.size = static_cast<float>(fitted.fontSize + 1);
    style.autoFit = false;
    EXPECT_FALSE(LayoutText(fonts, sentence, style, box).fits);

    // Too long even at the smallest size: the smallest is used and reported as not fitting.
    style.autoFit = true;
    // The previous check overwrote the size, so the upper limit has to be set again.
    style.size = 80.f;
    style.minSize = 30.f;
    TextLayout crammed = LayoutText(fonts, sentence, style, {100.f, 40.f});
    EXPECT_EQ(crammed.fontSize, 30);
    EXPECT_FALSE(crammed.fits);
}

TEST_F(TextLayoutTest, SymbolsComeFromTheFallbackFaceAndTagsColourRuns) {
    TextStyle style;
    TextLayout l = LayoutText(fonts, "Te quiero <color=red>♥</color> ñandú", style, {});
    ASSERT_EQ(l.lines.size(), 1u);
    const std::vector<TextRun>& runs = l.lines[0].runs;
    // Runs split where the colour or the font face changes, and the heart changes both. The space
    // after the tag belongs to the third run.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "♥");
    EXPECT_EQ(runs[1].face, 1);
    EXPECT_EQ(runs[1].color, Color::Hex(0xFF0000));
    EXPECT_EQ(runs[0].face, 0);
    EXPECT_EQ(runs[2].text, " ñandú");
    EXPECT_EQ(runs[2].face, 0);  // Comfortaa covers Spanish
    EXPECT_GT(runs[2].x, runs[1].x);

    TextPicture pic = RasterizeText(fonts, l, style);
    ASSERT_FALSE(pic.image.Empty());
    int red = 0, white = 0;
    for (int y = 0; y < pic.image.Height(); ++y) {
        for (int x = 0; x < pic.image.Width(); ++x) {
            Color8 p = pic.image.At(x, y);
            // Asking for nearly opaque pixels leaves out most of the soft glyph edges, where the
            // colours are only partly covered.
            if (p.a > 200 && p.r > 200 && p.g < 50) ++red;
            if (p.a > 200 && p.r > 200 && p.g > 200) ++white;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(white, 200);
}

TEST_F(TextLayoutTest, OutlineAndShadowSurroundTheGlyphs) {
    TextStyle style;
    style.size = 60.f;
    TextLayout l = LayoutText(fonts, "I", style, {});
    // Outline and shadow are set after the layout was made; the rasterizer takes them from the
    // style it is given.
    style.outline = TextOutline{Color::Hex(0x0000FF), 4.f};
    style.shadow = TextShadow{Color::Hex(0x00FF00), {0.f, 12.f}, 0.f};
    TextPicture pic = RasterizeText(fonts, l, style);
    // Walk down the middle column: fill (white) is framed by outline (blue) and the shadow
    // (green) shows below the outline.
    int x = -1;
    // The break leaves just the inner loop, and the x < 0 condition ends the outer one. Taking the
    // column after the first white one moves the walk away from the left edge of the stem.
    for (int cx = 0; cx < pic.image.Width() && x < 0; ++cx) {
        for (int y = 0; y < pic.image.Height(); ++y) {
            Color8 p = pic.image.At(cx, y);
            if (p.a == 255 && p.r == 255 && p.g == 255) { x = cx + 1; break; }
        }
    }
    ASSERT_GE(x, 0);
    int lastWhite = -1, firstBlue = -1, lastGreen = -1;
    for (int y = 0; y < pic.image.Height(); ++y) {
        Color8 p = pic.image.At(x, y);
        if (p.a < 250) continue;
        // White and green keep the last row found, blue the first, so firstBlue marks the top of
        // the outline. Blue rows below the fill match none of the branches.
        if (p.r > 240 && p.g > 240) lastWhite = y;
        else if (p.b > 240 && p.r < 20 && firstBlue < 0) firstBlue = y;
        else if (p.g > 240 && p.r < 20) lastGreen = y;
    }
    EXPECT_GE(firstBlue, 0);
    EXPECT_GT(lastWhite, firstBlue);
    // The outline takes up about 4 rows below the fill, so green has to reach further down than
    // that; the shadow is shifted by 12.
    EXPECT_GT(lastGreen, lastWhite + 4);
}

}  // namespace
}  // namespace engine

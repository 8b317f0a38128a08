/*
 * Checks filling, stroking and blurring of paths against values known from geometry. A path is
 * flattened, rasterized into a coverage mask inside a clip rectangle, and then read at one pixel
 * with At or summed up with Area. Strokes take one more step, becoming an outline that is filled
 * like any other shape, and blurs work on a finished mask. Since strokes and blurs are judged by
 * the same area sum, a mistake in plain filling can make their tests fail too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Path.h"
#include "engine/render/Rasterizer.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// Apart from the clipping test, the shapes lie wholly inside this area; one that reached past it
// would lose coverage and miss its expected area.
const RectI kArea{0, 0, 200, 200};

CoverageMask Fill(const Path& p, FillRule rule = FillRule::NonZero) { return Rasterize(p.Flatten({}, 0.05f), kArea, rule); }

// The coverage is the share of the unit square from (x, y) to (x + 1, y + 1) that the shape fills.
// A rectangle starting at x = 10.75 therefore fills 0.25 of pixel 10.
struct EdgeCase {
    const char* name;
    Path shape;
    int x, y;
    float coverage;
};

TEST(Rasterizer, EdgePixelsGetTheirCoveredArea) {
    const float sub = 1.f / kSubScanlines;
    // The diagonal case lies on the line x + y = 110. Pixel (54, 55) runs from corner sum 109 to
    // 111, so the line passes through its middle and leaves half. The sliver spans 40.2 to 40.5,
    // which puts both of its edges in one pixel.
    const EdgeCase cases[] = {
        {"vertical edge through the middle", Path::Rect({10.5f, 10.f, 20.f, 20.f}), 10, 15, 0.5f},
        {"inside", Path::Rect({10.5f, 10.f, 20.f, 20.f}), 11, 15, 1.f},
        {"left of the edge", Path::Rect({10.5f, 10.f, 20.f, 20.f}), 9, 15, 0.f},
        {"vertical edge at a quarter", Path::Rect({10.75f, 10.f, 20.f, 20.f}), 10, 15, 0.25f},
        {"horizontal edge at a quarter", Path::Rect({10.f, 5.25f, 20.f, 20.f}), 15, 5, 0.75f},
        {"corner of two half edges", Path::Rect({10.5f, 10.5f, 20.f, 20.f}), 10, 10, 0.25f},
        {"thin sliver inside one pixel", Path::Rect({40.2f, 10.f, 0.3f, 20.f}), 40, 15, 0.3f},
        {"diagonal halves its pixel", Path::Polygon({{50.f, 50.f}, {60.f, 50.f}, {50.f, 60.f}}), 54, 55, 0.5f},
    };
    for (const EdgeCase& c : cases) {
        CoverageMask m = Fill(c.shape);
        // The tolerance is half of one subscanline's share plus a little for float rounding.
        EXPECT_NEAR(m.At(c.x, c.y), c.coverage, sub * 0.5f + 1e-4f) << c.name;
    }
}

struct AreaCase {
    const char* name;
    Path shape;
    FillRule rule;
    double area;
};

TEST(Rasterizer, FilledAreasMatchGeometry) {
    Path ring = Path::Circle({100.f, 100.f}, 60.f);
    // Both circles wind the same way, so the inside counts 2: even, hence a hole under even-odd,
    // but not zero, hence filled under the non-zero rule.
    ring.Append(Path::Circle({100.f, 100.f}, 30.f));
    // The same inner circle wound the other way cuts a hole under the non-zero rule too.
    Path reversed = Path::Circle({100.f, 100.f}, 60.f);
    // The start point (130, 100) lies at angle 0 on the radius 30 circle, so the arc begins
    // without a connecting line. The sweep of -360 degrees brings the inner count to 1 - 1 = 0.
    reversed.Append(Path().MoveTo({130.f, 100.f}).ArcTo({100.f, 100.f}, {30.f, 30.f}, 0.f, -360.f).Close());

    // Each rounded corner loses (1 - pi/4) of its 20 by 20 square, which makes (4 - pi) * 400 for
    // the four. The quadratic curve fills two thirds of its control triangle: 5000 * 2/3 = 100 *
    // 100 / 3.
    const AreaCase cases[] = {
        {"circle", Path::Circle({100.f, 100.f}, 40.f), FillRule::NonZero, kPi * 40 * 40},
        {"ellipse", Path::Ellipse({100.f, 100.f}, {70.f, 25.f}), FillRule::NonZero, kPi * 70 * 25},
        {"rounded rect", Path::RoundedRect({20.f, 30.f, 150.f, 90.f}, 20.f), FillRule::NonZero,
         150.0 * 90.0 - (4.0 - kPi) * 400.0},
        {"triangle", Path::Polygon({{10.f, 10.f}, {110.f, 10.f}, {10.f, 70.f}}), FillRule::NonZero, 100.0 * 60.0 / 2.0},
        {"ring, even-odd", ring, FillRule::EvenOdd, kPi * (3600.0 - 900.0)},
        {"ring, same winding, non-zero", ring, FillRule::NonZero, kPi * 3600.0},
        {"ring, opposite winding, non-zero", reversed, FillRule::NonZero, kPi * (3600.0 - 900.0)},
        {"quadratic curve", Path().MoveTo({0.f, 100.f}).QuadTo({50.f, 0.f}, {100.f, 100.f}).Close(), FillRule::NonZero,
         100.0 * 100.0 / 3.0},
    };
    for (const AreaCase& c : cases) {
        EXPECT_NEAR(Fill(c.shape, c.rule).Area(), c.area, c.area * 0.005) << c.name;
    }
}

TEST(Rasterizer, ClipLimitsTheMask) {
    CoverageMask m = Rasterize(Path::Rect({-50.f, -50.f, 100.f, 100.f}).Flatten(), {0, 0, 20, 30});
    EXPECT_EQ(m.bounds.x, 0);
    EXPECT_EQ(m.bounds.y, 0);
    EXPECT_NEAR(m.Area(), 20.0 * 30.0, 1e-3);
    // A shape wholly outside the clip gives a mask without values, not one full of zeros.
    EXPECT_TRUE(Rasterize(Path::Rect({300.f, 300.f, 10.f, 10.f}).Flatten(), kArea).values.empty());
}

double StrokeArea(const Path& p, float width, LineCap cap) {
    return Rasterize(StrokeOutline(p.Flatten(), width, cap), kArea).Area();
}

TEST(Rasterizer, StrokesCoverTheirUnionOnce) {
    const float w = 10.f, r = w / 2;
    Path line = Path().MoveTo({20.f, 50.f}).LineTo({120.f, 50.f});
    EXPECT_NEAR(StrokeArea(line, w, LineCap::Butt), 100.0 * w, 2.0);
    // Two round caps add two half discs, together pi * 25 or about 78.5, to the 1000 of the bare
    // line.
    EXPECT_NEAR(StrokeArea(line, w, LineCap::Round), 100.0 * w + kPi * r * r, 3.0);

    // A right angle: the inner overlap counts once and the outer side gets a quarter disc.
    Path corner = Path().MoveTo({20.f, 20.f}).LineTo({120.f, 20.f}).LineTo({120.f, 120.f});
    // That is 2000 - 25 + 19.6 = 1994.6. The tolerance of 4 is small enough to catch a missing
    // quarter disc (1975) as well as an overlap counted twice (2019.6).
    EXPECT_NEAR(StrokeArea(corner, w, LineCap::Butt), 200.0 * w - r * r + kPi * r * r / 4, 4.0);

    // A closed square: four sides, four outer quarter discs, four inner overlaps.
    Path square = Path::Rect({50.f, 50.f, 80.f, 80.f});
    // 3200 - 100 + 78.5 = 3178.5. The corner where the path closes needs its join like the other
    // three, or 19.6 would be missing.
    EXPECT_NEAR(StrokeArea(square, w, LineCap::Butt), 4 * 80.0 * w - 4 * r * r + kPi * r * r, 6.0);
}

TEST(Rasterizer, BlurKeepsCoverageAndSpreadsIt) {
    CoverageMask sharp = Fill(Path::Rect({80.f, 80.f, 40.f, 40.f}));
    CoverageMask soft = Blur(sharp, 4.f, kArea);
    EXPECT_NEAR(soft.Area(), sharp.Area(), sharp.Area() * 0.01);
    EXPECT_GT(soft.At(78, 100), 0.2f);   // spread past the edge
    EXPECT_LT(soft.At(81, 100), 0.9f);   // and softened inside it
    EXPECT_NEAR(soft.At(100, 100), 1.f, 1e-3f);
    // Pixel 80 has its centre at 80.5, just inside the edge at 80, so its value is near one half
    // but not exactly there.
    EXPECT_NEAR(soft.At(80, 100), 0.5f, 0.07f);

    // Wide blurs take the shrunken path; they must still keep mass, stay symmetric and fall off
    // smoothly.
    CoverageMask wide = Blur(sharp, 20.f, kArea);
    EXPECT_NEAR(wide.Area(), sharp.Area(), sharp.Area() * 0.02);
    // The square is centred on 100, and pixels 60 and 139 have centres 60.5 and 139.5, both 39.5
    // away from it.
    EXPECT_NEAR(wide.At(60, 100), wide.At(139, 100), 0.01f);
    EXPECT_NEAR(wide.At(100, 60), wide.At(100, 139), 0.01f);
    float previous = wide.At(100, 100);
    for (int x = 101; x < 170; ++x) {
        float v = wide.At(x, 100);
        EXPECT_LE(v, previous + 1e-4f) << x;
        // Limiting each step to 0.02 rules out the blocky stairs that enlarging a shrunken mask
        // could leave, which the falling order alone would let through.
        EXPECT_GE(v, previous - 0.02f) << x;
        previous = v;
    }
}

}  // namespace
}  // namespace engine

// Pofo's body in any shape: the blob with its shading, cheeks and gloss, the shape's and the
// state's parts, then dirt and soap foam.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/art/PofoArt.h"
#include "game/art/PofoLook.h"
#include "game/art/PofoParts.h"

namespace pofo::art {

using engine::Canvas;
using engine::Color;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

// Paints a pet body of a given shape and mood from back to front: ground shadow, parts behind,
// shaded fill, clipped surface marks, outline, parts on top and foam. DrawShapeBody runs that
// sequence and reads colours, dirt and soap from the material. Dirt and foam come from tables laid
// out on the round body, which FromCircle carries over to other outlines. Smooth eases from 0 at
// edge0 to 1 at edge1 and sets how far a spot or bubble has appeared; its two edges must differ.
float Smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

// Each spot shows once the level passes its threshold, so dirt builds up gradually.
struct Spot {
    // Centre and radii are design units on the round body, angle is in degrees, and threshold is
    // the dirt level at which the spot starts to appear.
    float x, y, rx, ry, angle, threshold;
};

// A spot needs 0.12 above its threshold to show in full. The last one, at 0.9, therefore reaches
// only about 0.93 strength at level 1.
constexpr Spot kDirt[] = {
    {142, 392, 30, 18, -20, 0.05f}, {352, 410, 36, 16, 15, 0.1f},  {396, 250, 16, 22, 30, 0.2f},
    {118, 232, 18, 14, -40, 0.25f}, {258, 428, 44, 14, 0, 0.3f},   {300, 150, 20, 12, 20, 0.4f},
    {180, 140, 14, 10, -10, 0.5f},  {420, 352, 14, 20, 10, 0.55f}, {90, 330, 14, 22, -5, 0.6f},
    {230, 400, 18, 12, 30, 0.7f},   {340, 330, 12, 9, 0, 0.75f},   {150, 300, 10, 8, 0, 0.8f},
    {270, 210, 12, 8, 40, 0.85f},   {205, 110, 10, 7, 0, 0.9f},
};

struct Bubble {
    float x, y, r, threshold;
};

// Foam starts on top of the head and reaches the sides from 0.55 on. Table order is also paint
// order, so later bubbles overlap earlier ones.
constexpr Bubble kFoam[] = {
    {256, 86, 44, 0.02f},  {206, 96, 36, 0.08f},  {306, 94, 38, 0.12f}, {164, 118, 30, 0.2f},
    {350, 116, 32, 0.25f}, {232, 58, 28, 0.3f},   {286, 56, 30, 0.35f}, {128, 152, 24, 0.4f},
    {386, 150, 26, 0.45f}, {258, 40, 20, 0.5f},   {74, 300, 24, 0.55f}, {438, 296, 26, 0.58f},
    {62, 344, 18, 0.62f},  {452, 344, 20, 0.66f}, {100, 250, 18, 0.7f}, {414, 244, 18, 0.74f},
    {190, 64, 18, 0.78f},  {330, 62, 18, 0.82f},  {96, 408, 20, 0.86f}, {416, 410, 22, 0.9f},
    {84, 200, 14, 0.93f},  {428, 196, 14, 0.96f},
};

// Spots and bubbles are placed on the round Pofo; other shapes take them along the same
// ray from the centre, at the same fraction of the way to their own outline.
Vec2 FromCircle(const ShapeArt& s, Vec2 p, float* scale) {
    const ShapeArt& circle = ShapeOf(Form::Circle);
    Vec2 v = p - circle.center;
    float len = v.Length();
    // The address comparison spots the round shape, whose points need no mapping. A point on the
    // centre has no direction to follow, so it is returned as it is.
    if (&s == &circle || len < 1e-3f) {
        *scale = 1.f;
        return p;
    }
    // With y pointing down, 0 degrees is right, 90 is towards the feet and 180 is left, the same
    // convention DrawShapeBody relies on.
    float deg = std::atan2(v.y, v.x) * 180.f / 3.14159265f;
    float rc = (OnOutline(circle, deg) - circle.center).Length();
    float rs = (OnOutline(s, deg) - s.center).Length();
    // The ratio of the two outline distances, with a floor of 1 on the divisor. For rc = 200 and
    // rs = 150, k is 0.75: a point 100 units out moves to 75, while its size shrinks less, to 0.9.
    float k = rs / std::max(rc, 1.f);
    *scale = 0.6f + 0.4f * k;
    return s.center + v * k;
}

void DrawBubble(Canvas& c, Vec2 at, float radius, float show) {
    // A bubble swells as it fades in: at show 0.5 it has 0.8 of its radius, at 1 the full radius.
    float r = radius * (0.6f + 0.4f * show);
    c.Fill(Path::Circle(at, r),
           Paint::Radial({at.x - r * 0.3f, at.y - r * 0.35f}, {r * 1.4f, r * 1.4f},
                         {{0.f, Color::Hex(0xFFFFFF, show)}, {0.55f, Color::Hex(0xF4FAFF, show)},
                          {1.f, Color::Hex(0xCFE6FA, show)}}));
    c.Stroke(Path::Circle(at, r), 2.5f, Color::Hex(0xA9CDEB, 0.9f * show));
    c.Fill(Path::Ellipse({at.x - r * 0.35f, at.y - r * 0.4f}, {r * 0.28f, r * 0.18f}), Color::Hex(0xFFFFFF, show));
}

}  // namespace

// Nothing here clips to the outline. The callers push the body clip first, which cuts the spots
// and splashes that cross the edge.
void DrawDirt(Canvas& c, const ShapeArt& shape, float level) {
    if (level <= 0.01f) return;
    // A dull brown film over the whole body first.
    c.Fill(shape.outline, Color::Hex(0x6B4A2A, 0.22f * level));
    for (const Spot& s : kDirt) {
        // For a spot with threshold 0.3, level 0.36 is halfway up the ramp and gives 0.5.
        float show = Smooth(s.threshold, s.threshold + 0.12f, level);
        if (show <= 0.f) continue;
        float k = 1.f;
        Vec2 at = FromCircle(shape, {s.x, s.y}, &k);
        c.Save();
        // Moving, turning and scaling the canvas lets the speck and splash dots below use offsets
        // from the origin, so they turn and shrink with their spot.
        c.Translate(at);
        c.Rotate(s.angle);
        c.Scale(k, k);
        c.Shadow(Path::Ellipse({0.f, 0.f}, {s.rx, s.ry}), Color::Hex(0x6B4423, 0.75f * show), 2.5f);
        // Smaller dark speck and a couple of splash dots make it read as mud, not a shadow.
        c.Fill(Path::Ellipse({s.rx * 0.25f, -s.ry * 0.1f}, {s.rx * 0.45f, s.ry * 0.45f}), Color::Hex(0x4E3018, 0.55f * show));
        // The floor keeps splashes visible on small spots: ry = 7 would give 1.54, so 3 is used
        // before scaling.
        c.Fill(Path::Circle({s.rx * 1.25f, s.ry * 0.6f}, std::max(3.f, s.ry * 0.22f)), Color::Hex(0x5C3A1E, 0.7f * show));
        c.Fill(Path::Circle({-s.rx * 1.15f, -s.ry * 0.5f}, std::max(2.5f, s.ry * 0.16f)), Color::Hex(0x5C3A1E, 0.6f * show));
        c.Restore();
    }
}

// Meant to run after the body clip is popped and the outline drawn, so bubbles can overhang the
// silhouette.
void DrawFoam(Canvas& c, const ShapeArt& shape, float level) {
    if (level <= 0.01f) return;
    for (const Bubble& b : kFoam) {
        float show = Smooth(b.threshold, b.threshold + 0.1f, level);
        if (show <= 0.f) continue;
        float k = 1.f;
        Vec2 at = FromCircle(shape, {b.x, b.y}, &k);
        DrawBubble(c, at, b.r * k, show);
    }
}

void DrawCheeks(Canvas& c, const FaceLayout& face, const Color& cheek) {
    for (Vec2 at : face.cheeks) {
        Vec2 r = face.cheekRadii;
        // The gradient has the ellipse's own radii and ends at zero alpha, which leaves no visible
        // rim.
        c.Fill(Path::Ellipse(at, r), Paint::Radial(at, r, {{0.f, cheek}, {0.6f, cheek.WithAlpha(cheek.a * 0.6f)},
                                                          {1.f, cheek.WithAlpha(0.f)}}));
    }
}

void DrawShapeBody(Canvas& c, const Material& m, const ShapeArt& shape, Mood mood, bool rtx) {
    PofoLook look = StateLook(m, mood);
    // Opens the look for the whole picture; the EndLook at the bottom must close it with the same
    // look, so an early return in between would leave it open.
    BeginLook(c, look);
    const Path& body = shape.outline;
    float ground = OnOutline(shape, 90.f).y;
    // Half the width at centre height. Shadow, light and shading sizes derive from it, so they
    // follow wider and narrower shapes.
    float half = (OnOutline(shape, 0.f).x - OnOutline(shape, 180.f).x) * 0.5f;
    GroundShadow(c, {256.f, ground + 4.f}, {half * 0.88f, 20.f}, look.hologram ? 0.f : rtx ? 0.5f : 0.35f);
    if (rtx && !look.hologram) {
        // Light through the jelly lands as a coloured caustic in the shadow.
        Vec2 at{256.f + half * 0.3f, ground + 6.f};
        c.Fill(Path::Ellipse(at, {half * 0.36f, 9.f}), Paint::Radial(at, {half * 0.36f, 9.f}, {{0.f, look.light.WithAlpha(0.75f)}, {1.f, look.light.WithAlpha(0.f)}}));
    }
    DrawMoodBehind(c, shape, mood, look);
    // The three shape hooks are optional and tested before the call. This one runs before the body
    // fill, which then hides whatever part of it lies under the body.
    if (shape.behind) shape.behind(c, look);
    Vec2 lightAt{shape.center.x - half * 0.24f, shape.center.y - half * 0.58f};
    // The glossy look deepens the edges, as occlusion does.
    std::vector<engine::GradientStop> shading = {{0.f, look.light}, {0.42f, look.base}, {1.f, look.dark}};
    // The dark tone is reached at 0.8 instead of 1, leaving the last fifth to sink towards the
    // outline colour.
    if (rtx) shading = {{0.f, look.light}, {0.38f, look.base}, {0.8f, look.dark}, {1.f, engine::Lerp(look.dark, look.outline, 0.6f)}};
    c.Fill(body, Paint::Radial(lightAt, {half * 1.76f, half * 1.7f}, std::move(shading)));

    // Everything painted on the surface shares one clip.
    c.PushClip(body);
    // Bounce light off the floor and a darker belly make it round.
    c.Shadow(Path::Ellipse({256.f, ground + 58.f}, {half * 1.25f, 120.f}), look.dark.WithAlpha(0.55f), 30.f);
    c.Shadow(Path::Ellipse({256.f, ground + 24.f}, {half * 0.75f, 24.f}), look.light.WithAlpha(0.35f), 10.f);
    if (shape.inside) shape.inside(c, look);
    DrawMoodInside(c, shape, mood, look);
    if (rtx) DrawRtxInside(c, shape, look);
    DrawCheeks(c, shape.face, look.cheek);
    DrawDirt(c, shape, std::clamp(m.GetFloat(kDirtyLevel, 0.f), 0.f, 1.f));
    // The clip has to end before the outline: half of the 11 unit stroke lies outside the body and
    // would be cut away.
    c.PopClip();

    c.Stroke(body, 11.f, look.outline);
    if (shape.onTop) shape.onTop(c, look);
    if (rtx) DrawRtxOnTop(c, shape, look);
    Gloss(c, shape.gloss, shape.glossRadii, shape.glossAngle, look.black ? 0.35f : 0.85f);
    Vec2 dot = OnOutline(shape, -96.f, -34.f);
    c.Fill(Path::Circle(dot, 10.f), palette::White.WithAlpha(look.black ? 0.35f : 0.8f));
    if (look.gold) {
        // The sparkle at -30 degrees, upper right, is the large one at 22; the other two get 13.
        for (float deg : {-30.f, 160.f, 70.f}) {
            c.Fill(Sparkle(OnOutline(shape, deg, deg < 0.f ? -40.f : -30.f), deg < 0.f ? 22.f : 13.f), palette::White.WithAlpha(0.95f));
        }
    }
    DrawMoodOnTop(c, shape, mood, look);
    // Soap comes after the outline, gloss and mood parts, so foam covers them.
    DrawFoam(c, shape, std::clamp(m.GetFloat(kSoapLevel, 0.f), 0.f, 1.f));
    EndLook(c, look);
}

std::vector<engine::DrawingInput> BodyInputs() {
    // Dirt and soap are read directly in DrawShapeBody; a new material value used for the body
    // belongs in this list too. The names are string_view constants and do not convert to
    // std::string implicitly, hence the explicit construction.
    return {{std::string(kPofoHue), 1.f / 256.f}, {std::string(kDirtyLevel), 1.f / 32.f}, {std::string(kSoapLevel), 1.f / 32.f},
            {std::string(kHealthyLevel), 1.f / 32.f}, {std::string(kGoldSkin)}, {std::string(kBlackEffect)},
            {std::string(kHologram)}};
}


}  // namespace pofo::art

// Pofo's eyes in every shape and state, and the whole pet in one picture.
#include <algorithm>
#include <cmath>
#include <string>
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

// The stops of OpenEye's radial fill: light at its centre, mid at 0.55 of the way out, dark at the
// rim.
struct Iris {
    Color light, mid, dark;
};

Iris IrisOf(Mood mood) {
    // Normal leaves the switch for the return below, which also catches a mood value outside the
    // enum, so a colour set always comes back.
    switch (mood) {
        case Mood::Evil: return {Color::Hex(0xD23A4E), Color::Hex(0x6A1028), palette::Ink};
        case Mood::Radioactive: return {Color::Hex(0x9CFF5A), Color::Hex(0x2E8A2A), Color::Hex(0x173A1E)};
        case Mood::Woman: return {Color::Hex(0x8A4CC8), Color::Hex(0x3D2470), palette::Ink};
        case Mood::Normal: break;
    }
    return {Color::Hex(0x4B3C82), Color::Hex(0x2F2552), palette::Ink};
}

// The curve passes halfway between its ends and its control point. A happy eye has ends at +10 and
// control at -34, so it arches to 12 above `at`; the plain shut eye sags to 14 below.
void ShutEye(Canvas& c, Vec2 at, float w, bool happy, const Color& ink) {
    Path p;
    if (happy) p.MoveTo({at.x - w, at.y + 10.f}).QuadTo({at.x, at.y - 34.f}, {at.x + w, at.y + 10.f});
    else p.MoveTo({at.x - w, at.y - 2.f}).QuadTo({at.x, at.y + 30.f}, {at.x + w, at.y - 2.f});
    c.Stroke(p, 11.f, ink);
}

// `side` is -1 for the left eye, 1 for the right: lashes and brows sit on the outer side.
void Lashes(Canvas& c, Vec2 center, Vec2 radii, float side, bool shut, const Color& ink) {
    for (int i = 0; i < 3; ++i) {
        // Angles for the right eye, with y growing downwards: shut lashes point down at 10, 32 and
        // 54 degrees, open ones up at -18, -44 and -70. The next line mirrors them for the left
        // eye as 180 - deg.
        float deg = shut ? 10.f + i * 22.f : -18.f - i * 26.f;
        float a = (side > 0.f ? deg : 180.f - deg) * 3.14159265f / 180.f;
        Vec2 dir{std::cos(a), std::sin(a)};
        Vec2 from{center.x + dir.x * radii.x * 0.92f, center.y + dir.y * (shut ? 8.f : radii.y * 0.92f)};
        // Shut lashes hang from the lid line instead of the ellipse, at 0.55, 0.75 and 0.95 of the
        // eye's half width.
        if (shut) from = {center.x + side * (radii.x * (0.55f + 0.2f * i)), center.y + 10.f - i * 3.f};
        Vec2 to = from + dir * (20.f - i * 2.f);
        c.Stroke(Path().MoveTo(from).QuadTo(from + dir * 12.f + Vec2{side * 6.f, -6.f}, to + Vec2{side * 4.f, -4.f}), 6.f, ink);
    }
}

// The outer end sits 20 above `top` and the inner end 10 below it, which gives the frown. A
// positive `lift` lowers the brow, because y grows downwards.
void Brow(Canvas& c, Vec2 center, Vec2 radii, float side, float lift, const Color& ink) {
    float top = center.y - radii.y - 10.f + lift;
    Vec2 outer{center.x + side * radii.x * 1.05f, top - 20.f}, inner{center.x - side * radii.x * 0.75f, top + 10.f};
    c.Stroke(Path().MoveTo(outer).QuadTo({center.x, top - 16.f}, inner), 15.f, ink);
}

void OpenEye(Canvas& c, Vec2 center, Vec2 radii, float open, float droop, const Iris& iris, const PofoLook& pl) {
    // Only the height follows `open`. DrawFaceEyes comes here with open at 0.18 or more, which
    // keeps r.y above zero for the division in the lid code.
    Vec2 r{radii.x, radii.y * open};
    Path eye = Path::Ellipse(center, r);
    c.Fill(eye, Paint::Radial({center.x, center.y + r.y * 0.45f}, {r.x * 1.1f, r.y * 1.05f},
                              {{0.f, iris.light}, {0.55f, iris.mid}, {1.f, iris.dark}}));
    // Highlights: a big one up right, a small one down left.
    float k = radii.x / 40.f;
    // Sizes are set for an eye radius of 40 and scaled by k. Height shrinks with the eye but stops
    // at half, so a nearly shut eye keeps a visible glint.
    c.Fill(Path::Ellipse({center.x + 13.f * k, center.y - r.y * 0.38f}, {15.f * k, 15.f * k * std::max(open, 0.5f)}), palette::White);
    c.Fill(Path::Circle({center.x - 14.f * k, center.y + r.y * 0.4f}, 6.5f * k * std::max(open, 0.5f)), palette::White.WithAlpha(0.9f));
    // DrawFaceEyes starts the droop once sick passes 0.5 and reaches 0.4 at sick = 1. At 0.4 the
    // lid edge lies 0.2 of r.y above the eye's centre.
    if (droop > 0.f) {
        // A heavy lid in the body's colour over the top of the eye.
        float lidY = center.y - r.y + 2.f * r.y * droop;
        // One unit wider than the eye, so the lid also covers the eye's soft edge pixels. The
        // rectangle below reaches 60 to each side and 80 up, so larger eye radii need a larger
        // rectangle.
        c.PushClip(Path::Ellipse(center, {r.x + 1.f, r.y + 1.f}));
        c.Fill(Path::Rect({center.x - 60.f, center.y - 80.f, 120.f, lidY - (center.y - 80.f)}),
               Paint::Linear({0.f, center.y - r.y}, {0.f, lidY}, pl.light, pl.base));
        c.PopClip();
        // Half the ellipse's width at the lid's height, so the lid line ends on the eye's edge: at
        // droop 0.4 it is sqrt(1 - 0.04), about 0.98 of r.x. The max keeps rounding from putting a
        // negative number under the root.
        float half = r.x * std::sqrt(std::max(0.f, 1.f - std::pow((lidY - center.y) / r.y, 2.f)));
        c.Stroke(Path().MoveTo({center.x - half, lidY}).LineTo({center.x + half, lidY}), 7.f, palette::Ink);
    }
}

// The order matters: the body would cover a face drawn before it. Each layer opens and closes its
// own look, so nothing is wrapped here.
void DrawWhole(Canvas& c, const Material& m, Vec2 area) {
    PofoBody().draw(c, m, area);
    PofoEyes().draw(c, m, area);
    PofoMouth().draw(c, m, area);
}

}  // namespace

// For each eye the mood's glow or shadow goes down first, then the eye, then lashes or brow on
// top.
void DrawFaceEyes(Canvas& c, const Material& m, const FaceLayout& face, Mood mood, bool rtx) {
    PofoLook look = StateLook(m, mood);
    BeginLook(c, look);
    float open = std::clamp(m.GetFloat(kEyeOpen, 1.f), 0.f, 1.f);
    bool happy = m.IsKeywordEnabled(kEyeHappy);
    engine::Vec4 lv = m.GetVector(kLook);
    // The gaze is held to -1..1 per axis, so the eyes move at most 9 units sideways and 7 up or
    // down from their place.
    Vec2 lookAt{std::clamp(lv.x, -1.f, 1.f), std::clamp(lv.y, -1.f, 1.f)};
    // Illness makes the eyes heavy.
    float droop = std::clamp((look.sick - 0.5f) * 0.8f, 0.f, 0.4f);
    Color ink = look.black ? Color::Hex(0xE8E0FF) : palette::Ink;
    Iris iris = IrisOf(mood);
    // Happy wins over any openness. Below 0.18 the eye becomes a line, as an ellipse that flat
    // would no longer read as an eye.
    bool shut = happy || open < 0.18f;
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.f : 1.f;
        Vec2 at = face.eyes[i];
        Vec2 r = face.eyeRadii;
        Vec2 center{at.x + lookAt.x * 9.f, at.y + lookAt.y * 7.f};
        if (mood == Mood::Woman) {
            // Eyeshadow.
            Vec2 lid{at.x + side * 4.f, at.y - r.y * 0.55f}, lr{r.x * 1.3f, r.y * 0.8f};
            c.Fill(Path::Ellipse(lid, lr), Paint::Radial(lid, lr, {{0.f, Color::Hex(0xB05CD8, 0.5f)}, {0.55f, Color::Hex(0xB05CD8, 0.35f)}, {1.f, Color::Hex(0xB05CD8, 0.f)}}));
        } else if (mood == Mood::Radioactive && !shut) {
            c.Fill(Path::Ellipse(center, r * 1.45f), Paint::Radial(center, r * 1.45f, {{0.f, Color::Hex(0x9CFF5A, 0.55f)}, {1.f, Color::Hex(0x9CFF5A, 0.f)}}));
        }
        if (shut) {
            // A shut eye stays at its resting place and ignores the gaze. Its half width is 32 for
            // an eye radius of 40.
            ShutEye(c, at, 32.f * r.x / 40.f, happy, ink);
        } else {
            OpenEye(c, center, {r.x, r.y}, open, droop, iris, look);
            if (rtx) DrawRtxEye(c, center, {r.x, r.y * open});
        }
        if (mood == Mood::Woman) Lashes(c, shut ? at : center, {r.x, r.y * open}, side, shut, ink);
        // The brow takes the unscaled radii and the resting place, so it does not slide with the
        // gaze or shrink with a blink; it only drops 16 when the eye shuts.
        if (mood == Mood::Evil) Brow(c, at, r, side, shut ? 16.f : 0.f, look.black ? ink : look.outline);
    }
    EndLook(c, look);
}

// Names what DrawFaceEyes reads from the material beyond the body's inputs. A new read there needs
// its entry here.
std::vector<engine::DrawingInput> EyeInputs() {
    std::vector<engine::DrawingInput> in = BodyInputs();
    in.push_back({std::string(kEyeOpen), 1.f / 8.f});
    in.push_back({std::string(kEyeHappy)});
    in.push_back({std::string(kLook)});
    return in;
}

std::vector<engine::DrawingInput> MouthInputs() {
    std::vector<engine::DrawingInput> in = BodyInputs();
    in.push_back({std::string(kMouthShape)});
    in.push_back({std::string(kMouthOpen), 1.f / 8.f});
    return in;
}

// Built on the first call and kept for the rest of the run, so callers may hold on to the
// reference.
const engine::Drawing& PofoWhole() {
    static const engine::Drawing d{"PofoWhole", {kPofoDesign, kPofoDesign}, DrawWhole};
    return d;
}

}  // namespace pofo::art

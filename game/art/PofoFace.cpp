// Pofo's eyes and mouth, and the whole pet in one picture.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/art/PofoArt.h"
#include "game/art/PofoLook.h"

namespace pofo::art {

using engine::Canvas;
using engine::Color;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

constexpr Vec2 kEyes[] = {{190.f, 256.f}, {322.f, 256.f}};
constexpr Vec2 kEyeRadii{40.f, 54.f};
constexpr Vec2 kMouth{256.f, 338.f};
constexpr Color kIris = Color::Hex(0x4B3C82);
constexpr Color kMouthInside = Color::Hex(0x6E1F3A);
constexpr Color kTongue = Color::Hex(0xFF8BA7);

void ShutEye(Canvas& c, Vec2 at, bool happy, const Color& ink) {
    Path p;
    if (happy) p.MoveTo({at.x - 32.f, at.y + 10.f}).QuadTo({at.x, at.y - 34.f}, {at.x + 32.f, at.y + 10.f});
    else p.MoveTo({at.x - 32.f, at.y - 2.f}).QuadTo({at.x, at.y + 30.f}, {at.x + 32.f, at.y - 2.f});
    c.Stroke(p, 11.f, ink);
}

void OpenEye(Canvas& c, Vec2 at, float open, Vec2 look, float droop, const PofoLook& pl) {
    Vec2 radii{kEyeRadii.x, kEyeRadii.y * open};
    Vec2 center{at.x + look.x * 9.f, at.y + look.y * 7.f};
    Path eye = Path::Ellipse(center, radii);
    c.Fill(eye, Paint::Radial({center.x, center.y + radii.y * 0.45f}, {radii.x * 1.1f, radii.y * 1.05f},
                              {{0.f, kIris}, {0.55f, Color::Hex(0x2F2552)}, {1.f, palette::Ink}}));
    // Highlights: a big one up right, a small one down left.
    c.Fill(Path::Ellipse({center.x + 13.f, center.y - radii.y * 0.38f}, {15.f, 15.f * std::max(open, 0.5f)}), palette::White);
    c.Fill(Path::Circle({center.x - 14.f, center.y + radii.y * 0.4f}, 6.5f * std::max(open, 0.5f)), palette::White.WithAlpha(0.9f));
    if (droop > 0.f) {
        // A heavy lid in the body's colour over the top of the eye.
        float lidY = center.y - radii.y + 2.f * radii.y * droop;
        c.PushClip(Path::Ellipse(center, {radii.x + 1.f, radii.y + 1.f}));
        c.Fill(Path::Rect({center.x - 60.f, center.y - 80.f, 120.f, lidY - (center.y - 80.f)}),
               Paint::Linear({0.f, center.y - radii.y}, {0.f, lidY}, pl.light, pl.base));
        c.PopClip();
        float half = radii.x * std::sqrt(std::max(0.f, 1.f - std::pow((lidY - center.y) / radii.y, 2.f)));
        c.Stroke(Path().MoveTo({center.x - half, lidY}).LineTo({center.x + half, lidY}), 7.f, palette::Ink);
    }
}

void DrawEyes(Canvas& c, const Material& m, Vec2) {
    PofoLook look = LookOf(m);
    BeginLook(c, look);
    float open = std::clamp(m.GetFloat(kEyeOpen, 1.f), 0.f, 1.f);
    bool happy = m.IsKeywordEnabled(kEyeHappy);
    engine::Vec4 lv = m.GetVector(kLook);
    Vec2 lookAt{std::clamp(lv.x, -1.f, 1.f), std::clamp(lv.y, -1.f, 1.f)};
    // Illness makes the eyes heavy.
    float droop = std::clamp((look.sick - 0.5f) * 0.8f, 0.f, 0.4f);
    Color ink = look.black ? Color::Hex(0xE8E0FF) : palette::Ink;
    for (Vec2 at : kEyes) {
        if (happy || open < 0.18f) ShutEye(c, at, happy, ink);
        else OpenEye(c, at, open, lookAt, droop, look);
    }
    EndLook(c, look);
}

Path SmileLine(float bend) {
    return Path().MoveTo({kMouth.x - 30.f, kMouth.y - 6.f}).QuadTo({kMouth.x, kMouth.y - 6.f + bend}, {kMouth.x + 30.f, kMouth.y - 6.f});
}

void OpenMouth(Canvas& c, float amount, const Color& ink) {
    float w = 30.f + 12.f * amount, h = 14.f + 58.f * amount;
    float top = kMouth.y - 12.f;
    Path mouth;
    mouth.MoveTo({kMouth.x - w, top});
    mouth.QuadTo({kMouth.x, top + 8.f}, {kMouth.x + w, top});
    mouth.CubicTo({kMouth.x + w, top + h * 0.75f}, {kMouth.x + w * 0.55f, top + h}, {kMouth.x, top + h});
    mouth.CubicTo({kMouth.x - w * 0.55f, top + h}, {kMouth.x - w, top + h * 0.75f}, {kMouth.x - w, top});
    mouth.Close();
    c.Stroke(mouth, 12.f, ink);
    c.Fill(mouth, Paint::Linear({0.f, top}, {0.f, top + h}, Color::Hex(0x3E1024), kMouthInside));
    c.PushClip(mouth);
    c.Fill(Path::Ellipse({kMouth.x + 3.f, top + h * 0.98f}, {w * 0.62f, h * 0.42f}), kTongue);
    c.Fill(Path::Ellipse({kMouth.x - w * 0.15f, top + h * 0.8f}, {w * 0.18f, h * 0.08f}), Color::Hex(0xFFC2D0, 0.8f));
    c.PopClip();
}

void DrawMouth(Canvas& c, const Material& m, Vec2) {
    PofoLook look = LookOf(m);
    BeginLook(c, look);
    Color ink = look.black ? Color::Hex(0xE8E0FF) : palette::Ink;
    auto shape = static_cast<MouthShape>(std::lround(m.GetFloat(kMouthShape, 0.f)));
    float amount = std::clamp(m.GetFloat(kMouthOpen, 0.f), 0.f, 1.f);
    // Illness pulls a smile flat.
    float bend = 26.f * (1.f - look.sick * 0.8f);
    switch (shape) {
        case MouthShape::Talking:
            if (amount < 0.05f) c.Stroke(SmileLine(bend * 0.6f), 10.f, ink);
            else OpenMouth(c, amount, ink);
            break;
        case MouthShape::Sad: c.Stroke(SmileLine(-22.f).Transformed(engine::Affine2::Translate({0.f, 14.f})), 10.f, ink); break;
        case MouthShape::Neutral: c.Stroke(SmileLine(5.f), 10.f, ink); break;
        default: c.Stroke(SmileLine(bend), 10.f, ink); break;
    }
    EndLook(c, look);
}

void DrawWhole(Canvas& c, const Material& m, Vec2 area) {
    PofoBody().draw(c, m, area);
    PofoEyes().draw(c, m, area);
    PofoMouth().draw(c, m, area);
}

}  // namespace

const engine::Drawing& PofoEyes() {
    static const engine::Drawing d{"PofoEyes", {kPofoDesign, kPofoDesign}, DrawEyes, [] {
        std::vector<engine::DrawingInput> in = BodyInputs();
        in.push_back({std::string(kEyeOpen), 1.f / 8.f});
        in.push_back({std::string(kEyeHappy)});
        in.push_back({std::string(kLook)});
        return in;
    }()};
    return d;
}

const engine::Drawing& PofoMouth() {
    static const engine::Drawing d{"PofoMouth", {kPofoDesign, kPofoDesign}, DrawMouth, [] {
        std::vector<engine::DrawingInput> in = BodyInputs();
        in.push_back({std::string(kMouthShape)});
        in.push_back({std::string(kMouthOpen), 1.f / 8.f});
        return in;
    }()};
    return d;
}

const engine::Drawing& PofoWhole() {
    static const engine::Drawing d{"PofoWhole", {kPofoDesign, kPofoDesign}, DrawWhole};
    return d;
}

float QuantizeMouthOpen(float amount, int steps) {
    steps = std::max(steps, 1);
    return std::round(std::clamp(amount, 0.f, 1.f) * steps) / steps;
}

}  // namespace pofo::art

// Pofo's body: the blob with its shading, cheeks and gloss, then dirt and soap foam.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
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

float Smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

// Each spot shows once the level passes its threshold, so dirt builds up gradually.
struct Spot {
    float x, y, rx, ry, angle, threshold;
};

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

constexpr Bubble kFoam[] = {
    {256, 86, 44, 0.02f},  {206, 96, 36, 0.08f},  {306, 94, 38, 0.12f}, {164, 118, 30, 0.2f},
    {350, 116, 32, 0.25f}, {232, 58, 28, 0.3f},   {286, 56, 30, 0.35f}, {128, 152, 24, 0.4f},
    {386, 150, 26, 0.45f}, {258, 40, 20, 0.5f},   {74, 300, 24, 0.55f}, {438, 296, 26, 0.58f},
    {62, 344, 18, 0.62f},  {452, 344, 20, 0.66f}, {100, 250, 18, 0.7f}, {414, 244, 18, 0.74f},
    {190, 64, 18, 0.78f},  {330, 62, 18, 0.82f},  {96, 408, 20, 0.86f}, {416, 410, 22, 0.9f},
    {84, 200, 14, 0.93f},  {428, 196, 14, 0.96f},
};

void DrawDirt(Canvas& c, float level) {
    if (level <= 0.01f) return;
    c.PushClip(PofoBodyPath());
    // A dull brown film over the whole body first.
    c.Fill(PofoBodyPath(), Color::Hex(0x6B4A2A, 0.22f * level));
    for (const Spot& s : kDirt) {
        float show = Smooth(s.threshold, s.threshold + 0.12f, level);
        if (show <= 0.f) continue;
        c.Save();
        c.Translate({s.x, s.y});
        c.Rotate(s.angle);
        c.Shadow(Path::Ellipse({0.f, 0.f}, {s.rx, s.ry}), Color::Hex(0x6B4423, 0.75f * show), 2.5f);
        // Smaller dark speck and a couple of splash dots make it read as mud, not a shadow.
        c.Fill(Path::Ellipse({s.rx * 0.25f, -s.ry * 0.1f}, {s.rx * 0.45f, s.ry * 0.45f}), Color::Hex(0x4E3018, 0.55f * show));
        c.Fill(Path::Circle({s.rx * 1.25f, s.ry * 0.6f}, std::max(3.f, s.ry * 0.22f)), Color::Hex(0x5C3A1E, 0.7f * show));
        c.Fill(Path::Circle({-s.rx * 1.15f, -s.ry * 0.5f}, std::max(2.5f, s.ry * 0.16f)), Color::Hex(0x5C3A1E, 0.6f * show));
        c.Restore();
    }
    c.PopClip();
}

void DrawBubble(Canvas& c, const Bubble& b, float show) {
    float r = b.r * (0.6f + 0.4f * show);
    Vec2 at{b.x, b.y};
    c.Fill(Path::Circle(at, r),
           Paint::Radial({b.x - r * 0.3f, b.y - r * 0.35f}, {r * 1.4f, r * 1.4f},
                         {{0.f, Color::Hex(0xFFFFFF, show)}, {0.55f, Color::Hex(0xF4FAFF, show)},
                          {1.f, Color::Hex(0xCFE6FA, show)}}));
    c.Stroke(Path::Circle(at, r), 2.5f, Color::Hex(0xA9CDEB, 0.9f * show));
    c.Fill(Path::Ellipse({b.x - r * 0.35f, b.y - r * 0.4f}, {r * 0.28f, r * 0.18f}), Color::Hex(0xFFFFFF, show));
}

void DrawFoam(Canvas& c, float level) {
    if (level <= 0.01f) return;
    for (const Bubble& b : kFoam) {
        float show = Smooth(b.threshold, b.threshold + 0.1f, level);
        if (show > 0.f) DrawBubble(c, b, show);
    }
}

void DrawBody(Canvas& c, const Material& m, Vec2) {
    PofoLook look = LookOf(m);
    BeginLook(c, look);
    GroundShadow(c, {256.f, 466.f}, {170.f, 20.f}, look.hologram ? 0.f : 0.35f);
    Path body = PofoBodyPath();
    c.Fill(body, Paint::Radial({205.f, 185.f}, {350.f, 340.f}, {{0.f, look.light}, {0.42f, look.base}, {1.f, look.dark}}));

    c.PushClip(body);
    // Bounce light off the floor and a darker belly make it round.
    c.Shadow(Path::Ellipse({256.f, 520.f}, {250.f, 120.f}), look.dark.WithAlpha(0.55f), 30.f);
    c.Shadow(Path::Ellipse({256.f, 486.f}, {150.f, 24.f}), look.light.WithAlpha(0.35f), 10.f);
    c.PopClip();

    // Cheeks.
    for (float x : {146.f, 366.f}) {
        c.Fill(Path::Ellipse({x, 322.f}, {36.f, 21.f}),
               Paint::Radial({x, 322.f}, {36.f, 21.f}, {{0.f, look.cheek}, {0.6f, look.cheek.WithAlpha(look.cheek.a * 0.6f)},
                                                      {1.f, look.cheek.WithAlpha(0.f)}}));
    }
    DrawDirt(c, std::clamp(m.GetFloat(kDirtyLevel, 0.f), 0.f, 1.f));

    c.Stroke(body, 11.f, look.outline);
    Gloss(c, {176.f, 158.f}, {54.f, 30.f}, -38.f, look.black ? 0.35f : 0.85f);
    c.Fill(Path::Circle({236.f, 118.f}, 10.f), palette::White.WithAlpha(look.black ? 0.35f : 0.8f));
    if (look.gold) {
        for (auto [x, y, r] : {std::tuple{372.f, 170.f, 22.f}, {118.f, 262.f, 14.f}, {318.f, 420.f, 12.f}}) {
            c.Fill(Sparkle({x, y}, r), palette::White.WithAlpha(0.95f));
        }
    }
    DrawFoam(c, std::clamp(m.GetFloat(kSoapLevel, 0.f), 0.f, 1.f));
    EndLook(c, look);
}

}  // namespace

std::vector<engine::DrawingInput> BodyInputs() {
    return {{std::string(kPofoHue), 1.f / 256.f}, {std::string(kDirtyLevel), 1.f / 32.f}, {std::string(kSoapLevel), 1.f / 32.f},
            {std::string(kHealthyLevel), 1.f / 32.f}, {std::string(kGoldSkin)}, {std::string(kBlackEffect)},
            {std::string(kHologram)}};
}

const engine::Drawing& PofoBody() {
    static const engine::Drawing d{"PofoBody", {kPofoDesign, kPofoDesign}, DrawBody, BodyInputs()};
    return d;
}

}  // namespace pofo::art

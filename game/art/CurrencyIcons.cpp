// Coins, tickets, skip tokens and the level badge's star.
#include <vector>

#include "game/art/ArtKit.h"
#include "game/art/Icons.h"

namespace pofo::art {

using engine::Canvas;
using engine::Color;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

const std::vector<engine::DrawingInput> kNoInputs;

// The rim shades from light to dark and the face from dark to mid; the opposed directions make the
// face look sunken. The edge colour is the rim's outline.
struct MedalColors {
    Color light, mid, dark, edge;
};

// A round token: rim, sunken face, gloss. The emblem goes on top.
void Medal(Canvas& c, const MedalColors& k) {
    // Radius 54 around 64 spans 10 to 118, the gradient ends passed below; the face's 23 and 105
    // follow from 41 likewise. Change a radius and its ends together.
    Path rim = Path::Circle({64.f, 64.f}, 54.f);
    IconShape(c, rim, 10.f, 118.f, {k.light, k.dark, k.edge});
    Path face = Path::Circle({64.f, 64.f}, 41.f);
    c.Fill(face, Paint::Linear({0.f, 23.f}, {0.f, 105.f}, k.dark, k.mid));
    c.Stroke(face, 4.f, Shade(k.dark, -0.25f).WithAlpha(0.7f));
    // Angles grow clockwise from the right, so 20 to 160 lights the lower edge of the face.
    c.Stroke(Path().ArcTo({64.f, 64.f}, {41.f, 41.f}, 20.f, 160.f), 3.f, k.light.WithAlpha(0.8f));
}

void Coin(Canvas& c, const Material&, Vec2) {
    MedalColors gold{palette::GoldLight, palette::Gold, palette::GoldDark, palette::GoldEdge};
    Medal(c, gold);
    Path star = Path::Star({64.f, 66.f}, 27.f, 12.f, 5, 0.f, 0.3f);
    // The same star three units lower goes first and shows beneath the bright one as its shadow.
    c.Fill(star.Transformed(engine::Affine2::Translate({0.f, 3.f})), Shade(palette::GoldDark, -0.3f).WithAlpha(0.6f));
    c.Fill(star, Paint::Linear({0.f, 40.f}, {0.f, 92.f}, palette::GoldLight, palette::Gold));
    Gloss(c, {40.f, 36.f}, {14.f, 8.f}, -40.f, 0.9f);
    c.Fill(Sparkle({96.f, 30.f}, 10.f), palette::White);
}

void SkipToken(Canvas& c, const Material&, Vec2) {
    Medal(c, {Color::Hex(0xD9C2FF), Color::Hex(0x9A6BF2), Color::Hex(0x6A3CC9), Color::Hex(0x3B1E86)});
    // Fast-forward: two rounded triangles.
    Path arrows = RoundedPolygon({{38.f, 44.f}, {64.f, 64.f}, {38.f, 84.f}}, 4.f);
    // Both triangles share one path, so shadow and fill are each drawn once for the pair.
    arrows.Append(RoundedPolygon({{62.f, 44.f}, {90.f, 64.f}, {62.f, 84.f}}, 4.f));
    c.Fill(arrows.Transformed(engine::Affine2::Translate({0.f, 3.f})), Color::Hex(0x2A1260, 0.5f));
    c.Fill(arrows, palette::White);
    Gloss(c, {40.f, 36.f}, {14.f, 8.f}, -40.f, 0.85f);
}

// Runs clockwise from the top left, each line ending where the next arc begins.
Path TicketShape() {
    const float l = 12.f, t = 34.f, r = 116.f, b = 94.f, k = 10.f, notch = 11.f, mid = (t + b) * 0.5f;
    Path p;
    p.MoveTo({l + k, t});
    p.LineTo({r - k, t});
    p.ArcTo({r - k, t + k}, {k, k}, -90.f, 0.f);
    p.LineTo({r, mid - notch});
    // Running backwards from -90 to -270 passes through the left, so the notch bites into the
    // ticket; a forward arc would bulge outwards.
    p.ArcTo({r, mid}, {notch, notch}, -90.f, -270.f);
    p.LineTo({r, b - k});
    p.ArcTo({r - k, b - k}, {k, k}, 0.f, 90.f);
    p.LineTo({l + k, b});
    p.ArcTo({l + k, b - k}, {k, k}, 90.f, 180.f);
    p.LineTo({l, mid + notch});
    p.ArcTo({l, mid}, {notch, notch}, 90.f, -90.f);
    p.LineTo({l, t + k});
    p.ArcTo({l + k, t + k}, {k, k}, 180.f, 270.f);
    p.Close();
    return p;
}

void Ticket(Canvas& c, const Material&, Vec2) {
    c.Save();
    // Moving to the centre, rotating and moving back turns the ticket about (64, 64), so
    // everything below can use upright coordinates.
    c.Translate({64.f, 64.f});
    c.Rotate(-14.f);
    c.Translate({-64.f, -64.f});
    Path ticket = TicketShape();
    IconShape(c, ticket, 34.f, 94.f, {Color::Hex(0xFFC86B), Color::Hex(0xFF6A5C), Color::Hex(0xA8342B)});
    // The band is a plain rectangle wider than the ticket; the clip trims it to the rounded
    // outline.
    c.PushClip(ticket);
    c.Fill(Path::Rect({0.f, 34.f, 128.f, 14.f}), palette::White.WithAlpha(0.3f));
    c.PopClip();
    // Dashes 6 units tall start every 10 units, leaving gaps of 4, to suggest a tear line.
    for (float y = 40.f; y < 92.f; y += 10.f) {
        c.Fill(Path::RoundedRect({43.f, y, 4.f, 6.f}, 2.f), Color::Hex(0xFFF1DC, 0.9f));
    }
    Path star = Path::Star({80.f, 64.f}, 18.f, 8.f, 5, 0.f, 0.3f);
    c.Fill(star.Transformed(engine::Affine2::Translate({0.f, 2.f})), Color::Hex(0xA8342B, 0.5f));
    c.Fill(star, palette::White);
    c.Restore();
}

void Level(Canvas& c, const Material&, Vec2) {
    Path star = Path::Star({64.f, 68.f}, 60.f, 32.f, 5, 0.f, 0.35f);
    IconShape(c, star, 8.f, 124.f, {Color::Hex(0xFFE35C), Color::Hex(0xFF9A1F), Color::Hex(0xB24E06)});
    Path inner = Path::Star({64.f, 69.f}, 44.f, 24.f, 5, 0.f, 0.4f);
    c.Fill(inner, Paint::Radial({64.f, 60.f}, 44.f, Color::Hex(0xFFF6B8), Color::Hex(0xFFC53A)));
    c.Stroke(inner, 2.5f, Color::Hex(0xE0801A, 0.6f));
    Gloss(c, {40.f, 44.f}, {12.f, 7.f}, -35.f, 0.8f);
}

}  // namespace

const engine::Drawing& CoinIcon() {
    // Built on the first call and shared afterwards, so the returned reference stays valid; the
    // other accessors work the same way.
    static const engine::Drawing d{"CoinIcon", {kIconDesign, kIconDesign}, Coin, kNoInputs};
    return d;
}

const engine::Drawing& TicketIcon() {
    static const engine::Drawing d{"TicketIcon", {kIconDesign, kIconDesign}, Ticket, kNoInputs};
    return d;
}

const engine::Drawing& SkipTokenIcon() {
    static const engine::Drawing d{"SkipTokenIcon", {kIconDesign, kIconDesign}, SkipToken, kNoInputs};
    return d;
}

const engine::Drawing& LevelStar() {
    static const engine::Drawing d{"LevelStar", {kIconDesign, kIconDesign}, Level, kNoInputs};
    return d;
}

}  // namespace pofo::art

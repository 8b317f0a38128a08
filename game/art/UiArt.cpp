/*
 * Paints the backgrounds of panels, buttons and bars straight from the size they are given, with
 * colours and widths read from the material and defaults for what it leaves out. Each painter
 * insets its shape from the area to leave room for outline or shadow, and draws nothing when no
 * space is left. The public functions wrap the painters in shared Drawing objects whose input
 * lists must match what the painter reads.
 */
#include "game/art/UiArt.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/art/ArtKit.h"

namespace pofo::art {

using engine::Canvas;
using engine::Color;
using engine::Material;
using engine::Paint;
using engine::Path;
using engine::RectF;

namespace {

constexpr float kMargin = 18.f;
constexpr float kLip = 0.12f;

// The body starts 10.8 units from the top but is 36 shorter than the area, which leaves 25.2 below
// it for the shadow that falls 8 units down. An area of 420 x 260 gives a body of 384 x 224.
void Panel(Canvas& c, const Material& m, Vec2 area) {
    Color fill = m.GetColor(kUiColor, palette::Cream);
    Color edge = m.GetColor(kUiOutlineColor, Shade(engine::ShiftHue(fill, 0.02f), -0.18f));
    float radius = m.GetFloat(kUiRadius, 40.f);
    float outline = m.GetFloat(kUiOutline, 6.f);
    RectF body{kMargin, kMargin * 0.6f, area.x - 2 * kMargin, area.y - 2 * kMargin};
    if (body.Empty()) return;
    Path shape = Path::RoundedRect(body, radius);
    c.Shadow(shape, Color{0.18f, 0.1f, 0.3f, 0.28f}, 8.f, {0.f, 8.f});
    c.Fill(shape, Paint::Linear({0.f, body.y}, {0.f, body.Bottom()}, Shade(fill, 0.35f), fill));
    // A lighter inner band along the top edge makes the panel look soft and raised.
    c.PushClip(shape);
    // With an outline of 6 the band's centre line lies 9.6 units inside the edge. The radius
    // shrinks by the same amount to keep the corners parallel, and stops at 0 for sharp ones.
    c.Stroke(Path::RoundedRect(body.Inflated(-outline * 1.6f), std::max(radius - outline * 1.6f, 0.f)), outline * 0.8f,
             palette::White.WithAlpha(0.55f));
    c.PopClip();
    c.Stroke(shape, outline, edge);
}

void Button(Canvas& c, const Material& m, Vec2 area) {
    Color base = m.GetColor(kUiColor, Color::Hex(0x5CD65C));
    bool pressed = m.IsKeywordEnabled(kUiPressed);
    // Must come before the edge, lip and face colours are worked out from base, so that they grey
    // along with it. An outline colour set in the material is kept as it is.
    if (m.IsKeywordEnabled(kUiDisabled)) base = engine::Lerp(engine::Desaturate(base, 1.f), Color::Hex(0xB8B4C4), 0.5f);
    float outline = m.GetFloat(kUiOutline, 5.f);
    Color edge = m.GetColor(kUiOutlineColor, Shade(engine::ShiftHue(base, 0.03f), -0.55f));
    RectF full{outline, outline, area.x - 2 * outline, area.y - 2 * outline};
    if (full.Empty()) return;
    // An area of 320 x 110 with outline 5 leaves 310 x 100 inside, so the lip is 12 and the
    // default radius 32. The minimum of 4 takes over below a height of about 33.
    float lip = std::max(4.f, full.h * kLip);
    float radius = std::min(m.GetFloat(kUiRadius, full.h * 0.32f), full.h * 0.5f);
    // Pressed, the face sinks into the lip.
    float sink = pressed ? lip * 0.75f : 0.f;
    RectF face{full.x, full.y + sink, full.w, full.h - lip};
    // The lip shape stays put while the face moves. With a lip of 12, a pressed face sinks 9 and
    // leaves 3 showing; the button's overall bottom edge does not change.
    Path lipShape = Path::RoundedRect({full.x, full.y + lip, full.w, full.h - lip}, radius);
    Path faceShape = Path::RoundedRect(face, radius);
    // Both outlines go down before both fills. The fills hide the inner half of each stroke and
    // the part of the face's outline that crosses the lip, so one line is left around the whole
    // button.
    c.Stroke(lipShape, outline * 2.f, edge);
    c.Stroke(faceShape, outline * 2.f, edge);
    c.Fill(lipShape, Shade(engine::ShiftHue(base, 0.02f), -0.3f));
    c.Fill(faceShape, Paint::Linear({0.f, face.y}, {0.f, face.Bottom()}, Shade(base, pressed ? 0.1f : 0.28f), base));
    // Gloss on the upper half of the face.
    RectF gloss{face.x + face.h * 0.18f, face.y + face.h * 0.1f, face.w - face.h * 0.36f, face.h * 0.32f};
    if (!gloss.Empty()) c.Fill(Path::RoundedRect(gloss, gloss.h * 0.5f), palette::White.WithAlpha(pressed ? 0.18f : 0.32f));
}

void Bar(Canvas& c, const Material& m, Vec2 area) {
    Color fill = m.GetColor(kUiColor, Color::Hex(0x5CD65C));
    float amount = std::clamp(m.GetFloat(kUiFill, 1.f), 0.f, 1.f);
    float outline = m.GetFloat(kUiOutline, 4.f);
    RectF track{outline, outline, area.x - 2 * outline, area.y - 2 * outline};
    if (track.Empty()) return;
    float radius = track.h * 0.5f;
    Path shape = Path::RoundedRect(track, radius);
    c.Stroke(shape, outline * 2.f, m.GetColor(kUiOutlineColor, Color::Hex(0x4A3F66)));
    c.Fill(shape, Paint::Linear({0.f, track.y}, {0.f, track.Bottom()}, Color::Hex(0x2E2745), Color::Hex(0x4A4166)));
    if (amount > 0.f) {
        c.PushClip(shape);
        // Never narrower than the track is high, so the ends stay round. On a track of 312 x 36, a
        // fill of 0.02 would be 6.24 wide and is drawn 36 wide; a fill of 0 draws no level at all.
        RectF level{track.x, track.y, std::max(track.w * amount, track.h), track.h};
        Path bar = Path::RoundedRect(level, radius);
        c.Fill(bar, Paint::Linear({0.f, level.y}, {0.f, level.Bottom()}, Shade(fill, 0.35f), Shade(fill, -0.12f)));
        c.Fill(Path::RoundedRect({level.x + radius * 0.6f, level.y + level.h * 0.16f, std::max(level.w - radius * 1.2f, 0.f),
                                  level.h * 0.24f},
                                 level.h * 0.12f),
               palette::White.WithAlpha(0.45f));
        c.PopClip();
    }
}

}  // namespace

const engine::Drawing& PanelBackground() {
    static const engine::Drawing d{"PanelBackground", {}, Panel,
                                   std::vector<engine::DrawingInput>{{std::string(kUiColor)}, {std::string(kUiOutlineColor)},
                                                                     {std::string(kUiRadius)}, {std::string(kUiOutline)}}};
    return d;
}

const engine::Drawing& ButtonBackground() {
    static const engine::Drawing d{"ButtonBackground", {}, Button,
                                   std::vector<engine::DrawingInput>{{std::string(kUiColor)}, {std::string(kUiOutlineColor)},
                                                                     {std::string(kUiRadius)}, {std::string(kUiOutline)},
                                                                     {std::string(kUiPressed)}, {std::string(kUiDisabled)}}};
    return d;
}

// The radius is not among the inputs, because Bar takes it from the track's height.
const engine::Drawing& BarBackground() {
    static const engine::Drawing d{"BarBackground", {}, Bar,
                                   std::vector<engine::DrawingInput>{{std::string(kUiColor)}, {std::string(kUiOutlineColor)},
                                                                     {std::string(kUiOutline)}, {std::string(kUiFill), 1.f / 128.f}}};
    return d;
}

float PanelMargin() { return kMargin; }
// The share applies to the height inside the outline, before Button's minimum of 4 units.
float ButtonLipShare() { return kLip; }

}  // namespace pofo::art

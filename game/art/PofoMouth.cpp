// Pofo's mouth in every state: the smile, the talking mouth and the sad and neutral lines;
// fangs when evil, a green tongue when radioactive, lipstick for the woman.
#include <algorithm>
#include <cmath>

#include "game/art/ArtKit.h"
#include "game/art/PofoArt.h"
#include "game/art/PofoParts.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

// The usual mouth colours; OpenMouth swaps the inside and tongue for greens when radioactive.
constexpr Color kMouthInside = Color::Hex(0x6E1F3A);
constexpr Color kTongue = Color::Hex(0xFF8BA7);
constexpr Color kLipstick = Color::Hex(0xE8264F);

// Mouths are drawn around (0, 0), the face layout's mouth point.
Path SmileLine(float bend) { return Path().MoveTo({-30.f, -6.f}).QuadTo({0.f, -6.f + bend}, {30.f, -6.f}); }

// `root` is the middle of the fang's base; size 1 is 12 wide and 14 long. The fill covers the
// inner half of the stroke, leaving a thin outline.
void Fang(Canvas& c, Vec2 root, float size, bool up) {
    float dir = up ? -1.f : 1.f;
    Path f;
    f.MoveTo({root.x - 6.f * size, root.y}).LineTo({root.x, root.y + dir * 14.f * size}).LineTo({root.x + 6.f * size, root.y}).Close();
    c.Stroke(f, 3.f, palette::Ink);
    c.Fill(f, palette::White);
}

// Full lips; `bend` lifts the corners (smile) or drops them (pout).
void Lips(Canvas& c, float bend, float width, bool rtx) {
    // With y growing downwards, a bend of 26 raises the corners to about -15, and the pout's -22
    // drops them to about 2.
    float w = width, y = -6.f, corner = y - bend * 0.35f;
    Path lips;
    lips.MoveTo({-w, corner});
    // The two curves meet lower than their control points, which makes the dip in the middle of
    // the upper lip.
    lips.CubicTo({-w * 0.6f, y - 16.f}, {-w * 0.2f, y - 18.f}, {0.f, y - 10.f});
    lips.CubicTo({w * 0.2f, y - 18.f}, {w * 0.6f, y - 16.f}, {w, corner});
    lips.CubicTo({w * 0.6f, y + 20.f + bend * 0.2f}, {-w * 0.6f, y + 20.f + bend * 0.2f}, {-w, corner});
    lips.Close();
    c.Stroke(lips, 5.f, Shade(kLipstick, -0.5f));
    c.Fill(lips, Paint::Linear({0.f, y - 18.f}, {0.f, y + 18.f}, Shade(kLipstick, 0.15f), Shade(kLipstick, -0.2f)));
    // The line where the lips meet, stopping 4 short of each corner so it stays inside the shape.
    c.Stroke(Path().MoveTo({-w + 4.f, corner}).QuadTo({0.f, y + bend * 0.25f}, {w - 4.f, corner}), 4.f, Shade(kLipstick, -0.55f));
    c.Fill(Path::Ellipse({-w * 0.3f, y + 7.f}, {w * 0.22f, 3.5f}), palette::White.WithAlpha(rtx ? 0.9f : 0.55f));
}

void OpenMouth(Canvas& c, float amount, const Color& ink, Mood mood, bool rtx) {
    // From barely open to wide open the half width grows from 30 to 42 and the height from 14 to
    // 72. `top` is fixed, so the mouth opens downwards like a jaw.
    float w = 30.f + 12.f * amount, h = 14.f + 58.f * amount;
    float top = -12.f;
    Path mouth;
    mouth.MoveTo({-w, top});
    mouth.QuadTo({0.f, top + 8.f}, {w, top});
    mouth.CubicTo({w, top + h * 0.75f}, {w * 0.55f, top + h}, {0.f, top + h});
    mouth.CubicTo({-w * 0.55f, top + h}, {-w, top + h * 0.75f}, {-w, top});
    mouth.Close();
    bool woman = mood == Mood::Woman, toxic = mood == Mood::Radioactive;
    // The woman's thicker stroke in lipstick colour stands in for lips around the open mouth.
    c.Stroke(mouth, woman ? 16.f : 12.f, woman ? kLipstick : ink);
    Color inside = toxic ? Color::Hex(0x1F4A22) : kMouthInside;
    c.Fill(mouth, Paint::Linear({0.f, top}, {0.f, top + h}, Shade(inside, -0.4f), inside));
    // The tongue is centred near the bottom edge and would spill over the chin without this clip.
    // It is popped before the lip highlight, which lies above the mouth's top.
    c.PushClip(mouth);
    Color tongue = toxic ? Color::Hex(0x9CFF5A) : kTongue;
    c.Fill(Path::Ellipse({3.f, top + h * 0.98f}, {w * 0.62f, h * 0.42f}), tongue);
    c.Fill(Path::Ellipse({-w * 0.15f, top + h * 0.8f}, {w * 0.18f, h * 0.08f}), Shade(tongue, 0.5f).WithAlpha(rtx ? 1.f : 0.8f));
    if (rtx) c.Fill(Path::Circle({w * 0.3f, top + h * 0.72f}, 3.5f), palette::White);
    c.PopClip();
    if (woman) c.Fill(Path::Ellipse({-w * 0.4f, top - 4.f}, {w * 0.2f, 3.f}), palette::White.WithAlpha(0.6f));
    if (mood == Mood::Evil) {
        // At 0.45 of the half width the sagging upper edge lies about 3.2 below `top`, so a root
        // at +3 sits on it.
        Fang(c, {-w * 0.45f, top + 3.f}, 1.f, false);
        Fang(c, {w * 0.45f, top + 3.f}, 1.f, false);
    }
}

// The glossy pass repeats the line thinner and paler, shifted up and left, as a highlight along
// the stroke.
void Line(Canvas& c, const Path& p, const Color& ink, bool rtx) {
    c.Stroke(p, 10.f, ink);
    if (rtx) c.Stroke(p.Transformed(engine::Affine2::Translate({-2.f, -3.f})), 2.5f, palette::White.WithAlpha(0.55f));
}

}  // namespace

// Chooses between the open mouth and a closed line or lips, and draws either around (0, 0) after
// moving to the face's mouth point.
void DrawFaceMouth(Canvas& c, const Material& m, const FaceLayout& face, Mood mood, bool rtx) {
    PofoLook look = StateLook(m, mood);
    BeginLook(c, look);
    c.Save();
    // Moving before scaling keeps mouthScale from shifting the mouth point itself.
    c.Translate(face.mouth);
    c.Scale(face.mouthScale, face.mouthScale);
    Color ink = look.black ? Color::Hex(0xE8E0FF) : palette::Ink;
    // Rounds to the nearest shape. A number that matches none of the cases below is drawn as a
    // smile.
    auto shape = static_cast<MouthShape>(std::lround(m.GetFloat(kMouthShape, 0.f)));
    float amount = std::clamp(m.GetFloat(kMouthOpen, 0.f), 0.f, 1.f);
    // Illness pulls a smile flat.
    float bend = 26.f * (1.f - look.sick * 0.8f);
    // A talking mouth under 0.05 open is drawn closed, as a gentler smile, so pauses between
    // sounds do not leave a slit.
    if (shape == MouthShape::Talking && amount >= 0.05f) {
        OpenMouth(c, amount, ink, mood, rtx);
    } else {
        // Bends for a healthy pet: 15.6 while talking with the mouth closed, -22 sad, 5 neutral
        // and 26 smiling. Only the smile and the talking line flatten with illness.
        float b = shape == MouthShape::Talking ? bend * 0.6f : shape == MouthShape::Sad ? -22.f : shape == MouthShape::Neutral ? 5.f : bend;
        // The sad line arches upwards, so it is moved 14 down to stay in the mouth's place.
        float drop = shape == MouthShape::Sad ? 14.f : 0.f;
        c.Translate({0.f, drop});
        if (mood == Mood::Woman) {
            Lips(c, b, 28.f, rtx);
        } else if (mood == Mood::Evil) {
            // A lopsided grin with fangs.
            Path grin = Path().MoveTo({-32.f, -8.f}).QuadTo({4.f, -6.f + b}, {34.f, -16.f});
            Line(c, grin, ink, rtx);
            // A curve's middle moves by half of what its control point moves, so roots at 0.45 and
            // 0.4 of `b` stay close to the grin as it flattens.
            Fang(c, {-12.f, -6.f + b * 0.45f}, 0.9f, false);
            Fang(c, {14.f, -8.f + b * 0.4f}, 0.9f, false);
        } else {
            Line(c, SmileLine(b), ink, rtx);
            if (mood == Mood::Radioactive && shape != MouthShape::Sad) {
                // A glowing drip at the corner.
                c.Fill(Path().MoveTo({26.f, -4.f}).CubicTo({32.f, 8.f}, {36.f, 14.f}, {30.f, 18.f}).CubicTo({22.f, 18.f}, {22.f, 8.f}, {26.f, -4.f}).Close(),
                       Color::Hex(0x9CFF5A));
            }
        }
    }
    // Undoes the move, the scale and the sad drop before the layer opened by BeginLook is closed,
    // so the two nest properly.
    c.Restore();
    EndLook(c, look);
}

// Rounds to the nearest of `steps` equal parts: 0.3 in 8 steps is 2.4, rounded to 2, giving 0.25.
// Zero or negative steps count as 1, which avoids a division by zero.
float QuantizeMouthOpen(float amount, int steps) {
    steps = std::max(steps, 1);
    return std::round(std::clamp(amount, 0.f, 1.f) * steps) / steps;
}

}  // namespace pofo::art

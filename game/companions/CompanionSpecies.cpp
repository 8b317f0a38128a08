// The five species, drawn side-on facing right: tail, legs, body, head, ears, face, pattern.
#include <cmath>
#include <tuple>

#include "game/companions/CompanionParts.h"

namespace pofo::art {

using engine::Canvas;
using engine::Paint;
using engine::Path;

namespace {

const Color kEarPink = Color::Hex(0xFFB3C7);

Path Body(Vec2 c, Vec2 r) { return Path::Ellipse(c, r); }

// Draws `fill` only inside `clip`.
template <class F>
void Inside(Canvas& c, const Path& clip, F fill) {
    // Runs the lambda at once between a push and its pop, so it may capture by reference and the
    // clip doesn't carry over to the next shapes.
    c.PushClip(clip);
    fill();
    c.PopClip();
}

Path Triangle(Vec2 a, Vec2 b, Vec2 d, float cut = 6) { return RoundedPolygon({a, b, d}, cut); }

// Gives an open curve that is stroked, not filled: the callers draw it twice, wide in the outline
// colour and then narrower in the fur colour.
Path Tail(Vec2 from, Vec2 c1, Vec2 c2, Vec2 to) {
    Path p;
    p.MoveTo(from);
    p.CubicTo(c1, c2, to);
    return p;
}

}  // namespace

// Paints from back to front: tail, legs, body, ears, head, face, so that later parts hide the
// joints of earlier ones. Markings on the body and head are clipped to them and can be rough
// shapes that overshoot. The skin changes only colours and markings, not the build.
void DrawCat(Canvas& c, const PetLook& k) {
    const bool points = k.skin == kPoints, tux = k.skin == kTuxedo;
    const Color out = OutlineOf(k.body);
    const Color tailTip = points ? k.mark : k.body;
    // Tail curling up behind.
    Path tail = Tail({70, 190}, {30, 190}, {18, 130}, {40, 96});
    // Strokes of 30 and 18 leave an outline of 6 on each side, as Part does by default.
    c.Stroke(tail, 30, out);
    c.Stroke(tail, 18, k.body);
    c.Fill(Path::Circle({40, 98}, 11), tailTip);
    if (k.skin == kStripes)
        for (Vec2 p : {Vec2{26, 150}, Vec2{24, 124}}) c.Fill(Path::Ellipse(p, {10, 4}), k.mark);
    Legs(c, k, 196, 42, 20, points ? k.mark : tux ? k.belly : Shade(k.body, 0.15f));
    const Path body = Body({122, 188}, {64, 40});
    Part(c, body, Shaded(k.body, 148, 228), out);
    Inside(c, body, [&] {
        c.Fill(Path::Ellipse({146, 204}, {40, 24}), tux ? k.belly : k.belly.WithAlpha(0.9f));
        if (k.skin == kStripes)
            for (float x : {84.f, 106.f, 128.f}) {
                Path s;
                s.MoveTo({x - 6, 148});
                s.QuadTo({x + 6, 170}, {x - 2, 190});
                c.Stroke(s, 9, k.mark);
            }
    });
    // Ears.
    const Vec2 h{172, 112};
    for (auto [a, b, d] : {std::tuple{Vec2{124, 96}, Vec2{134, 42}, Vec2{162, 68}}, std::tuple{Vec2{178, 64}, Vec2{212, 40}, Vec2{222, 92}}}) {
        Path ear = Triangle(a, b, d, 8);
        Part(c, ear, points ? Paint(k.mark) : Shaded(k.body, 40, 96), out);
        // The inner ear is the same triangle with each corner moved 35% towards the centroid. For
        // the first ear that is (140, 68.7), so the corner (124, 96) goes to (129.6, 86.4).
        Vec2 m = (a + b + d) * (1.f / 3.f);
        c.Fill(Triangle(engine::Lerp(a, m, 0.35f), engine::Lerp(b, m, 0.35f), engine::Lerp(d, m, 0.35f), 4), kEarPink);
    }
    const Path head = Path::Ellipse(h, {58, 52});
    Part(c, head, Shaded(k.body, 60, 164), out);
    Inside(c, head, [&] {
        if (k.skin == kStripes)
            for (float x : {156.f, 172.f, 188.f}) c.Fill(Path::RoundedRect({x - 4, 58, 8, 22}, 4), k.mark);
        if (points) c.Fill(Path::Ellipse({184, 136}, {40, 30}), k.mark.WithAlpha(0.85f));
        if (tux) c.Fill(Path::Ellipse({186, 146}, {38, 26}), k.belly);
    });
    // On a points cat the muzzle is a lighter tone of the mark, so that it still stands out on the
    // patch of mark colour just painted.
    Face(c, {h.x + 4, h.y + 4}, 1.f, points ? Shade(k.mark, 0.25f) : k.belly);
    // Whiskers.
    for (float dy : {-5.f, 4.f}) {
        // The whiskers fan out: the two starts are 9 apart and the ends 14.4.
        c.Stroke(Path().MoveTo({206, 130 + dy}).LineTo({236, 124 + dy * 1.6f}), 2.5f, out.WithAlpha(0.8f));
        c.Stroke(Path().MoveTo({150, 132 + dy}).LineTo({122, 128 + dy * 1.6f}), 2.5f, out.WithAlpha(0.8f));
    }
}

// The breed in `type` sets the build, the ears and the tail's shape, while the skin sets the
// markings. The ears lambda runs twice, before and after the head, so that an ear can lie behind
// it or in front.
void DrawDog(Canvas& c, const PetLook& k) {
    const Color out = OutlineOf(k.body);
    const bool upright = k.type == PetType::GermanShepherd || k.type == PetType::Husky;
    const bool bulldog = k.type == PetType::Bulldog, chihuahua = k.type == PetType::Chihuahua;
    // A wagging tail, up and curled for the husky.
    Path tail = k.type == PetType::Husky ? Tail({70, 170}, {36, 150}, {30, 110}, {62, 112})
                                         : Tail({70, 176}, {46, 164}, {38, 140}, {34, bulldog ? 160.f : 124.f});
    c.Stroke(tail, bulldog ? 22.f : 26.f, out);
    c.Stroke(tail, bulldog ? 12.f : 16.f, k.skin == kMask || k.skin == kSaddle ? k.mark : k.body);
    Legs(c, k, 196, bulldog ? 36.f : 42.f, bulldog ? 24.f : 20.f, Shade(k.belly, -0.05f));
    const Path body = Body({122, bulldog ? 192.f : 188.f}, {bulldog ? 70.f : 64.f, bulldog ? 44.f : 38.f});
    Part(c, body, Shaded(k.body, 150, 228), out);
    Inside(c, body, [&] {
        c.Fill(Path::Ellipse({148, 210}, {42, 22}), k.belly);
        // These ellipses reach above the body, and the clip trims them to its back: the saddle
        // spans y 132 to 184, while the body starts at 150, or 148 for a bulldog.
        if (k.skin == kSaddle) c.Fill(Path::Ellipse({104, 158}, {56, 26}), k.mark);
        if (k.skin == kMask) c.Fill(Path::Ellipse({110, 156}, {60, 22}), k.mark);
        if (k.skin == kPatch) c.Fill(Path::Ellipse({96, 178}, {22, 18}), k.mark);
    });
    const Vec2 h{172, bulldog ? 118.f : 112.f};
    auto ears = [&](bool front) {
        if (upright || chihuahua) {
            if (!front) return;
            const float tall = chihuahua ? 70.f : 58.f, wide = chihuahua ? 30.f : 22.f;
            for (float x : {138.f, 200.f}) {
                // The test on x tells the left ear from the right one, so each tip leans outwards:
                // a shepherd's left ear at x 138 has its tip at (130, 26), the right one at 200
                // has it at (208, 26).
                Path ear = Triangle({x - wide, 84}, {x + (x < 170 ? -8.f : 8.f), 84 - tall}, {x + wide, 78}, 9);
                Part(c, ear, k.skin == kSaddle || k.skin == kMask ? Paint(k.mark) : Shaded(k.body, 20, 90), out);
                c.Fill(Triangle({x - wide * 0.5f, 80}, {x + (x < 170 ? -6.f : 6.f), 84 - tall * 0.7f}, {x + wide * 0.5f, 76}, 4), kEarPink);
            }
        } else {
            // Floppy ears hang at the head's sides; the far one behind, the near one in front.
            const Vec2 at = front ? Vec2{130, 116} : Vec2{200, 80};
            c.Save();
            // Moved first and then turned, so the ear rotates about its own centre; its shape and
            // shading are given around the origin.
            c.Translate(at);
            c.Rotate(front ? 16.f : -24.f);
            Part(c, Path::Ellipse({0, 0}, {bulldog ? 14.f : 18.f, bulldog ? 20.f : 36.f}), Shaded(Shade(k.body, -0.15f), -36, 36), out);
            c.Restore();
        }
    };
    ears(false);
    const Path head = bulldog ? Path::Ellipse(h, {64, 50}) : Path::Ellipse(h, {56, 52});
    Part(c, head, Shaded(k.body, 60, 166), out);
    Inside(c, head, [&] {
        if (k.skin == kMask) {
            // A dark cap and back of the head; a white face with a blaze up the brow.
            c.Fill(Path::Ellipse({166, 74}, {70, 40}), k.mark);
            // Order matters here: the light face covers the lower part of the cap, and the blaze
            // then cuts up through what is left of it.
            c.Fill(Path::Ellipse({182, 134}, {44, 32}), k.belly);
            c.Fill(Path::RoundedRect({172, 62, 18, 60}, 9), k.belly);
            for (float x : {160.f, 200.f}) c.Fill(Path::Ellipse({x, 98}, {9, 6}), k.belly);
        }
        if (k.skin == kSaddle) c.Fill(Path::Ellipse({160, 74}, {44, 26}), k.mark.WithAlpha(0.9f));
        if (k.skin == kPatch) c.Fill(Path::Ellipse({163, 106}, {20, 22}), k.mark);
    });
    Face(c, {h.x + 2, h.y + 6}, 1.f, k.belly);
    if (bulldog) {
        // Jowls under the muzzle.
        c.Stroke(Path().MoveTo({166, 150}).QuadTo({184, 162}, {202, 150}), 4, out);
    } else {
        // The tongue out, a happy dog.
        Path tongue = Path::RoundedRect({178, 138, 14, 16}, 7);
        c.Fill(tongue, Color::Hex(0xFF7A9A));
        c.Stroke(tongue, 2.5f, Color::Hex(0xC23F62));
    }
    // The near floppy ear goes on after the face so that it hangs over the side of the head.
    ears(true);
    // A collar with a tag.
    c.Stroke(Path().MoveTo({132, 158}).QuadTo({160, 176}, {196, 162}), 8, Color::Hex(0xE8453C));
    // The control point at y 176 pulls the collar but is not on it: the curve passes (162, 168)
    // halfway, so the tag hangs from its lower edge.
    c.Fill(Path::Circle({166, 176}, 7), palette::Gold);
    c.Stroke(Path::Circle({166, 176}, 7), 2.5f, palette::GoldEdge);
}

// Uses the look's colours and walk phase but not its skin or type, so each raccoon gets the ringed
// tail and the mask.
void DrawRaccoon(Canvas& c, const PetLook& k) {
    const Color out = OutlineOf(k.body);
    // The bushy ringed tail.
    c.Save();
    // The tail is drawn upright about the origin and tilted as a whole, rings included. The
    // Restore has to come before Legs, or the rest of the animal would be moved and tilted too.
    c.Translate({48, 150});
    c.Rotate(-35);
    const Path tail = Path::Ellipse({0, 0}, {22, 58});
    Part(c, tail, Shaded(k.body, -58, 58), out);
    Inside(c, tail, [&] {
        for (float y : {-40.f, -16.f, 8.f, 32.f}) c.Fill(Path::Rect({-30, y, 60, 11}), k.mark);
        c.Fill(Path::Ellipse({0, -56}, {22, 14}), k.mark);
    });
    c.Restore();
    Legs(c, k, 196, 40, 20, k.mark);
    const Path body = Body({122, 188}, {64, 40});
    Part(c, body, Shaded(k.body, 148, 228), out);
    Inside(c, body, [&] { c.Fill(Path::Ellipse({148, 208}, {40, 22}), k.belly); });
    const Vec2 h{172, 114};
    for (Vec2 e : {Vec2{132, 70}, Vec2{206, 66}}) {
        Part(c, Path::Circle(e, 20), Shaded(k.body, e.y - 20, e.y + 20), out);
        c.Fill(Path::Circle({e.x, e.y + 2}, 11), k.mark);
    }
    const Path head = Path::Ellipse(h, {58, 50});
    Part(c, head, Shaded(k.body, 64, 164), out);
    Inside(c, head, [&] {
        // Light cheeks and brow, then the bandit's mask across the eyes.
        c.Fill(Path::Ellipse({180, 136}, {46, 26}), k.belly);
        c.Fill(Path::Ellipse({182, 84}, {26, 14}), k.belly);
        Path mask;
        mask.MoveTo({118, 110}).QuadTo({150, 92}, {180, 108}).QuadTo({210, 92}, {232, 108}).QuadTo({222, 132}, {200, 126})
            .QuadTo({180, 120}, {160, 128}).QuadTo({128, 134}, {118, 110}).Close();
        c.Fill(mask, k.mark);
    });
    // Passes true for the eye whites, because the ink pupils would otherwise lie straight on the
    // mask.
    Face(c, {h.x + 4, h.y + 6}, 1.f, k.belly, true);
}

// Head and body are a single ellipse and Legs isn't called, so the walk phase changes nothing
// here. The ears go before the ball, which hides their lower parts, and the paws go last.
void DrawHamster(Canvas& c, const PetLook& k) {
    const Color out = OutlineOf(k.body);
    // One round ball of a hamster: tiny feet, tiny ears, full cheeks.
    for (float x : {92.f, 150.f}) Part(c, Path::Ellipse({x, 234}, {18, 9}), Paint(kEarPink), out, 4);
    for (Vec2 e : {Vec2{96, 78}, Vec2{170, 70}}) {
        Part(c, Path::Circle(e, 18), Shaded(k.body, e.y - 18, e.y + 18), out);
        c.Fill(Path::Circle({e.x, e.y + 2}, 10), kEarPink);
    }
    const Path ball = Path::Ellipse({128, 160}, {86, 76});
    Part(c, ball, Shaded(k.body, 84, 236), out);
    Inside(c, ball, [&] {
        c.Fill(Path::Ellipse({150, 200}, {62, 46}), k.belly);
        if (k.skin == kPatch) {
            c.Fill(Path::Ellipse({64, 128}, {34, 40}), k.mark);
            c.Fill(Path::Ellipse({104, 96}, {22, 14}), k.mark);
        }
    });
    // Puffed cheeks.
    for (Vec2 ch : {Vec2{110, 160}, Vec2{196, 156}}) c.Fill(Path::Ellipse(ch, {22, 16}), Shade(k.belly, 0.3f));
    Face(c, {150, 136}, 1.f, Shade(k.belly, 0.2f));
    // A sunflower seed held in both paws.
    c.Save();
    c.Translate({152, 196});
    c.Rotate(-20);
    Part(c, Path::Ellipse({0, 0}, {10, 17}), Paint(Color::Hex(0x4A3B34)), Color::Hex(0x2A201C), 3);
    c.Stroke(Path().MoveTo({0, -12}).LineTo({0, 12}), 2.5f, Color::Hex(0xE8E0D0));
    c.Restore();
    // Drawn after the seed and with the turn undone, so the level paws overlap its sides and seem
    // to hold it.
    for (float x : {134.f, 170.f}) Part(c, Path::Ellipse({x, 196}, {10, 8}), Paint(kEarPink), out, 3);
}

void DrawBunny(Canvas& c, const PetLook& k) {
    const Color out = OutlineOf(k.body);
    // Cotton tail.
    Part(c, Path::Circle({58, 178}, 18), Paint(Shade(k.belly, 0.2f)), out);
    Legs(c, k, 198, 38, 20, Shade(k.belly, 0.1f));
    const Path body = Body({120, 190}, {62, 40});
    Part(c, body, Shaded(k.body, 150, 230), out);
    Inside(c, body, [&] {
        c.Fill(Path::Ellipse({146, 208}, {38, 22}), k.belly);
        if (k.skin == kPatch) c.Fill(Path::Ellipse({96, 176}, {26, 20}), k.mark);
    });
    const Vec2 h{172, 122};
    // Long ears, the far one leaning back.
    for (auto [at, angle] : {std::pair{Vec2{150, 60}, -14.f}, std::pair{Vec2{194, 58}, 10.f}}) {
        c.Save();
        c.Translate(at);
        c.Rotate(angle);
        const Path ear = Path::Ellipse({0, 0}, {17, 44});
        // Only the second ear has a positive angle, so a patch bunny gets one marked ear.
        Part(c, ear, Shaded(k.skin == kPatch && angle > 0 ? k.mark : k.body, -44, 44), out);
        c.Fill(Path::Ellipse({0, 4}, {8, 32}), kEarPink);
        c.Restore();
    }
    const Path head = Path::Ellipse(h, {54, 48});
    Part(c, head, Shaded(k.body, 74, 170), out);
    Inside(c, head, [&] { c.Fill(Path::Ellipse({186, 148}, {36, 22}), k.belly); });
    Face(c, {h.x + 4, h.y + 4}, 0.95f, k.belly);
    // Buck teeth.
    Path teeth = Path::RoundedRect({179, 154, 12, 9}, 3);
    // Comes after Face, whose mouth line ends up at about y 152, so the teeth, starting at 154,
    // hang just below it.
    c.Fill(teeth, palette::White);
    c.Stroke(teeth, 2, out);
}

}  // namespace pofo::art

/*
 * Draws three button icons as vector shapes at fixed coordinates in a 128 by 128 box. The drawing
 * routines use only the canvas, and Icon wraps one of them with its name and the box size into a
 * drawing without inputs. Each accessor builds its drawing on the first call and returns the same
 * static object from then on, so the references stay valid.
 */
#include "game/pet/PetArt.h"

#include <vector>

#include "game/art/ArtKit.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Path;

namespace {

constexpr Color kOutline = Color::Hex(0x3A2A5C);

void Speech(Canvas& c, const Material&, Vec2) {
    Path bubble = Path::RoundedRect({10.f, 14.f, 108.f, 80.f}, 30.f);
    // The tail starts at y 84, inside the bubble, whose bottom edge is at 14 + 80 = 94, so the two
    // join without a gap.
    bubble.Append(RoundedPolygon({{30.f, 84.f}, {58.f, 84.f}, {24.f, 116.f}}, 4.f));
    IconShape(c, bubble, 14.f, 116.f, {Color::Hex(0xFFFFFF), Color::Hex(0xFFE2F0), kOutline, 5.f, 0.2f});
    // Three dots of a line being said.
    for (float x : {40.f, 64.f, 88.f}) c.Fill(Path::Circle({x, 54.f}, 8.f), Color::Hex(0xFF6B8B));
}

void Microphone(Canvas& c, const Material&, Vec2) {
    IconLook look{Color::Hex(0xFFD6E4), Color::Hex(0xFF6B8B), kOutline, 5.f, 0.2f};
    // The radius 22 is half the width 44, which makes both ends full half circles.
    Path head = Path::RoundedRect({42.f, 8.f, 44.f, 70.f}, 22.f);
    IconShape(c, head, 8.f, 78.f, look);
    for (float y : {28.f, 42.f, 56.f}) c.Stroke(Path().MoveTo({50.f, y}).LineTo({78.f, y}), 4.f, kOutline.WithAlpha(0.45f));
    Path cradle;
    // The arc's lowest point is at 52 + 34 = 86, where the stem below begins; move one and the
    // other must follow.
    cradle.ArcTo({64.f, 52.f}, {34.f, 34.f}, 0.f, 180.f);
    c.Stroke(cradle, 9.f, kOutline);
    c.Stroke(Path().MoveTo({64.f, 86.f}).LineTo({64.f, 110.f}), 9.f, kOutline);
    c.Stroke(Path().MoveTo({42.f, 112.f}).LineTo({86.f, 112.f}), 9.f, kOutline);
}

void Tag(Canvas& c, const Material&, Vec2) {
    Path tag = RoundedPolygon({{12.f, 40.f}, {92.f, 40.f}, {118.f, 64.f}, {92.f, 88.f}, {12.f, 88.f}}, 10.f);
    IconShape(c, tag, 40.f, 88.f, {Color::Hex(0xFFF3B0), Color::Hex(0xFFC93C), kOutline, 5.f, 0.2f});
    c.Fill(Path::Circle({94.f, 64.f}, 7.f), kOutline);
    for (float y : {56.f, 72.f}) c.Stroke(Path().MoveTo({28.f, y}).LineTo({72.f, y}), 6.f, kOutline.WithAlpha(0.6f));
}

engine::Drawing Icon(const char* name, void (*routine)(Canvas&, const Material&, Vec2)) {
    return engine::Drawing{name, {128.f, 128.f}, routine, std::vector<engine::DrawingInput>{}};
}

}  // namespace

const engine::Drawing& SpeechIcon() {
    static const engine::Drawing d = Icon("SpeechIcon", Speech);
    return d;
}
const engine::Drawing& MicrophoneIcon() {
    static const engine::Drawing d = Icon("MicrophoneIcon", Microphone);
    return d;
}
const engine::Drawing& ProfileIcon() {
    static const engine::Drawing d = Icon("ProfileIcon", Tag);
    return d;
}

}  // namespace pofo::art

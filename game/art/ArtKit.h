#pragma once
// Shared pieces of the game's drawings: the palette and small shapes that several drawings
// use (glossy highlights, sparkles, soft drop shadows).
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Color.h"
#include "engine/render/Path.h"

namespace pofo::art {

using engine::Color;
using engine::Vec2;

namespace palette {
inline constexpr Color Ink = Color::Hex(0x2E2545);        // eyes, mouths, dark lines
inline constexpr Color Cream = Color::Hex(0xFFF8EC);      // panels
inline constexpr Color Gold = Color::Hex(0xFFC93C);
inline constexpr Color GoldLight = Color::Hex(0xFFF1A8);
inline constexpr Color GoldDark = Color::Hex(0xC98A12);
inline constexpr Color GoldEdge = Color::Hex(0x8F5A0B);
inline constexpr Color Blush = Color::Hex(0xFF5C93);
inline constexpr Color White = Color::Hex(0xFFFFFF);
}  // namespace palette

// Darker (t < 0) or lighter (t > 0) by mixing towards black or white.
inline Color Shade(const Color& c, float t) { return engine::Lighten(c, t); }

// A polygon with its corners rounded off, `cut` units along each edge.
engine::Path RoundedPolygon(const std::vector<Vec2>& points, float cut);

// Four-pointed twinkle.
engine::Path Sparkle(Vec2 center, float radius);

// A white gloss ellipse, brightest at its centre.
void Gloss(engine::Canvas& canvas, Vec2 center, Vec2 radii, float rotationDegrees, float opacity);

// A soft contact shadow, an ellipse on the ground.
void GroundShadow(engine::Canvas& canvas, Vec2 center, Vec2 radii, float opacity);

// An outline shape with a vertical gradient fill, a darker outline and a soft shadow under
// it: the look of most icons.
struct IconLook {
    Color top;
    Color bottom;
    Color outline;
    float outlineWidth = 6.f;
    float shadowOpacity = 0.25f;
};
void IconShape(engine::Canvas& canvas, const engine::Path& shape, float top, float bottom, const IconLook& look);

}  // namespace pofo::art

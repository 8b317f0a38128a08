#pragma once
// Small factories the interface screens are built from: placed rectangles, art images,
// labels in the game's style and raised art buttons. Positions are canvas units, y up.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Drawing.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class InputField;
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace pofo::ui {

using engine::Color;
using engine::Vec2;

namespace colors {
inline constexpr Color Ink = Color::Hex(0x3A2A5C);     // text on light panels, outlines
inline constexpr Color Cream = Color::Hex(0xFFF8EC);
inline constexpr Color Green = Color::Hex(0x5CD65C);
inline constexpr Color Orange = Color::Hex(0xFFA53A);
inline constexpr Color Sky = Color::Hex(0x8EC9FF);
inline constexpr Color Rose = Color::Hex(0xFF6B8B);
inline constexpr Color Title = Color::Hex(0xFF7A45);
}  // namespace colors

// A child with a rectangle of `size` whose `pivot` sits at `position` from `anchor` (both
// fractions of the parent's rectangle).
engine::ui::RectTransform& Place(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pivot,
                                 Vec2 position, Vec2 size);
// A child that fills its parent, less the insets.
engine::ui::RectTransform& Fill(engine::GameObject& parent, const std::string& name, float inset = 0);

engine::ui::Image& ArtImage(engine::GameObject& on, const engine::Drawing& drawing, bool raycast = false);
// A rounded panel of `color`.
engine::ui::Image& PanelImage(engine::GameObject& on, Color color, float radius = 40.f);
// A plain colour (dim overlays, touch blockers).
engine::ui::Image& SolidImage(engine::GameObject& on, Color color, bool raycast = true);

struct LabelStyle {
    float size = 48.f;
    Color color = engine::colors::White;
    bool bold = true;
    engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter;
    bool outline = true;  // a dark outline and a soft drop shadow, for text over art
    bool fit = true;      // shrink to fit the rectangle
};
engine::ui::Text& Label(engine::GameObject& on, const std::string& text, const LabelStyle& style = {});
// A fixed label shown in the player's language: the translation of `key` from the
// localization table, written again whenever the language changes.
engine::ui::Text& LocalizedLabel(engine::GameObject& on, const std::string& key, const LabelStyle& style = {});
// Makes an existing label translated (its text is replaced now).
void Localize(engine::ui::Text& label, const std::string& key);

// A raised art button with a label on it; its face sinks while pressed.
engine::ui::Button& ArtButton(engine::GameObject& on, Color color, const std::string& text, float textSize = 56.f);
// A white rounded typing field on `box` with the lilac outline and an ink caret; its text and
// placeholder labels are the caller's.
engine::ui::InputField& TypingField(engine::GameObject& box, float caretWidth = 6.f);
// The same with a translated label.
engine::ui::Button& LocalizedArtButton(engine::GameObject& on, Color color, const std::string& key,
                                       float textSize = 56.f);

// The layer a screen's pop-up panels draw in: over everything else on their canvas, whatever
// is built after them, and under the loading screen and the pop-ups' own canvases.
inline constexpr int kPanelLayer = 10;
// Over every panel: what a screen asks before anything else (a first visit's question) or
// shows over everything (a pet's transformation).
inline constexpr int kOverlayLayer = 20;
// Makes `panel` (an object on a canvas) draw and take touches in its own layer, higher on
// top; it keeps its place and path in the hierarchy.
void RaiseToLayer(engine::GameObject& panel, int layer = kPanelLayer);

}  // namespace pofo::ui

#pragma once
// The shared pieces of the goals' screens: a dimmed overlay with a cream card, its title
// and close button, and small labels in the house's style.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/ui/UiKit.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui

namespace pofo::goals_ui {

using engine::Vec2;
using ui::Color;

// The screen's root `name` (stays active) and its inactive Panel with the card.
struct Screen {
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* card = nullptr;
};
Screen MakeScreen(engine::GameObject& canvas, const std::string& name, const std::string& title, Vec2 cardSize,
                  Color titleColor);
// The X at the card's corner; it runs `close`.
engine::ui::Button& CloseButton(engine::GameObject& card, std::function<void()> close);

ui::LabelStyle Ink(float size, engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);
engine::ui::Text& TextAt(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                         const std::string& text, const ui::LabelStyle& style);
// A drawn progress bar with its "value/max" label over it.
engine::ui::Slider& ProgressBar(engine::GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, Color color,
                                engine::ui::Text** label);
engine::ui::Button& SmallButton(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                Vec2 size, Color color, const std::string& text, float textSize = 48.f);

}  // namespace pofo::goals_ui

#pragma once
// The shared pieces of the goals' screens: a dimmed overlay with a cream card, its title
// and close button, and small labels in the house's style.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Drawing.h"

#include "engine/core/Math.h"
#include "game/ui/UiKit.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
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

// What every quest and achievement row holds: its panel in the open tint, the text, the
// progress bar with its label, the reward with its icon, and the check mark and claim button
// (both hidden until due).
struct RowParts {
    engine::ui::Image* panel = nullptr;
    engine::ui::Text* description = nullptr;
    engine::ui::Slider* slider = nullptr;
    engine::ui::Text* progress = nullptr;
    engine::ui::Image* rewardIcon = nullptr;
    engine::ui::Text* reward = nullptr;
    engine::ui::Image* check = nullptr;
    engine::ui::Button* claim = nullptr;
};
struct RowLayout {
    float textLeft = 190;  // where the text and the bar start
    float textSize = 42;
    Color barColor = ui::colors::Green;
    Vec2 checkAt{150, 46};  // from the bottom-left corner
};
inline constexpr Color kRowOpen = Color::Hex(0xFFE9C9);
inline constexpr Color kRowClaimed = Color::Hex(0xCFF2C2);
RowParts GoalRow(engine::GameObject& row, const RowLayout& layout);
// Hands the shared parts to a row component (QuestUi, AchievementUI).
template <class Row>
void AttachRow(Row& ui, const RowParts& parts) {
    ui.panel = parts.panel;
    ui.panelSpr[0] = kRowOpen;
    ui.panelSpr[1] = kRowClaimed;
    ui.description = parts.description;
    ui.slider = parts.slider;
    ui.sliderProgress = parts.progress;
    ui.reward = parts.reward;
    ui.check = parts.check;
    ui.claimButton = parts.claim;
}
// The potion pictures, by potion type.
std::vector<engine::Drawing> PotionPictures();

}  // namespace pofo::goals_ui

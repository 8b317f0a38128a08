#pragma once
// The house screen's interface on its canvas, over the room and Pofo:
//   TopBar/LevelBadge (star, Level, ExpBar), TopBar/Coins (+ AddCoins), TopBar/Tickets,
//   TopBar/Skippers, TopBar/SettingsButton
//   StatusBars/<Need> (bar, with its Icon) for Energy, Clean, Hunger, Health, Happiness
//   Settings (inactive): the panel of SettingsPanel.h
//   and what the scene plugs in under and over the settings (the news and the code panel).
namespace engine {
class GameObject;
}

namespace pofo {

class NeedBar;
struct HudPlugins;
struct ShellContent;

// Builds the top bar and the settings panel on `canvas`, with `plugins` in their places.
void BuildHouseHud(engine::GameObject& canvas, const ShellContent& content, const HudPlugins& plugins);
// Gives the needs object (already on `canvas`) its panel, and each bar object its drawn
// bar and icon; `bars` and `names` go in the order energy, clean, hunger, health, happiness.
void DressStatusBars(engine::GameObject& statusBars, NeedBar* const bars[5]);

}  // namespace pofo

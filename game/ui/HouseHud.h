#pragma once
// The house screen's interface on its canvas, over the room and Pofo:
//   TopBar/LevelBadge (star, Level, ExpBar), TopBar/Coins (+ AddCoins), TopBar/Tickets,
//   TopBar/Skippers, TopBar/SettingsButton
//   StatusBars/<Need> (bar, with its Icon) for Energy, Clean, Hunger, Health, Happiness
//   Settings (inactive): Panel/MusicRow/MusicMute, Panel/SfxRow/SfxMute, Panel/Done, Panel/Close
namespace engine {
class GameObject;
}

namespace pofo {

class NeedBar;
class PlayerStatusBars;
struct ShellContent;

// Builds the top bar and the settings panel on `canvas`.
void BuildHouseHud(engine::GameObject& canvas, const ShellContent& content);
// Gives the needs object (already on `canvas`) its panel, and each bar object its drawn
// bar and icon; `bars` and `names` go in the order energy, clean, hunger, health, happiness.
void DressStatusBars(engine::GameObject& statusBars, NeedBar* const bars[5]);

}  // namespace pofo

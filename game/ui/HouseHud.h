#pragma once
// The house screen's interface on its canvas, over the room and Pofo:
//   TopBar/LevelBadge (star, Level, ExpBar), TopBar/Coins (+ AddCoins), TopBar/Tickets,
//   TopBar/Skippers, TopBar/SettingsButton
//   StatusBars/<Need> (bar, with its Icon) for Energy, Clean, Hunger, Health, Happiness
//   NewsButton (+ Badge), News (inactive): the news of NewsScreen.h
//   Settings (inactive): the panel of SettingsPanel.h
//   CodePanel (inactive): the code panel of CodePanel.h
namespace engine {
class GameObject;
}

namespace pofo {

class NeedBar;
class PlayerStatusBars;
struct ShellContent;

// Builds the top bar, the settings panel and the online pieces on `canvas`, connected to
// the scene's news check and code logic (added before, by AddOnlineServices).
void BuildHouseHud(engine::GameObject& canvas, const ShellContent& content);
// Gives the needs object (already on `canvas`) its panel, and each bar object its drawn
// bar and icon; `bars` and `names` go in the order energy, clean, hunger, health, happiness.
void DressStatusBars(engine::GameObject& statusBars, NeedBar* const bars[5]);

}  // namespace pofo

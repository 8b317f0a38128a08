#pragma once
// The event's interface: the start screen, the between-challenge panel, each challenge's
// heads-up display, the flashes and fades, the game-over screen and the win screen.
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace pofo {

struct EventContent;
class InstantButton;
class SGMingleGather;
class SquidGameInterPanel;
class SquidGameMenu;
class SquidGameTimeToGameOver;

struct EventHud {
    engine::GameObject* ui = nullptr;  // the challenge's display, shown while it plays
    engine::ui::Text* label = nullptr;      // attempts, or the count
    engine::ui::Text* subLabel = nullptr;   // the choose countdown
    SquidGameTimeToGameOver* timer = nullptr;
    engine::ui::CanvasGroup* green = nullptr;
    engine::ui::CanvasGroup* red = nullptr;
    engine::GameObject* winText = nullptr;
    InstantButton* gatherButton = nullptr;
};

struct EventCanvases {
    engine::GameObject* hud = nullptr;      // under the pop-ups
    engine::GameObject* overlay = nullptr;  // flashes and fades, over everything
};

EventCanvases BuildEventCanvases();
engine::GameObject& BuildStartScreen(engine::GameObject& hud, SquidGameMenu& menu);
void BuildInterPanel(engine::GameObject& hud, SquidGameInterPanel& panel);
EventHud BuildRedLightHud(engine::GameObject& hud, float seconds);
EventHud BuildBridgeHud(engine::GameObject& hud);
EventHud BuildMingleHud(engine::GameObject& hud, float seconds, int pictures, SGMingleGather& gather);
engine::ui::CanvasGroup& BuildFade(engine::GameObject& overlay, const char* name, bool white);
engine::ui::CanvasGroup& BuildGameOverScreen(engine::GameObject& hud, engine::GameObject*& button);
engine::ui::CanvasGroup& BuildWinPanel(engine::GameObject& hud, int prize, engine::GameObject*& button);

}  // namespace pofo

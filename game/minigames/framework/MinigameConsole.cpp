/*
 * Registers the console commands that drive and inspect a minigame from scripts. The handlers act
 * through the same static entry points and shared instances as the game itself, and report bad
 * usage or an absent game by throwing. Most minigame subcommands answer with one state line, built
 * from the score, the clock and the open panel.
 */
#include "game/minigames/framework/MinigameConsole.h"

#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/minigames/framework/ArcadeGames.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/GamePowerups.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameBot.h"
#include "game/minigames/framework/MinigameMenu.h"

namespace pofo {
namespace {

using engine::Console;
using engine::ConsoleError;

// The order of the tests decides the answer when several panels are active. Game over comes first
// because losing does not switch off the gameplay panel, and pause is tested before playing for
// the same reason.
std::string Panel() {
    MinigameMenu* menu = MinigameMenu::instance;
    if (!menu) return "none";
    if (GameOverPanel::isGameOver()) return GameOverPanel::instance->phase();
    if (MinigameMenu::isMenuOpen()) return "menu";
    if (menu->powerupsMenu && menu->powerupsMenu->gameObject().activeInHierarchy()) return "powerups";
    if (menu->gameplayPanel) {
        if (engine::GameObject::Find("MinigameCanvas/Pause")) return "paused";
        if (menu->gameplayPanel->activeInHierarchy()) return "playing";
    }
    return "none";
}

std::string State() {
    // Without a stats object the score reads 0, so the state can be asked for in any scene.
    const int score = GameplayStats::instance ? GameplayStats::instance->score : 0;
    return "score=" + std::to_string(score) + " clock=" + engine::FormatFixed(engine::Time::timeScale(), 2) +
           " over=" + (GameOverPanel::isGameOver() ? "1" : "0") + " panel=" + Panel();
}

}  // namespace

void RegisterMinigameConsoleCommands() {
    Console::Register("minigame", "start ID | state | score N | lose", [](const Console::Args& a) -> std::string {
        if (a.empty() || a[0] == "state") return State();
        // A false result from LoadGame is reported as an ordinary answer, not as an error.
        if (a[0] == "start" && a.size() == 2) return ArcadeGames::LoadGame(engine::ParseIntArg(a[1])) ? "loading" : "tired";
        if (a[0] == "score" && a.size() == 2) {
            if (!GameplayStats::instance) throw ConsoleError("no minigame is running");
            // The number goes to AddScore, so it adds to the score and does not replace it.
            GameplayStats::instance->AddScore(engine::ParseIntArg(a[1]));
            return State();
        }
        if (a[0] == "lose" && a.size() == 1) {
            if (!MinigameMenu::instance) throw ConsoleError("no minigame is running");
            MinigameMenu::GameOver();
            return State();
        }
        throw ConsoleError("usage: minigame start ID | state | score N | lose");
    });
    Console::Register("timescale", "", [](const Console::Args& a) -> std::string {
        if (!a.empty()) throw ConsoleError("usage: timescale");
        return engine::FormatFixed(engine::Time::timeScale(), 2);
    });
    Console::Register("bot", "NAME [ARGS]", [](const Console::Args& a) -> std::string {
        if (a.empty()) throw ConsoleError("usage: bot NAME [ARGS]");
        // Skipping the first element is valid because an empty list was refused above.
        return MinigameBots::Start(a[0], Console::Args(a.begin() + 1, a.end()));
    });
}

}  // namespace pofo

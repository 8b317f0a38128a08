/*
 * Connects console commands to the currency, level, save and scene systems, keeping no state of
 * its own. Handlers return their reply as text, empty when there is nothing to report, and throw
 * ConsoleError on bad input. The commands exist once RegisterCoreConsoleCommands has run.
 */
#include "game/core/CoreConsole.h"

#include <string>

#include "engine/automation/Console.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Prefs.h"
#include "game/core/DeletePofoSaves.h"
#include "game/core/EconomySystem.h"
#include "game/core/PofoLevel.h"

using engine::Console;
using engine::ConsoleError;

namespace pofo {
namespace {

Console::Handler CurrencyCommand(std::string code) {
    // The code is captured by copy because the handler outlives this call. With no arguments it
    // replies with the balance; "buy 5" replies true or false.
    return [code](const Console::Args& a) -> std::string {
        if (a.empty()) return std::to_string(EconomySystem::GetCurrency(code));
        if (a.size() != 2) throw ConsoleError("wrong number of arguments");
        int n = engine::ParseIntArg(a[1]);
        if (a[0] == "add") {
            // The last argument is true for Money alone.
            EconomySystem::AddCurrency(code, n, code == "Money");
            return {};
        }
        if (a[0] == "buy") return EconomySystem::TryUseCurrency(code, n) ? "true" : "false";
        throw ConsoleError("unknown subcommand '" + a[0] + "'");
    };
}

std::string Level(const Console::Args&) {
    auto [level, progress] = PofoLevel::GetPlayerLevelInfo();
    return "level=" + std::to_string(level) + " progress=" + engine::FormatFixed(progress, 4) +
           " exp=" + std::to_string(PofoLevel::GetSavedExp());
}

std::string SceneCmd(const Console::Args& a) {
    if (a.empty()) return engine::SceneManager::activeScene().name();
    if (a[0] != "load" || a.size() != 2) throw ConsoleError("usage: scene [load INDEX|NAME]");
    // Names come first: the argument is read as a number only when no scene has that name.
    int index = engine::SceneManager::BuildIndexOf(a[1]);
    if (index < 0) {
        try {
            index = engine::ParseIntArg(a[1]);
        } catch (const ConsoleError&) {
            // Replaces the number parser's error, since the word may have been meant as a name.
            throw ConsoleError("no scene '" + a[1] + "' in the build list");
        }
    }
    // A parsed number can still be negative or past the list's end, so it is checked before
    // loading.
    if (index < 0 || index >= engine::SceneManager::sceneCountInBuildSettings())
        throw ConsoleError("no scene with build index " + a[1]);
    engine::SceneManager::LoadScene(index);
    return {};
}

}  // namespace

void RegisterCoreConsoleCommands() {
    Console::Register("money", "[add N | buy N]", CurrencyCommand("Money"));
    Console::Register("tickets", "[add N | buy N]", CurrencyCommand("Tickets"));
    Console::Register("skippers", "[add N | buy N]", CurrencyCommand("Skippers"));
    Console::Register("level", "", Level);
    Console::Register("wipe", "", [](const Console::Args&) {
        // PlayerID, PlayerLang and a few other keys survive this.
        DeletePofoSaves::DeleteAll();
        return std::string{};
    });
    Console::Register("scene", "[load INDEX|NAME]", SceneCmd);
}

}  // namespace pofo

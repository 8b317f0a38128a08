#include "game/core/CoreConsole.h"

#include <cstdio>
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Prefs.h"
#include "game/core/DeletePofoSaves.h"
#include "game/core/EconomySystem.h"
#include "game/core/PofoLevel.h"
#include "game/pet/NeedBar.h"
#include "game/pet/PlayerStatusBars.h"

using engine::Console;
using engine::ConsoleError;

namespace pofo {
namespace {

std::string Fixed4(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", double(v));
    return buf;
}

Console::Handler CurrencyCommand(std::string code) {
    return [code](const Console::Args& a) -> std::string {
        if (a.empty()) return std::to_string(EconomySystem::GetCurrency(code));
        if (a.size() != 2) throw ConsoleError("wrong number of arguments");
        int n = engine::ParseIntArg(a[1]);
        if (a[0] == "add") {
            EconomySystem::AddCurrency(code, n, code == "Money");
            return {};
        }
        if (a[0] == "buy") return EconomySystem::TryUseCurrency(code, n) ? "true" : "false";
        throw ConsoleError("unknown subcommand '" + a[0] + "'");
    };
}

struct NeedValues {
    float energy, clean, hunger, health, happiness;
};

NeedValues CurrentNeeds() {
    if (auto* bars = PlayerStatusBars::instance; bars && bars->started())
        return {bars->energy(), bars->clean(), bars->hunger(), bars->health(), bars->happiness()};
    using engine::Prefs;
    return {Prefs::GetFloat("Energy", 0.5f), Prefs::GetFloat("Clean", 0.f), Prefs::GetFloat("Hunger", 0.6f),
            Prefs::GetFloat("Health", 1.f), Prefs::GetFloat("Happiness", 0.5f)};
}

std::string Needs(const Console::Args&) {
    NeedValues n = CurrentNeeds();
    return "energy=" + Fixed4(n.energy) + " clean=" + Fixed4(n.clean) + " hunger=" + Fixed4(n.hunger) +
           " health=" + Fixed4(n.health) + " happiness=" + Fixed4(n.happiness);
}

std::string Need(const Console::Args& a) {
    if (a.size() != 2) throw ConsoleError("wrong number of arguments");
    auto* bars = PlayerStatusBars::instance;
    if (!bars || !bars->started()) throw ConsoleError("no live needs bars (the house is not loaded)");
    float v = engine::ParseFloatArg(a[1]);
    NeedBar* bar = a[0] == "energy"      ? bars->energyBar
                   : a[0] == "clean"     ? bars->cleanBar
                   : a[0] == "hunger"    ? bars->hungerBar
                   : a[0] == "health"    ? bars->healthBar
                   : a[0] == "happiness" ? bars->happinessBar
                                         : nullptr;
    if (!bar) throw ConsoleError("unknown need '" + a[0] + "'");
    bar->SetFillAmount(v);
    bar->color = PlayerStatusBars::BarColor(bar->fillAmount());
    return {};
}

std::string Level(const Console::Args&) {
    auto [level, progress] = PofoLevel::GetPlayerLevelInfo();
    return "level=" + std::to_string(level) + " progress=" + Fixed4(progress) +
           " exp=" + std::to_string(PofoLevel::GetSavedExp());
}

std::string SceneCmd(const Console::Args& a) {
    if (a.empty()) return engine::SceneManager::activeScene().name();
    if (a[0] != "load" || a.size() != 2) throw ConsoleError("usage: scene [load INDEX|NAME]");
    int index = engine::SceneManager::BuildIndexOf(a[1]);
    if (index < 0) {
        try {
            index = engine::ParseIntArg(a[1]);
        } catch (const ConsoleError&) {
            throw ConsoleError("no scene '" + a[1] + "' in the build list");
        }
    }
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
    Console::Register("needs", "", Needs);
    Console::Register("need", "energy|clean|hunger|health|happiness VALUE", Need);
    Console::Register("wipe", "", [](const Console::Args&) {
        DeletePofoSaves::DeleteAll();
        return std::string{};
    });
    Console::Register("scene", "[load INDEX|NAME]", SceneCmd);
}

}  // namespace pofo

#include "game/pet/PetConsole.h"

#include <string>

#include "engine/automation/Console.h"
#include "engine/store/Prefs.h"
#include "game/pet/NeedBar.h"
#include "game/pet/PlayerStatusBars.h"

using engine::Console;
using engine::ConsoleError;

namespace pofo {
namespace {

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
    return "energy=" + engine::FormatFixed(n.energy, 4) + " clean=" + engine::FormatFixed(n.clean, 4) + " hunger=" + engine::FormatFixed(n.hunger, 4) +
           " health=" + engine::FormatFixed(n.health, 4) + " happiness=" + engine::FormatFixed(n.happiness, 4);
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

}  // namespace

void RegisterPetConsoleCommands() {
    Console::Register("needs", "", Needs);
    Console::Register("need", "energy|clean|hunger|health|happiness VALUE", Need);
}

}  // namespace pofo

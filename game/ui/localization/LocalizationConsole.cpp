/*
 * Registers one console command whose handler chooses the action by the number of arguments and
 * the first word. The returned string is the reply, and bad input is raised as ConsoleError.
 */
#include "game/ui/localization/LocalizationConsole.h"

#include <string>

#include "engine/automation/Console.h"
#include "game/ui/localization/LocalizationSystem.h"

using engine::Console;
using engine::ConsoleError;

namespace pofo {

void RegisterLocalizationConsoleCommands() {
    Console::Register("lang", "[set SPANISH|ENGLISH | text KEY]", [](const Console::Args& a) -> std::string {
        // Even this query can load the table and store a language, because GetCurrentLang
        // initializes on first use.
        if (a.empty()) return LanguageName(LocalizationSystem::GetCurrentLang());
        if (a.size() == 2 && a[0] == "set") {
            if (a[1] == "SPANISH") LocalizationSystem::SetNewLanguage(Language::SPANISH);
            else if (a[1] == "ENGLISH") LocalizationSystem::SetNewLanguage(Language::ENGLISH);
            else throw ConsoleError("unknown language '" + a[1] + "'");
            return {};
        }
        if (a.size() == 2 && a[0] == "text") return LocalizationSystem::GetLocalizedText(a[1]);
        throw ConsoleError("wrong arguments");
    });
}

}  // namespace pofo

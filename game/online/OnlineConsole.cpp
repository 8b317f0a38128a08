/*
 * Registers two console commands that report the online state as one line of text; a wrong
 * argument list is thrown as a ConsoleError.
 */
#include "game/online/OnlineConsole.h"

#include <string>

#include "engine/automation/Console.h"
#include "game/online/InternetChecker.h"
#include "game/online/RequestAdInfo.h"

using engine::Console;
using engine::ConsoleError;

namespace pofo {

void RegisterOnlineConsoleCommands() {
    Console::Register("net", "", [](const Console::Args& a) -> std::string {
        if (!a.empty()) throw ConsoleError("takes no arguments");
        return std::string("connected=") + (InternetChecker::IsConnected ? "true" : "false") +
               " config=" + (RequestAdInfo::Ready() ? "true" : "false");
    });
    Console::Register("config", "get KEY", [](const Console::Args& a) -> std::string {
        if (a.size() != 2 || a[0] != "get") throw ConsoleError("wrong arguments");
        std::string value;
        RequestAdInfo* info = RequestAdInfo::instance();
        // A configuration service that does not exist and a key it cannot supply both end in
        // "absent", so the answer does not tell them apart.
        if (info && info->RequestValue(a[1], value)) return a[1] + "=" + value;
        return a[1] + " absent";
    });
}

}  // namespace pofo

#include "game/ads/AdsConsole.h"

#include <iostream>
#include <string>

#include "engine/ads/AdCard.h"
#include "engine/automation/Console.h"
#include "game/ads/AdsManagement.h"

using engine::Console;
using engine::ConsoleError;

namespace pofo {
namespace {

// The callbacks run on a later frame, after the command has returned: their lines go
// straight to standard output, which headless scripts print to as well.
void PrintLine(const char* line) { std::cout << line << '\n' << std::flush; }

}  // namespace

void RegisterAdsConsoleCommands() {
    Console::Register("ad", "rewarded|finish|close", [](const Console::Args& a) -> std::string {
        if (a.size() != 1) throw ConsoleError("wrong number of arguments");
        if (a[0] == "rewarded") {
            if (!AdsManagement::instance()) throw ConsoleError("no ads service in this launch");
            AdsManagement::ShowRewardedAd([] { PrintLine("ad reward"); }, [] { PrintLine("ad end"); });
            return {};
        }
        if (a[0] == "finish" || a[0] == "close") {
            engine::ads::AdCard* card = engine::ads::AdCard::showing();
            if (!card) throw ConsoleError("no ad is showing");
            if (a[0] == "finish") card->Finish();
            else card->Close();
            return {};
        }
        throw ConsoleError("unknown subcommand '" + a[0] + "'");
    });
}

}  // namespace pofo

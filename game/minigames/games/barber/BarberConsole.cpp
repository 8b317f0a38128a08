// Console of Fenko Barber:
//   barber   customer=fenko|quimo|none hair=N served=N xl=0|1 seat=N
#include <string>

#include "engine/automation/Console.h"
#include "game/minigames/games/barber/BarberScene.h"
#include "game/minigames/games/barber/FenkoShaver.h"
#include "game/minigames/games/barber/FenkoTurns.h"
#include "game/minigames/games/barber/MaskDrawing.h"

namespace pofo {

void RegisterBarberConsoleCommands() {
    engine::Console::Register("barber", "", [](const engine::Console::Args& a) -> std::string {
        if (!a.empty()) throw engine::ConsoleError("usage: barber");
        // The instance exists only while the game is open, so it is tested before anything is
        // read.
        FenkoTurns* turns = FenkoTurns::instance;
        if (!turns) throw engine::ConsoleError("Fenko Barber is not open");
        MaskDrawing* mask = turns->GetCurrentMask();
        // Between customers there is no mask, which reads as "none" with a hair count of 0.
        const char* who = !mask ? "none" : turns->currentCharacter() == Character::Quimo ? "quimo" : "fenko";
        // The hair figure is the count from the mask's own guide check, called with 0. The shaver
        // may be absent, and xl is then 0.
        return std::string("customer=") + who + " hair=" + std::to_string(mask ? mask->CheckIfGuideIsCorrect(0).count : 0) +
               " served=" + std::to_string(turns->served) + " xl=" + (FenkoShaver::instance && FenkoShaver::instance->xl() ? "1" : "0") +
               " seat=" + std::to_string(turns->currentFenko);
    });
}

}  // namespace pofo

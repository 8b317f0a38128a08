// Console of Pofo Merge:
//   merge   plays=… creatures=… levels=L,L,… current=… next=… x=… cooldown=… danger=…
#include <algorithm>
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "game/minigames/games/merge/MergeCreature.h"
#include "game/minigames/games/merge/MergeScene.h"
#include "game/minigames/games/merge/PlayerSuika.h"

namespace pofo {
namespace {

// Reads the live game without changing it, and throws when no PlayerSuika exists. `danger` is the
// largest gameOverTimer of all creatures, the one nearest to ending the game.
std::string State() {
    PlayerSuika* p = PlayerSuika::instance;
    if (!p) throw engine::ConsoleError("Pofo Merge is not open");
    std::string levels;
    float danger = 0.f;
    for (MergeCreature* c : p->creatures) {
        levels += (levels.empty() ? "" : ",") + std::to_string(c->level);
        danger = std::max(danger, c->gameOverTimer);
    }
    // An empty jar prints "-" so that the levels field is never blank. The timer can fall below
    // zero, so cooldown is cut off at 0.00.
    return "plays=" + std::to_string(p->currentPlays) + " creatures=" + std::to_string(p->creatures.size()) +
           " levels=" + (levels.empty() ? "-" : levels) + " current=" + std::to_string(p->currentCreature) +
           " next=" + std::to_string(p->nextCreature) + " x=" + engine::FormatFixed(p->transform().position().x, 2) +
           " cooldown=" + engine::FormatFixed(std::max(0.f, p->timer), 2) + " danger=" + engine::FormatFixed(danger, 2);
}

}  // namespace

void RegisterMergeConsoleCommands() {
    // The handler captures nothing and State looks the player up on each call, so registering does
    // not need an open game.
    engine::Console::Register("merge", "", [](const engine::Console::Args& a) -> std::string {
        if (!a.empty()) throw engine::ConsoleError("usage: merge");
        return State();
    });
}

}  // namespace pofo

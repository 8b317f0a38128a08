// Console of Pofo Tennis:
//   tennis   ball=X,Y to=enemy|player timer=… target=X,Y racket=X,Y enemy=X,Y returns=N mode=1p|2p
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "game/minigames/games/tennis/TennisBall.h"
#include "game/minigames/games/tennis/TennisRackets.h"
#include "game/minigames/games/tennis/TennisScene.h"

namespace pofo {
namespace {
// No space after the comma, so a point stays one word in the space-separated reply.
std::string Point(engine::Vec2 p) { return engine::FormatFixed(p.x, 2) + "," + engine::FormatFixed(p.y, 2); }
}  // namespace

void RegisterTennisConsoleCommands() {
    // The ball and rackets are looked up when the command runs, so it can be registered before the
    // scene exists and works again after it is reopened.
    engine::Console::Register("tennis", "", [](const engine::Console::Args& a) -> std::string {
        if (!a.empty()) throw engine::ConsoleError("usage: tennis");
        TennisBall* ball = TennisBall::instance;
        // All three are dereferenced below, so one missing object refuses the whole command.
        if (!ball || !TennisRacket::instance || !TennisRacket::top) throw engine::ConsoleError("Pofo Tennis is not open");
        const engine::Vec3 p = ball->transform().position();
        // A ball switched off by a lost game still reports its last position, marked as hidden.
        // The target is that of the current direction.
        return "ball=" + Point({p.x, p.y}) + (ball->gameObject().activeInHierarchy() ? "" : "(hidden)") +
               " to=" + (ball->moveToEnemy ? "enemy" : "player") + " timer=" + engine::FormatFixed(ball->timeToDie, 2) +
               " target=" + Point(ball->targetPos()) + " racket=" + Point(TennisRacket::instance->position()) +
               " enemy=" + Point(TennisRacket::top->position()) + " returns=" + std::to_string(ball->returns) +
               " mode=" + (ball->twoPlayers ? "2p" : "1p");
    });
}

}  // namespace pofo

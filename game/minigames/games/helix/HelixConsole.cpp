// Console of Helix Pofo:
//   helix    y=… vy=… tower=… under=safe|deadly|hole moving=0|1 shield=0|1 rings=N (out of the pool)
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "game/minigames/games/helix/HelixBall.h"
#include "game/minigames/games/helix/HelixPlatform.h"
#include "game/minigames/games/helix/HelixPlatformSp.h"
#include "game/minigames/games/helix/HelixScene.h"

namespace pofo {

// Registers a command that reports the state of play on one line and changes nothing. The ball and
// the spawner are looked up on each call, so it can be registered before the game opens.
void RegisterHelixConsoleCommands() {
    engine::Console::Register("helix", "", [](const engine::Console::Args& a) -> std::string {
        if (!a.empty()) throw engine::ConsoleError("usage: helix");
        HelixBall* ball = HelixBall::instance;
        HelixPlatformSp* spawner = HelixPlatformSp::instance;
        if (!ball || !spawner) throw engine::ConsoleError("Helix Pofo is not open");
        const float y = ball->transform().position().y;
        // Measured from the ball's centre, not its bottom edge; with no ring below, the report
        // says "none".
        HelixPlatform* below = spawner->RingBelow(y);
        // Indexed by the PieceType value, so the order must follow the enum: 0 safe, 1 deadly, 2
        // hole.
        const char* names[] = {"safe", "deadly", "hole"};
        return "y=" + engine::FormatFixed(y, 2) + " vy=" + engine::FormatFixed(ball->velocity, 2) +
               " tower=" + engine::FormatFixed(HelixPlatform::towerAngle, 1) +
               " under=" + (below ? names[int(below->PieceUnderBall())] : "none") + " moving=" + (ball->canMove ? "1" : "0") +
               " shield=" + (ball->hasShield ? "1" : "0") + " rings=" + std::to_string(spawner->itemPool.outCount());
    });
}

}  // namespace pofo

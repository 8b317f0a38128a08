// Console of Pofo Hockey:
//   hockey                       puck=X,Y speed=… paddle=X,Y ai=X,Y escapes=N unstuck=N mode=1p|2p
//   hockey puck X Y VX VY        puts the puck there with that velocity (tests, tuning)
#include <cmath>
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/games/hockey/HockeyPieces.h"
#include "game/minigames/games/hockey/HockeyScene.h"

namespace pofo {
namespace {
std::string Point(engine::Vec2 p) { return engine::FormatFixed(p.x, 2) + "," + engine::FormatFixed(p.y, 2); }
}  // namespace

void RegisterHockeyConsoleCommands() {
    engine::Console::Register("hockey", "[puck X Y VX VY]", [](const engine::Console::Args& a) -> std::string {
        HockeyPuck* puck = HockeyPuck::instance;
        // The reply reads all three pieces, so the command refuses to run unless the puck with its
        // body and both paddles exist.
        if (!puck || !puck->body || !HockeyPlayer::instance || !HockeyAi::instance)
            throw engine::ConsoleError("Pofo Hockey is not open");
        if (a.size() == 5 && a[0] == "puck") {
            const engine::Vec2 at{engine::ParseFloatArg(a[1]), engine::ParseFloatArg(a[2])};
            // The picture and the physics body hold separate positions. Both are set so that the
            // reply below, which reads the transform, shows the new place at once and the body
            // simulates from there.
            puck->transform().SetPosition({at.x, at.y, 0.f});
            puck->body->SetPosition(at);
            puck->body->SetVelocity({engine::ParseFloatArg(a[3]), engine::ParseFloatArg(a[4])});
        } else if (!a.empty()) {
            throw engine::ConsoleError("usage: hockey [puck X Y VX VY]");
        }
        // The state is read after a move, so the puck form answers with its result: a velocity of
        // 3, 4 is reported as speed=5.00.
        const engine::Vec2 v = puck->body->velocity();
        const engine::Vec3 p = puck->transform().position();
        const engine::Vec3 ai = HockeyAi::instance->transform().position();
        // A scored puck is inactive but still exists until it returns, so its position is given
        // with a mark.
        return "puck=" + Point({p.x, p.y}) + (puck->gameObject().activeInHierarchy() ? "" : "(hidden)") +
               " speed=" + engine::FormatFixed(std::sqrt(v.x * v.x + v.y * v.y), 2) +
               " paddle=" + Point(HockeyPlayer::instance->position()) + " ai=" + Point({ai.x, ai.y}) +
               " escapes=" + std::to_string(puck->escapes) + " unstuck=" + std::to_string(puck->unstuck) +
               " mode=" + (HockeyAi::instance->enabled() ? "1p" : "2p");
    });
}

}  // namespace pofo

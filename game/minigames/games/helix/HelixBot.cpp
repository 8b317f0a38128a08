/*
 * Plays by swiping: Play() repeatedly asks TurnToHole() for the turn that puts a gap under the
 * ball, converts it into a finger drag and sends it through Swipe(). The conversion undoes the
 * arithmetic of HelixJumpController, so both must agree on scale and sign.
 */
#include "game/minigames/games/helix/HelixBot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/helix/HelixBall.h"
#include "game/minigames/games/helix/HelixJumpController.h"
#include "game/minigames/games/helix/HelixPlatform.h"
#include "game/minigames/games/helix/HelixPlatformSp.h"

namespace pofo {
namespace {
constexpr int kFinger = 7;
// Brings an angle into -180 to 180, the shorter way round: 350 becomes -10 and -200 becomes 160.
float Signed(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}
}  // namespace

void HelixBot::Configure(const Args& args) {
    points = CountArg(args, "helix", "POINTS");
}

std::string HelixBot::Describe() const {
    return "bot helix: falls through " + (points ? std::to_string(points) + " rings" : std::string("rings until it stops"));
}

float HelixBot::TurnToHole() {
    HelixBall* ball = HelixBall::instance;
    HelixPlatformSp* spawner = HelixPlatformSp::instance;
    if (!ball || !spawner) return 0.f;
    // The extra 0.01 lets a ring the ball is just touching still count as below it.
    HelixPlatform* ring = spawner->RingBelow(ball->transform().position().y - HelixBall::kRadius + 0.01f);
    if (!ring) return 0.f;
    // The middle of each run of holes; the nearest one by turn.
    float best = 1e9f;
    for (int i = 0; i < HelixPlatform::kPieces; ++i) {
        if (ring->pieces[size_t(i)].type != PieceType::Hole) continue;
        int run = 1;
        while (run < HelixPlatform::kPieces && ring->pieces[size_t((i + run) % HelixPlatform::kPieces)].type == PieceType::Hole) ++run;
        const int previous = (i + HelixPlatform::kPieces - 1) % HelixPlatform::kPieces;
        // Runs wrap past the last piece: with holes at 11, 0 and 1, piece 11 starts a run of 3,
        // while 0 and 1 are skipped.
        if (ring->pieces[size_t(previous)].type == PieceType::Hole && run < HelixPlatform::kPieces) continue;  // not a run's start
        // Half the run less one piece: for 3 holes the middle lies one piece width past the first
        // centre.
        const float middle = ring->PieceCenter(i) + (float(run) - 1.f) * HelixPlatform::kPieceDegrees / 2.f;
        const float turn = Signed(HelixPlatform::kFrontDegrees - middle);
        if (std::abs(turn) < std::abs(best)) best = turn;
    }
    // A ring without holes leaves the starting value, which becomes no turn.
    return best > 1e8f ? 0.f : best;
}

engine::Routine HelixBot::Play() {
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    for (;;) {
        co_await engine::Wait::NextFrame();
        HelixBall* ball = HelixBall::instance;
        if (!ball || !ball->canMove || ball->dead() || !MinigameMenu::GameInputAllowed()) continue;
        if (ScoreReached(points)) continue;
        const float turn = TurnToHole();
        // Closer than 4 degrees is good enough; without this margin it would keep making tiny
        // swipes.
        if (std::abs(turn) < 4.f) continue;
        // A drag of that share of the screen (the tower turns against the finger).
        auto* tower = engine::GameObject::Find("Tower");
        auto* controller = tower ? tower->GetComponent<HelixJumpController>() : nullptr;
        const float perScreen = controller ? controller->rotationSpeed : 360.f;
        // A turn of 90 at 360 per screen gives a drag of a quarter width to the left, from 0.625
        // to 0.375 of the screen.
        const float dx = -turn / perScreen * w;
        const float from = w * 0.5f - dx * 0.5f;
        co_await Swipe(from, h * 0.4f, from + dx, h * 0.4f, 0.1f);
    }
}

// Initialising this constant is what registers the bot; nothing needs to read it.
[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("helix", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<HelixBot>(); });

}  // namespace pofo

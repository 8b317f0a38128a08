/*
 * Update reads the touch or mouse state and passes it to Step, which moves the player and reports
 * a win or a loss to the minigame manager. StartMove opens the walk and StopMove closes it. Both
 * outcomes call StopMove before reporting, so later frames return early and report nothing.
 */
#include "game/event/SquidGameLightPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/event/SquidGameDoll.h"
#include "game/event/SquidGameMinigameManager.h"

namespace pofo {

namespace {
bool ScreenHeld() {
    for (const engine::Touch& t : engine::Input::touches())
        if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled) return true;
    return engine::Input::GetMouseButton(0);
}
}  // namespace

void SquidGameLightPlayer::StartMove() {
    canMove = true;
    startTime_ = engine::Time::time();
}

void SquidGameLightPlayer::StopMove() {
    canMove = false;
    walking = false;
}

void SquidGameLightPlayer::Step(float dt, bool held) {
    walking = false;
    if (!canMove || !meta) return;
    engine::Vec3 p = transform().localPosition();
    // Tested before the hold, so a player already past the mark wins with the screen released.
    // With the line at z 10, the mark is 9.7.
    if (p.z > meta->localPosition().z - kFinishMargin) {
        StopMove();
        if (minigameManager) minigameManager->StopGame(true);
        return;
    }
    if (!held) return;
    walking = true;
    p.z += walkSpeed * dt;
    transform().SetLocalPosition(p);
    if (pofoAppereance) {
        engine::Vec3 s = pofoAppereance->localScale();
        // The phase grows with both distance and time, and the height stays between 0.95 and 1.05.
        s.y = 1.f + 0.05f * std::sin(p.z * walkAnimSpeed + float(engine::Time::time() - startTime_));
        pofoAppereance->SetLocalScale(s);
    }
    if (doll && doll->canSeePlayer) {
        // Seen: the loss is decided once and the walk stops with it.
        StopMove();
        if (minigameManager) minigameManager->StopGame(false);
    }
}

void SquidGameLightPlayer::Update() { Step(engine::Time::deltaTime(), ScreenHeld()); }

}  // namespace pofo

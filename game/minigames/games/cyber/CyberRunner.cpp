/*
 * Adds keys, a swoosh and a losing band to the lane controller that does the moving. Each frame
 * the base update runs first and may start a lane change; the sound and the band check then read
 * its result. The static instance, set in Awake, is how the bot and the console find the runner.
 */
#include "game/minigames/games/cyber/CyberRunner.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

void CyberRunner::Awake() {
    LaneController::Awake();
    instance = this;
}

void CyberRunner::OnDestroy() {
    // A newer runner may already have taken the slot, so only its current holder clears it.
    if (instance == this) instance = nullptr;
}

int CyberRunner::SwipeStep() {
    if (engine::Input::GetKeyDown("up") || engine::Input::GetKeyDown("w")) return 1;
    if (engine::Input::GetKeyDown("down") || engine::Input::GetKeyDown("s")) return -1;
    return LaneController::SwipeStep();
}

void CyberRunner::Update() {
    // Taken before the base update, so that only the step from settled to moving plays the sound.
    const bool wasSettled = FinishedTransition;
    LaneController::Update();
    if (wasSettled && !FinishedTransition)
        if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("sfx_swoosh");
    if (!canMove || dead_ || lanes.empty()) return;
    const float y = transform().position().y;
    // With outer lanes at -2.2 and 2.2 and a margin of 1, the runner loses outside -3.2 to 3.2.
    const float low = LaneCoordinate(0) - bandMargin, high = LaneCoordinate(int(lanes.size()) - 1) + bandMargin;
    if (y < low || y > high) {
        Die();
        MinigameMenu::GameOver();
    }
}

void CyberRunner::Revive() {
    // Settle into the lane it was in or heading to.
    if (!lanes.empty()) {
        // The transform and the body both get the new height, so that they agree when running
        // resumes.
        engine::Vec3 p = transform().position();
        p.y = LaneCoordinate(FinishedTransition ? currentLane : target_);
        if (!FinishedTransition) currentLane = target_;
        transform().SetPosition(p);
        if (rb) rb->SetPosition({p.x, p.y});
    }
    FinishedTransition = true;
    target_ = currentLane;
    StartMoving();
}

}  // namespace pofo

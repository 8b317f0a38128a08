/*
 * Runs the rounds as one routine: Loop awaits RotateWalls, then OpenDoor, then checks the count,
 * and ends at the first wrong one. The spin only changes wallsYaw; Update turns that into each
 * door's angle, place and width, and GetDoorIndexAtFront reads the angles back to find which door
 * to open.
 */
#include "game/event/SGMingleManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "game/event/EventRules.h"
#include "game/event/SGMingleDoor.h"
#include "game/event/SGMingleGather.h"
#include "game/event/SquidGameMinigameManager.h"
#include "game/ui/InstantButton.h"

namespace pofo {

void SGMingleManager::StartGame() {
    // Ends the earlier loop first, so a second start can't leave two loops turning the same ring.
    engine::StopRoutine(loop_);
    loop_ = engine::StartRoutine(this, Loop());
}

void SGMingleManager::StopGame() {
    engine::StopRoutine(loop_);
    loop_ = {};
    if (gatherButton) gatherButton->gameObject().SetActive(false);
}

int SGMingleManager::GetDoorIndexAtFront() const {
    std::vector<float> angles;
    // Filled in door order, so the index that comes back fits doors. The angles are those
    // PlaceDoors wrote last.
    for (const SGMingleDoor* d : doors) angles.push_back(d->angle);
    return event::DoorAtFront(angles);
}

bool SGMingleManager::CheckIfCorrect() {
    // Without a gather component the round counts as wrong.
    const bool ok = sgMingleGather && sgMingleGather->DidGatheredCorrectAmnt(randomQuantForDoor);
    engine::Log::Info("Event: mingle asked " + std::to_string(randomQuantForDoor) + ", gathered " +
                      std::to_string(sgMingleGather ? sgMingleGather->gathered : 0));
    if (!ok && minigameManager) minigameManager->StopGame(false);
    return ok;
}

engine::Routine SGMingleManager::Loop() {
    int current = 0;
    for (;;) {
        const int next = engine::Random::Range(0, int(doors.size()));
        co_await RotateWalls(current, next);
        // The door is taken from where the ring really stands, not from next, and it is also the
        // start of the following spin.
        current = GetDoorIndexAtFront();
        co_await OpenDoor(current);
        if (!CheckIfCorrect()) co_return;
    }
}

engine::Routine SGMingleManager::RotateWalls(int current, int next) {
    spinning = true;
    if (quantityText) quantityText->SetText("ROTANDO...");
    if (gatherButton) gatherButton->SetInteractable(false);
    if (sgMingleGather) sgMingleGather->ResetSprsToFloor();
    const float angle = event::SpinAngle(current, next, rotInterval, engine::Random::engine_());
    const float from = wallsYaw;
    // An angle of 720 with an interval of 45 gives 16 number changes. The minimum of 1 keeps the
    // division below from being by zero.
    const int steps = std::max(1, int(std::floor(angle / rotInterval)));
    // The flicker and the turn share the spin's time.
    float flickerAt = 0;
    int shown = 0;
    for (float t = 0; t < kSpinSeconds; t += engine::Time::deltaTime()) {
        wallsYaw = from - angle * engine::Evaluate(engine::Ease::InOutSine, t / kSpinSeconds);
        // A loop and not a single test, so a long frame catches up on the changes it missed. With
        // 10 steps one falls due every 0.15 s, the first at t = 0.
        while (shown < steps && t >= flickerAt) {
            randomQuantForDoor = engine::Random::Range(1, maxCount + 1);
            if (quantityText) quantityText->SetText(event::QuantityLabel(randomQuantForDoor));
            flickerAt += kSpinSeconds / float(steps);
            ++shown;
        }
        co_await engine::Wait::NextFrame();
    }
    // The loop ends without drawing the last moment, so the exact end is set here. The yaw keeps
    // falling from spin to spin; PlaceDoors does the wrapping.
    wallsYaw = from - angle;
    spinning = false;
    // Replaces the last flickered number. OpenDoor raises timesOpened later, so this sees the
    // doors opened before this one: 0 on the first spin.
    randomQuantForDoor = event::FinalCount(timesOpened, maxCount, engine::Random::engine_());
    if (quantityText) quantityText->SetText(event::QuantityLabel(randomQuantForDoor));
    // Besides letting the player read the number, the pause gives Update time to refresh the door
    // angles that Loop reads next.
    co_await engine::Wait::Seconds(0.3f);
}

engine::Routine SGMingleManager::OpenDoor(int door) {
    timesOpened += 1;
    openDoor = door;
    if (gatherButton) gatherButton->SetInteractable(true);
    if (door >= 0) doors[std::size_t(door)]->OpenDoor();
    // Shows 5, 4, 3, 2, 1 for a second each, then 0 as the door closes.
    for (int n = kChooseSeconds; n >= 1; --n) {
        if (timeToChooseText) timeToChooseText->SetText(event::ChooseLabel(n));
        co_await engine::Wait::Seconds(1.f);
    }
    if (timeToChooseText) timeToChooseText->SetText(event::ChooseLabel(0));
    // Locked before the closing wait, so the count holds still until Loop checks it.
    if (gatherButton) gatherButton->SetInteractable(false);
    if (door >= 0) doors[std::size_t(door)]->CloseDoor();
    openDoor = -1;
    co_await engine::Wait::Seconds(kCloseWait);
}

void SGMingleManager::PlaceDoors() {
    for (std::size_t i = 0; i < doors.size(); ++i) {
        SGMingleDoor* d = doors[i];
        // fmod keeps the sign, so negatives are lifted by a full turn: yaw -450 with door 1 at 45
        // degrees gives -405, then -45, then 315.
        float a = std::fmod(wallsYaw + rotInterval * float(i), 360.f);
        if (a < 0) a += 360.f;
        d->angle = a;
        const float r = a * 3.14159265f / 180.f;
        // Angle 0 stands across the room from the camera; the doors behind the camera hide.
        const float c = std::cos(r), s = std::sin(r);
        d->transform().SetLocalPosition({kRingRadius * s, 0, ringCentreZ + kRingRadius * c});
        // Hides doors more than about 110 degrees from the far side.
        d->gameObject().SetActive(c > -0.35f);
        engine::Vec3 scale = d->transform().localScale();
        // Narrowing by the cosine makes a flat door seem to turn; the floor of 0.15 keeps it
        // visible edge-on.
        scale.x = std::max(0.15f, std::fabs(c));
        d->transform().SetLocalScale(scale);
    }
}

void SGMingleManager::Update() { PlaceDoors(); }

}  // namespace pofo

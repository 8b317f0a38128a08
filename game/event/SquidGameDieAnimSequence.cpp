/*
 * Plays the camera shots in list order, each awaited to its end, while the flash fades in a
 * routine of its own so the shots don't wait for it. Play works once, since playing_ stays true.
 * After the last shot, or at once if there are none, onFinished is called.
 */
#include "game/event/SquidGameDieAnimSequence.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

void SquidGameDieAnimSequence::Play() {
    if (playing_) return;
    playing_ = true;
    engine::StartRoutine(this, Run());
}

void SquidGameDieAnimSequence::FlashShock() { engine::StartRoutine(this, Flash()); }

engine::Routine SquidGameDieAnimSequence::Flash() {
    if (!flash) co_return;
    flash->gameObject().SetActive(true);
    for (float t = 0; t < kFlashSeconds; t += engine::Time::deltaTime()) {
        flash->alpha = 1.f - engine::Evaluate(engine::Ease::InOutSine, t / kFlashSeconds);
        co_await engine::Wait::NextFrame();
    }
    flash->alpha = 0;
    flash->gameObject().SetActive(false);
}

engine::Routine SquidGameDieAnimSequence::PlayScene(const SequenceScene& s) {
    if (cam) cam->fieldOfView = s.camFov;
    // Runs before the first pose is set, so the callback still finds the camera where the previous
    // shot left it.
    if (s.onSceneStart) s.onSceneStart();
    engine::Transform* t = cam ? &cam->transform() : nullptr;
    // A duration of 0 skips the loop, and with it the division, and the camera goes straight to
    // the final pose.
    for (float e = 0; e < s.duration; e += engine::Time::deltaTime()) {
        const float k = engine::Evaluate(engine::Ease::InOutSine, e / s.duration);
        if (t) {
            t->SetLocalPosition(engine::Mathf::Lerp(s.initialPosition, s.finalPosition, k));
            t->SetLocalEulerAngles(engine::Mathf::Lerp(s.initialRotation, s.finalRotation, k));
        }
        co_await engine::Wait::NextFrame();
    }
    if (t) {
        t->SetLocalPosition(s.finalPosition);
        t->SetLocalEulerAngles(s.finalRotation);
    }
    co_await engine::Wait::Seconds(s.delayToNextScene);
    // Called after the delay, so the final pose is held before the end callback.
    if (s.onSceneEnd) s.onSceneEnd();
}

engine::Routine SquidGameDieAnimSequence::Run() {
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("BassImpact");
    FlashShock();
    // The loop and PlayScene hold references into scenes across frames, so the list must not
    // change while it plays.
    for (const SequenceScene& s : scenes) co_await PlayScene(s);
    if (onFinished) onFinished();
}

}  // namespace pofo

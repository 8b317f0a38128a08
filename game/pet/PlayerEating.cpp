/*
 * Switches Pofo's mouth between open, closed and talking, and runs one spoken line at a time. Talk
 * locks dragging and the speak button, starts the lip-sync and waits in a routine; every way out
 * goes through EndTalk, which undoes the locks and then runs the callback.
 */
#include "game/pet/PlayerEating.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Extensions.h"
#include "game/pet/MouthMovement.h"
#include "game/pet/SayNashe.h"
#include "game/ui/DragObject.h"
#include "game/ui/TweenAnimation.h"

namespace pofo {

void PlayerEating::Awake() { instance_ = this; }

void PlayerEating::OnDisable() {
    // Routines die with the pet; the handles and the button must not stay off with them.
    if (talking_) EndTalk();
}

void PlayerEating::OnDestroy() {
    // A newer pet may already have registered itself, and its entry must stay.
    if (instance_.get() == this) instance_ = nullptr;
}

void PlayerEating::OpenClose(bool open) {
    if (mouthOpen) mouthOpen->SetActive(open);
    if (mouthClosed) mouthClosed->SetActive(!open);
    SayNashe::EnableButton(!open);
}

void PlayerEating::Munch() {
    OpenClose(true);
    if (openMouthAnim) openMouthAnim->Play("Munch");
    Extensions::DelayedAction(this, 1.f / 3.f, [this] { OpenClose(false); });
}

const char* PlayerEating::MouthState() const {
    if (talking_) return "talking";
    return mouthOpen && mouthOpen->activeSelf() ? "open" : "closed";
}

void PlayerEating::Talk(SoundSource* source, engine::audio::ClipPtr clip, MouthEmotion emotion, Callback onFinish,
                        float pitch) {
    // Ended before the new callback is stored, since EndTalk takes whatever onFinish_ holds and
    // would run the new one too early.
    if (talking_) EndTalk();
    onFinish_ = std::move(onFinish);
    talking_ = true;
    DragObject::EnableAll(false);
    SayNashe::EnableButton(false);
    if (!clip || !std::isfinite(pitch) || pitch <= 0) {
        engine::Log::Warning(std::string("Talk: ") + (clip ? "pitch " + std::to_string(pitch) + " is not a positive number"
                                                           : "no clip") + "; the line ends at once");
        return EndTalk();
    }
    if (mouthMovement) mouthMovement->StartTalking(source, clip, emotion, pitch);
    if (mouthOpen) mouthOpen->SetActive(false);
    if (mouthClosed) mouthClosed->SetActive(false);
    // The wait needs an active component; without it the line would never end and the locks would
    // stay on.
    if (!isActiveAndEnabled()) return EndTalk();
    // A 3 second clip at pitch 1.5 lasts 2 seconds.
    talk_ = engine::StartRoutine(this, Talking(clip->Length() / pitch));
}

engine::Routine PlayerEating::Talking(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    // Cleared first so that EndTalk does not stop the very routine that is calling it.
    talk_ = {};
    EndTalk();
}

void PlayerEating::EndTalk() {
    engine::StopRoutine(talk_);
    talk_ = {};
    talking_ = false;
    DragObject::EnableAll(true);
    SayNashe::EnableButton(true);
    if (mouthMovement) mouthMovement->StopTalking();
    if (mouthOpen) mouthOpen->SetActive(false);
    if (mouthClosed) mouthClosed->SetActive(true);
    // Taken first: the callback may start the next line.
    Callback done = std::move(onFinish_);
    onFinish_ = nullptr;
    if (done) done();
}

}  // namespace pofo

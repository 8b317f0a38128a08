/*
 * Cycle alternates GreenLight and RedLight with a random wait after each. A light sets its flag at
 * once and leaves banner and turn to separate routines; red also starts SeeAfterDelay, so
 * canSeePlayer lags behind red_ by seeDelay. Turn only changes angle_, and Update shows it through
 * the body's width and drawing.
 */
#include "game/event/SquidGameDoll.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "game/event/EventContent.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

// The times are read as each wait begins, so new values given during play count from the next
// wait.
void SquidGameDoll::Configure(const RedLightContent& c) {
    greenMin = c.greenMin;
    greenMax = c.greenMax;
    redMin = c.redMin;
    redMax = c.redMax;
    seeDelay = c.seeDelay;
}

void SquidGameDoll::StartGame() {
    engine::StopRoutine(cycle_);
    cycle_ = engine::StartRoutine(this, Cycle());
}

void SquidGameDoll::StopDoll() {
    engine::StopRoutine(cycle_);
    // Without this, a look still waiting on its delay could switch sight on after the stop. A turn
    // under way is left to finish.
    engine::StopRoutine(see_);
    cycle_ = see_ = {};
}

engine::Routine SquidGameDoll::Cycle() {
    for (;;) {
        GreenLight();
        co_await engine::Wait::Seconds(engine::Random::Range(greenMin, greenMax));
        RedLight();
        co_await engine::Wait::Seconds(engine::Random::Range(redMin, redMax));
    }
}

void SquidGameDoll::GreenLight() {
    red_ = false;
    canSeePlayer = false;
    // Cancels a look still pending: if red lasted 0.1 s with a delay of 0.25 s, it would otherwise
    // come due 0.15 s into green. The test of red_ in SeeAfterDelay guards the same case.
    engine::StopRoutine(see_);
    engine::StartRoutine(this, AnimateUI(greenLightUI));
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("SquidGameGreenLight");
    engine::StopRoutine(turn_);
    turn_ = engine::StartRoutine(this, Turn(0.f));
}

void SquidGameDoll::RedLight() {
    red_ = true;
    engine::StartRoutine(this, AnimateUI(redLightUI));
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("SquidGameRedLight");
    engine::StopRoutine(turn_);
    turn_ = engine::StartRoutine(this, Turn(180.f));
    see_ = engine::StartRoutine(this, SeeAfterDelay());
}

engine::Routine SquidGameDoll::SeeAfterDelay() {
    co_await engine::Wait::Seconds(seeDelay);
    if (red_) canSeePlayer = true;
}

engine::Routine SquidGameDoll::Turn(float to) {
    // Starts from the present angle, so a turn cut off at 120 degrees goes on from there without a
    // jump.
    const float from = angle_;
    for (float t = 0; t < kTurnSeconds; t += engine::Time::deltaTime()) {
        angle_ = from + (to - from) * engine::Evaluate(engine::Ease::InOutSine, t / kTurnSeconds);
        co_await engine::Wait::NextFrame();
    }
    angle_ = to;
}

engine::Routine SquidGameDoll::AnimateUI(engine::ui::CanvasGroup* banner) {
    if (!banner) co_return;
    // The other banner goes at once, so the two never show together. A banner takes 1.4 s in all,
    // less than the shortest default light of 3 s.
    if (banner == greenLightUI && redLightUI) redLightUI->gameObject().SetActive(false);
    if (banner == redLightUI && greenLightUI) greenLightUI->gameObject().SetActive(false);
    banner->gameObject().SetActive(true);
    for (float t = 0; t < 0.2f; t += engine::Time::deltaTime()) {
        banner->alpha = engine::Evaluate(engine::Ease::InOutSine, t / 0.2f);
        co_await engine::Wait::NextFrame();
    }
    for (float t = 0; t < 1.2f; t += engine::Time::deltaTime()) {
        banner->alpha = 1.f - engine::Evaluate(engine::Ease::InOutSine, t / 1.2f);
        co_await engine::Wait::NextFrame();
    }
    banner->alpha = 0;
    banner->gameObject().SetActive(false);
}

void SquidGameDoll::Update() {
    // A sprite cannot turn about the vertical axis: it narrows to its edge and widens again
    // showing the other side.
    if (!body) return;
    const float c = std::cos(angle_ * 3.14159265f / 180.f);
    engine::Vec3 s = body->transform().localScale();
    // The floor keeps the sprite from vanishing at 90 degrees, where the cosine is 0.
    s.x = std::max(0.05f, std::fabs(c));
    body->transform().SetLocalScale(s);
    // The back shows up to 90 degrees and the face beyond; at 120 the cosine is -0.5, so the face
    // is drawn at half width.
    const engine::Drawing* want = c >= 0 ? backDrawing : faceDrawing;
    // The empty deleter means the body doesn't own the drawing: whoever set the pointers must keep
    // them alive while it is in use. A new pointer is made only when the side changes.
    if (want && body->drawing.get() != want) body->drawing = std::shared_ptr<const engine::Drawing>(want, [](const engine::Drawing*) {});
}

}  // namespace pofo

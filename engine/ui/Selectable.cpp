/*
 * Pointer handlers only set flags here; the widget's state is worked out from those flags and the
 * interactable check whenever it is needed. Update then moves tint, material keywords and scale
 * towards that state's look, keeping the progress in members between frames. SnapLook takes the
 * same route but jumps to the end, and OnDisable puts flags, tint and scale back to rest together.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::ui {
namespace {

// Time for the press to shrink the object.
constexpr float kPressSeconds = 0.06f;

// Overshoots by about a tenth before settling.
float OutBack(float x) {
    // Runs from 0 at x = 0 to 1 at x = 1. At x = 0.5, u is -0.5 and the result is 1 - 0.338 +
    // 0.425, about 1.09.
    const float c1 = 1.70158f, c3 = c1 + 1.f;
    float u = x - 1.f;
    return 1.f + c3 * u * u * u + c1 * u * u;
}

}  // namespace

void Selectable::Awake() {
    if (!target_) target_ = gameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    // ApplyLook writes only to the current target, so the old graphic would otherwise keep its
    // last tint.
    if (Graphic* old = target_.get()) old->transitionTint = engine::colors::White;
    target_ = g;
    SnapLook();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(gameObject()); }

Selectable::State Selectable::currentState() const {
    // The order matters: disabled wins over a held press. A press dragged off the widget shows
    // Normal, and Pressed again if the pointer returns before release.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_ && inside_) return State::Pressed;
    if (inside_) return State::Highlighted;
    return State::Normal;
}

Color Selectable::TintFor(State s) const {
    if (transition == Transition::None) return engine::colors::White;
    if (transition == Transition::Scale) return s == State::Disabled ? colors.disabled : colors.normal;
    switch (s) {
        case State::Normal: return colors.normal;
        case State::Highlighted: return colors.highlighted;
        case State::Pressed: return colors.pressed;
        case State::Disabled: return colors.disabled;
    }
    return colors.normal;
}

void Selectable::ApplyLook(float dt, bool instant) {
    State s = currentState();
    if (s != lookState_) {
        lookState_ = s;
        // The fade restarts from the colour on show, so a change halfway through does not jump.
        tintFrom_ = tintNow_;
        fadeTime_ = 0;
    }
    Color goal = TintFor(s);
    fadeTime_ += dt;
    float t = instant || colors.fadeDuration <= 0 ? 1.f : Mathf::Clamp01(fadeTime_ / colors.fadeDuration);
    tintNow_ = Lerp(tintFrom_, goal, t);
    if (Graphic* g = target_.get()) g->transitionTint = tintNow_;
    if (auto* image = dynamic_cast<Image*>(target_.get())) {
        if (!pressedKeyword.empty()) image->material().SetKeyword(pressedKeyword, s == State::Pressed);
        if (!disabledKeyword.empty()) image->material().SetKeyword(disabledKeyword, s == State::Disabled);
    }

    if (transition != Transition::Scale) return;
    Transform& tr = transform();
    if (s == State::Pressed) {
        if (!scaling_) {
            // The base is read only when a punch starts. Read again on a press during the spring
            // back, it would take a half-sprung scale as the resting size.
            scaling_ = true;
            baseScale_ = tr.localScale();
            scaleNow_ = 1.f;
        }
        releaseTime_ = -1;
        // With pressedScale 0.9 and dt 0.03 the step is 0.1 * 0.03 / 0.06 = 0.05, so two such
        // frames finish the shrink.
        scaleNow_ = instant ? pressedScale
                            : Mathf::MoveTowards(scaleNow_, pressedScale, (1.f - pressedScale) * dt / kPressSeconds);
        tr.SetLocalScale(baseScale_ * scaleNow_);
    } else if (scaling_) {
        if (releaseTime_ < 0) releaseTime_ = 0;
        releaseTime_ += dt;
        float x = instant || releaseSeconds <= 0 ? 1.f : Mathf::Clamp01(releaseTime_ / releaseSeconds);
        // scaleNow_ stays at the size reached on release, so a short tap springs back from
        // wherever the shrink had got to.
        float from = scaleNow_;
        float k = from + (1.f - from) * OutBack(x);
        tr.SetLocalScale(baseScale_ * k);
        if (x >= 1.f) {
            tr.SetLocalScale(baseScale_);
            scaling_ = false;
            releaseTime_ = -1;
        }
    }
}

void Selectable::Update() { ApplyLook(Time::unscaledDeltaTime(), false); }

void Selectable::SnapLook() { ApplyLook(0, true); }

void Selectable::OnDisable() {
    pressed_ = inside_ = false;
    if (scaling_) transform().SetLocalScale(baseScale_);
    scaling_ = false;
    releaseTime_ = -1;
    lookState_ = State::Normal;
    tintNow_ = tintFrom_ = TintFor(currentState());
    if (Graphic* g = target_.get()) g->transitionTint = tintNow_;
}

void Selectable::OnPointerEnter(PointerEventData&) { inside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { inside_ = false; }

void Selectable::OnPointerDown(PointerEventData&) {
    // Only the press is gated. Release and exit still clear their flags on a widget that was
    // disabled while held.
    if (!IsInteractable()) return;
    pressed_ = true;
    inside_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

}  // namespace engine::ui

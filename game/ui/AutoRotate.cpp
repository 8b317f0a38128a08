/*
 * Applies an orientation policy in two steps: RotateTo sets the allowed orientations and forces
 * one of them, then a routine hands over to automatic rotation a frame later. hasFinished is false
 * in between, and Any skips the wait.
 */
#include "game/ui/AutoRotate.h"

#include "engine/platform/Orientation.h"
#include "engine/routine/Routine.h"

namespace pofo {
namespace {

using engine::Orientation;
using engine::ScreenOrientation;

// Takes the component as a pointer; the routine is started on that same component.
engine::Routine AutomaticNextFrame(AutoRotate* self) {
    co_await engine::Wait::NextFrame();
    Orientation::Set(ScreenOrientation::AutoRotation);
    self->hasFinished = true;
}

}  // namespace

DesiredOrientation AutoRotate::Desired() {
    return instance() ? instance()->desiredOrientation : DesiredOrientation::Portrait;
}

void AutoRotate::Awake() { instance_ = this; }
void AutoRotate::Start() { RotateTo(desiredOrientation); }
void AutoRotate::RotateToDefault() { RotateTo(desiredOrientation); }
void AutoRotate::RotateTowards(DesiredOrientation o) { RotateTo(o); }

void AutoRotate::RotateTo(DesiredOrientation o) {
    engine::AllowedOrientations& allowed = Orientation::allowed();
    // The allowed set is shared, not per component, so each policy writes all four flags rather
    // than inherit the previous one's.
    allowed.portraitUpsideDown = false;
    hasFinished = false;
    switch (o) {
        case DesiredOrientation::Any:
            allowed.portrait = allowed.landscapeLeft = allowed.landscapeRight = true;
            Orientation::Set(ScreenOrientation::AutoRotation);
            hasFinished = true;
            return;
        case DesiredOrientation::Portrait:
            allowed.portrait = true;
            allowed.landscapeLeft = allowed.landscapeRight = false;
            Orientation::Set(ScreenOrientation::Portrait);
            break;
        case DesiredOrientation::Landscape:
            allowed.portrait = false;
            allowed.landscapeLeft = allowed.landscapeRight = true;
            // Keeps a device already held in landscape right as it is; any other position,
            // portrait included, starts in landscape left.
            Orientation::Set(Orientation::device() == engine::DeviceOrientation::LandscapeRight
                                 ? ScreenOrientation::LandscapeRight
                                 : ScreenOrientation::LandscapeLeft);
            break;
    }
    // Without an active component no routine starts: the forced orientation stays and hasFinished
    // remains false.
    if (isActiveAndEnabled()) engine::StartRoutine(this, AutomaticNextFrame(this));
}

}  // namespace pofo

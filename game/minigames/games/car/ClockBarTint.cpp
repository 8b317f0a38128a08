/*
 * Recolours the bar from its slider's value in LateUpdate, after the frame's Update calls have
 * run.
 */
#include "game/minigames/games/car/ClockBarTint.h"

#include "engine/ui/Slider.h"
#include "game/minigames/framework/TimeToGameOverBar.h"
#include "game/ui/BarLook.h"

namespace pofo {

void ClockBarTint::LateUpdate() {
    if (look && look->slider) look->color = TimeToGameOverBar::FillColor(look->slider->value());
}

}  // namespace pofo

/*
 * Sends each change of the light through SetLights, which keeps the flag, Pofo's sleep, the
 * button's picture and the dark panel in agreement.
 */
#include "game/home/BedroomLight.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/home/PlayerSleeping.h"
#include "game/ui/AudioExtensions.h"
#include "game/ui/SoundSource.h"

namespace pofo {

// SetLights uses these Refs and not the plain pointers, so both fields must be set before Awake; a
// later change to them has no effect.
void BedroomLight::Awake() {
    button_ = lightButton;
    panel_ = fakeLightPanel;
}

void BedroomLight::Start() {
    if (!sound) sound = gameObject().GetComponent<SoundSource>();
    SetLights(true);
}

void BedroomLight::OnDisable() { SetLights(true); }
void BedroomLight::OnDestroy() { SetLights(true); }

void BedroomLight::TurnOnOff() {
    SetLights(!lights);
    // Played only for a press, so the light's automatic return is silent.
    if (sound && clickClip) AudioExtensions::PlayRandomPitch(*sound, clickClip);
}

void BedroomLight::SetLights(bool value) {
    lights = value;
    if (PlayerSleeping* sleeper = PlayerSleeping::instance) sleeper->SleepWake(value);
    if (engine::ui::Image* image = button_.get(); image && on && off) image->SetDrawing(value ? *on : *off);
    if (engine::GameObject* panel = panel_.get()) panel->SetActive(!value);
}

}  // namespace pofo

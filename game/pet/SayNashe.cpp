/*
 * Makes a press of the speak button play the catch-phrase and move the pet's mouth with it. Awake
 * publishes the live instance and hooks the button; until then the static button calls find no
 * instance and answer false or do nothing.
 */
#include "game/pet/SayNashe.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/pet/PlayerEating.h"
#include "game/pet/PlayerStateAppereance.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

void SayNashe::Awake() {
    instance_ = this;
    if (!button) button = gameObject().GetComponent<engine::ui::Button>();
    if (button) {
        // The listener lives in the button, which may sit on another object, so it holds a Ref
        // that tests false once this component is gone.
        engine::Ref<SayNashe> self(this);
        button->onClick.AddListener([self] {
            if (self) self->Talk();
        });
    }
}

bool SayNashe::ButtonEnabled() {
    SayNashe* s = instance();
    return s && s->button && s->button->interactable();
}

void SayNashe::EnableButton(bool enable) {
    if (SayNashe* s = instance(); s && s->button) s->button->SetInteractable(enable);
}

void SayNashe::Talk() {
    PlayerSoundBank* bank = PlayerSoundBank::instance();
    // The clip name is the phrase plus the state's suffix. Without a sound bank the place is
    // empty, yet the mouth is still told to talk.
    SoundPlace place = bank ? bank->PlaySound(nashe + PlayerStateAppereance::GetAudioExtensionsByState()) : SoundPlace{};
    if (PlayerEating* eating = PlayerEating::instance())
        eating->Talk(place.source, place.clip, MouthEmotion::Happy, nullptr, 1.f);
}

}  // namespace pofo

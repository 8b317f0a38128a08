/*
 * Ties the two switches to the saved mute settings: enabling the panel loads them, and a flip goes
 * to VolumeController.
 */
#include "game/ui/AudioSettings.h"

#include "engine/store/Prefs.h"
#include "engine/ui/Toggle.h"
#include "game/ui/VolumeController.h"

namespace pofo {

void AudioSettings::MuteEffects(bool mute) { VolumeController::MuteSFX(mute, true); }
void AudioSettings::MuteMusic(bool mute) { VolumeController::MuteMusic(mute, true); }

void AudioSettings::OnEnable() {
    if (muteSFX) {
        // Runs at every enabling, so old handlers go first; otherwise one flip would call
        // MuteEffects several times.
        muteSFX->onValueChanged.RemoveAllListeners();
        // A missing key reads as 0, not muted.
        muteSFX->SetIsOnWithoutNotify(engine::Prefs::GetInt("SFXMute", 0) == 1);
        muteSFX->onValueChanged.AddListener([this](bool on) { MuteEffects(on); });
    }
    if (muteMusic) {
        muteMusic->onValueChanged.RemoveAllListeners();
        muteMusic->SetIsOnWithoutNotify(engine::Prefs::GetInt("MusicMute", 0) == 1);
        muteMusic->onValueChanged.AddListener([this](bool on) { MuteMusic(on); });
    }
}

}  // namespace pofo

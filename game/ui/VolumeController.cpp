/*
 * Turns mute switches into decibel levels on the mixer's exposed parameters. The music and effects
 * switches go through Mute, which can save the flag, sets the level and schedules a second pass;
 * the master switch goes straight to SetDb, so it is neither saved nor repeated. The mixer is
 * reached through the controller that Awake registers, and without one the levels are left alone.
 */
#include "game/ui/VolumeController.h"

#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "game/ui/SoundSource.h"

namespace pofo {
namespace {

engine::audio::Mixer* MixerOf(VolumeController* c) {
    if (!c) return nullptr;
    return c->mixer ? c->mixer : SoundSource::ActiveMixer();
}

void SetDb(const char* parameter, bool mute) {
    if (auto* m = MixerOf(VolumeController::script()))
        m->SetFloat(parameter, mute ? VolumeController::kMutedDb : VolumeController::kOpenDb);
}

}  // namespace

void VolumeController::Awake() {
    if (VolumeController* live = script(); live && live != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    // Must precede the two mute calls below, which find the mixer through script().
    script_ = this;
    if (!mixer) mixer = SoundSource::ActiveMixer();
    if (!gameObject().parentObject()) engine::GameObject::DontDestroyOnLoad(&gameObject());
    MuteSFX(engine::Prefs::GetInt("SFXMute", 0) == 1, true);
    MuteMusic(engine::Prefs::GetInt("MusicMute", 0) == 1, true);
}

void VolumeController::Mute(const char* key, const char* parameter, bool mute, bool save) {
    if (save) engine::Prefs::SetInt(key, mute ? 1 : 0);
    SetDb(parameter, mute);
    if (VolumeController* c = script()) {
        // The callback keeps key and parameter as bare pointers, so the strings must outlive the
        // delay; both callers pass string literals.
        engine::Tweens::DelayedCall(
            &c->gameObject(), kReapplySeconds,
            [key, parameter, mute, save] {
                if (save) engine::Prefs::SetInt(key, mute ? 1 : 0);
                SetDb(parameter, mute);
            },
            true);
    }
}

void VolumeController::MuteMusic(bool mute, bool save) { Mute("MusicMute", "MusicVolume", mute, save); }
void VolumeController::MuteSFX(bool mute, bool save) { Mute("SFXMute", "SFXVolume", mute, save); }
void VolumeController::MuteAll(bool mute) { SetDb("MASTERVOLUME", mute); }

void VolumeController::ActivateSnapshot(int index, float seconds) {
    if (auto* m = MixerOf(script())) m->TransitionTo(index, seconds);
}

bool VolumeController::GetVolume(const char* parameter, float& db) {
    auto* m = MixerOf(script());
    return m && m->GetFloat(parameter, db);
}

}  // namespace pofo

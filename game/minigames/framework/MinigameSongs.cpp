/*
 * Picks the next song in the list, plays it on a loop and blends two mixer cutoffs and the source
 * volume between the menu and game presets. Every filter change goes through Apply, which records
 * the values reached so that the next blend can start from them. Losing focus or being disabled
 * drops the blend and restores the game preset.
 */
#include "game/minigames/framework/MinigameSongs.h"

#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/ui/SoundSource.h"

namespace pofo {

void MinigameSongs::Awake() { instance = this; }

void MinigameSongs::OnDestroy() {
    // A later instance may have taken over the pointer, and it must keep it.
    if (instance == this) instance = nullptr;
}

void MinigameSongs::Start() {
    if (songs.empty()) {
        engine::Log::Warning("Minigame music: the song list is empty, nothing plays");
    } else {
        const int count = int(songs.size());
        int index = engine::Prefs::HasKey("LastLoadedSong") ? engine::Prefs::GetInt("LastLoadedSong")
                                                            : engine::Random::Range(0, count);
        // A stored index from a longer list wraps into this one.
        index = ((index % count) + count) % count;
        // With three songs, a stored 7 wraps to 1 and moves on to 2; a stored 2 goes back to 0.
        index = (index + 1) % count;
        engine::Prefs::SetInt("LastLoadedSong", index);
        songIndex_ = index;
        if (source) {
            source->clip = SoundSource::Clip(songs[size_t(index)]);
            source->loop = true;
            source->Play();
        }
    }
    MenuEffects(0.f);
}

void MinigameSongs::MoveTo(Filter target, float seconds) {
    if (!menuEffects) return;
    // Comes before the instant case too, or a running blend would overwrite the values just
    // applied.
    engine::Tweens::Kill(&gameObject());
    if (seconds <= 0) {
        Apply(target);
        return;
    }
    // Starting from the present values avoids a jump when a blend is cut short.
    const Filter from = current_;
    engine::Tweens::Float(&gameObject(), 0.f, 1.f, seconds, [this, from, target](float t) {
        Apply({from.lowPass + (target.lowPass - from.lowPass) * t, from.highPass + (target.highPass - from.highPass) * t,
               from.volume + (target.volume - from.volume) * t});
    }).SetEase(engine::Ease::Linear);
}

void MinigameSongs::Apply(const Filter& f) {
    current_ = f;
    engine::audio::Mixer* m = mixer ? mixer : SoundSource::ActiveMixer();
    if (m) {
        m->SetFloat("lowPassCutoff", f.lowPass);
        m->SetFloat("highPassCutoff", f.highPass);
    }
    if (source) source->SetVolume(f.volume);
}

void MinigameSongs::Unfiltered() {
    // Without this, a blend still running could muffle the sound again.
    engine::Tweens::Kill(&gameObject());
    Apply(kGame);
    engine::Prefs::Save();
}

void MinigameSongs::OnDisable() { Unfiltered(); }

void MinigameSongs::OnApplicationFocus(bool focused) {
    if (!focused) Unfiltered();
}

}  // namespace pofo

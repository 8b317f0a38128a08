/*
 * Turns the scene's sound list into one child object with its own SoundSource per clip, then finds
 * and plays them by clip name. Awake has to run before PlaySound can find anything, since the
 * search covers soundPlaces and not the sounds list. The returned SoundPlace carries source and
 * clip, so a caller can replay it without another search.
 */
#include "game/ui/PlayerSoundBank.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ui/AudioExtensions.h"
#include "game/ui/SoundSource.h"
#include "game/ui/VolumeController.h"

namespace pofo {

void SoundPlace::Play() const { Play(AudioExtensions::kMinPitch, AudioExtensions::kMaxPitch); }

void SoundPlace::Play(float minPitch, float maxPitch) const {
    if (!empty()) AudioExtensions::PlayRandomPitch(*source, clip, minPitch, maxPitch);
}

void PlayerSoundBank::Awake() {
    instance_ = this;
    soundPlaces.clear();
    for (const Sound& s : sounds) {
        if (!s.clip) continue;  // a recipe that failed to load was logged by the library
        auto& object = engine::GameObject::Create("SoundPlace_" + s.clip->Name(), &transform());
        auto& source = object.AddComponent<SoundSource>();
        source.volume = s.volume;
        source.clip = s.clip;
        // The group is assigned at this point only, so the VolumeController must already exist for
        // it to take effect.
        if (VolumeController::script()) source.outputGroup = VolumeController::script()->sfx;
        soundPlaces.push_back({&source, s.clip});
    }
}

SoundPlace PlayerSoundBank::PlaySound(std::string_view name) {
    return PlaySound(name, AudioExtensions::kMinPitch, AudioExtensions::kMaxPitch);
}

SoundPlace PlayerSoundBank::PlaySound(std::string_view name, float minPitch, float maxPitch) {
    if (name.empty()) return {};
    // The first match wins: of two clips with the same name, the later one is not reachable by
    // name.
    for (const SoundPlace& place : soundPlaces) {
        if (place.clip && place.clip->Name() == name) {
            place.Play(minPitch, maxPitch);
            lastPlayed_ = place.name();
            return place;
        }
    }
    engine::Log::Warning("Sound not found: " + std::string(name));
    return {};
}

}  // namespace pofo

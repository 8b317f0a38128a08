#pragma once
// The pet's sound bank: every pet sound and every pop-up sound is played through it by name.
// Names are clip names, often with the pet's state suffix ("NomEVIL", "NoRAD") appended by
// the caller.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pofo {

class SoundSource;

// A sound of the bank: its source and its clip. Empty when a name was not found.
struct SoundPlace {
    SoundSource* source = nullptr;
    engine::audio::ClipPtr clip;

    std::string name() const { return clip ? clip->Name() : std::string(); }
    bool empty() const { return !source || !clip; }
    // Once more, at a fresh random pitch (0.9..1.1 unless a range is given).
    void Play() const;
    void Play(float minPitch, float maxPitch) const;
};

class PlayerSoundBank : public engine::Component {
public:
    struct Sound {
        engine::audio::ClipPtr clip;
        float volume = 1.f;
    };

    std::vector<Sound> sounds;  // scene data
    std::vector<SoundPlace> soundPlaces;

    static PlayerSoundBank* instance() { return instance_.get(); }

    // Empty name: nothing. Unknown name: logged ("Sound not found: NAME"), empty pair.
    SoundPlace PlaySound(std::string_view name);
    // The same at a pitch drawn from minPitch..maxPitch.
    SoundPlace PlaySound(std::string_view name, float minPitch, float maxPitch);
    // The name of the last sound the bank played in this run ("" before any).
    static const std::string& lastPlayed() { return lastPlayed_; }

    void Awake() override;

private:
    static inline engine::Ref<PlayerSoundBank> instance_;
    static inline std::string lastPlayed_;
};

}  // namespace pofo

#pragma once
// Every sound the game can play by name: sound effects from recipes in <content>/sounds/sfx and
// music loops from <content>/music. A WAV file with the sound's name in the same folder replaces
// the recipe. Clips are made on first use (or all at once with Preload) and kept.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicSong.h"
#include "engine/audio/SfxRecipe.h"

namespace engine::audio {

class SoundLibrary {
public:
    explicit SoundLibrary(int sampleRate = 48000) : sampleRate_(sampleRate) {}

    // Reads all recipes and songs under contentDir. Bad files are logged (file and key) and
    // left out; the rest load. Returns false when anything failed.
    bool Load(const std::string& contentDir);

    // The clip for a sound or song name; nullptr (and a warning) when there is none.
    ClipPtr Get(std::string_view name);
    bool Has(std::string_view name) const;
    bool IsMusic(std::string_view name) const;
    void Preload();

    std::vector<std::string> SoundNames() const;
    std::vector<std::string> MusicNames() const;
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    int sampleRate_;
    std::string sfxDir_, musicDir_;
    std::map<std::string, SfxRecipe, std::less<>> recipes_;
    std::map<std::string, MusicSong, std::less<>> songs_;
    std::map<std::string, ClipPtr, std::less<>> clips_;
    std::vector<std::string> errors_;
};

}  // namespace engine::audio

#include "engine/audio/SoundLibrary.h"

#include <filesystem>

#include "engine/audio/SfxRecipeLoader.h"
#include "engine/audio/SfxSynth.h"
#include "engine/audio/Wav.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

ClipPtr ReadOverride(const std::string& dir, std::string_view name) {
    const std::string path = dir + "/" + std::string(name) + ".wav";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    std::string error;
    ClipPtr clip = ReadWav(path, std::string(name), &error);
    if (!clip) Log::Error("Audio: " + error + "; using the recipe instead");
    return clip;
}

}  // namespace

bool SoundLibrary::Load(const std::string& contentDir) {
    sfxDir_ = contentDir + "/sounds/sfx";
    musicDir_ = contentDir + "/music";
    errors_.clear();
    clips_.clear();
    recipes_.clear();
    songs_.clear();
    for (auto& r : LoadSfxRecipes(sfxDir_, errors_)) recipes_.emplace(r.name, std::move(r));
    for (auto& s : LoadMusicSongs(musicDir_, errors_)) {
        if (recipes_.contains(s.name)) {
            errors_.push_back(musicDir_ + "/" + s.name + ".json: the name \"" + s.name + "\" is also a sound effect");
            continue;
        }
        songs_.emplace(s.name, std::move(s));
    }
    for (const auto& e : errors_) Log::Error("Audio content: " + e);
    Log::Info("Audio: " + std::to_string(recipes_.size()) + " sounds and " + std::to_string(songs_.size()) + " songs");
    return errors_.empty();
}

ClipPtr SoundLibrary::Get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    ClipPtr clip;
    if (auto r = recipes_.find(name); r != recipes_.end()) {
        clip = ReadOverride(sfxDir_, name);
        if (!clip) clip = SynthesizeSfx(r->second, sampleRate_);
    } else if (auto s = songs_.find(name); s != songs_.end()) {
        clip = ReadOverride(musicDir_, name);
        if (!clip) clip = RenderMusicSong(s->second, sampleRate_);
    } else {
        Log::Warning("Audio: no sound named " + std::string(name));
        return nullptr;
    }
    clips_.emplace(std::string(name), clip);
    return clip;
}

bool SoundLibrary::Has(std::string_view name) const { return recipes_.contains(name) || songs_.contains(name); }

bool SoundLibrary::IsMusic(std::string_view name) const { return songs_.contains(name); }

void SoundLibrary::Preload() {
    for (const auto& [name, _] : recipes_) Get(name);
    for (const auto& [name, _] : songs_) Get(name);
}

std::vector<std::string> SoundLibrary::SoundNames() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : recipes_) out.push_back(name);
    return out;
}

std::vector<std::string> SoundLibrary::MusicNames() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : songs_) out.push_back(name);
    return out;
}

}  // namespace engine::audio

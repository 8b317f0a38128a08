/*
 * Builds a table from names to clips and renders them on demand. Load fills it from effect
 * recipes, then songs, preferring a WAV override where one can be read. Other clips carry a
 * function that tries the disk cache, synthesizes on a miss and stores the result. Get queues a
 * clip on the worker the first time it is asked for. Renders report failed cache writes through a
 * shared atomic flag, which Get turns into a single warning.
 */
#include "engine/audio/SoundLibrary.h"

#include <filesystem>

#include "engine/audio/SfxRecipeLoader.h"
#include "engine/audio/SfxSynth.h"
#include "engine/audio/SoundKey.h"
#include "engine/audio/Wav.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

// Returns nullptr both when there is no WAV and when it cannot be read; the caller falls back to
// the recipe either way, but only the second case is logged.
ClipPtr ReadOverride(const std::string& dir, std::string_view name) {
    const std::string path = dir + "/" + std::string(name) + ".wav";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    std::string error;
    ClipPtr clip = ReadWav(path, std::string(name), &error);
    if (!clip) Log::Error("Audio: " + error + "; using the recipe instead");
    return clip;
}

// The render of a clip: the cached samples when they match, else `make` (which may give up
// when cancelled), stored back into the cache.
template <typename Make>
ClipRender CachedRender(SoundCache cache, std::string name, uint64_t key, int channels, int sampleRate,
                        std::shared_ptr<std::atomic<bool>> writeFailed, Make make) {
    // Captures by value, so the function owns its cache object, name and flag and does not depend
    // on the library when it runs.
    return [=](const std::atomic<bool>* cancel) -> std::optional<std::vector<float>> {
        if (auto cached = cache.Read(name, key, channels, sampleRate)) return cached;
        std::optional<std::vector<float>> made = make(cancel);
        // A cancelled render gives nullopt and must not be stored. A failed write only sets the
        // flag, and the samples are still returned.
        if (made && cache.Enabled() && !cache.Write(name, key, channels, sampleRate, *made))
            writeFailed->store(true, std::memory_order_relaxed);
        return made;
    };
}

}  // namespace

SoundLibrary::SoundLibrary(int sampleRate, std::string cacheDir)
    : sampleRate_(sampleRate),
      cache_(std::move(cacheDir)),
      cacheWriteFailed_(std::make_shared<std::atomic<bool>>(false)) {}

ClipPtr SoundLibrary::MakeSfxClip(const SfxRecipe& recipe) const {
    // The render may run long after the caller's recipe is gone, so it works on a shared copy.
    auto shared = std::make_shared<const SfxRecipe>(recipe);
    const int rate = sampleRate_;
    return MakeLazyClip(recipe.name, 1, rate,
                        CachedRender(cache_, recipe.name, SoundKey(recipe, rate), 1, rate, cacheWriteFailed_,
                                     [shared, rate](const std::atomic<bool>*) -> std::optional<std::vector<float>> {
                                         return SynthesizeSfxSamples(*shared, rate);
                                     }));
}

ClipPtr SoundLibrary::MakeSongClip(const MusicSong& song) const {
    auto shared = std::make_shared<const MusicSong>(song);
    const int rate = sampleRate_;
    return MakeLazyClip(song.name, 2, rate,
                        CachedRender(cache_, song.name, SoundKey(song, rate), 2, rate, cacheWriteFailed_,
                                     [shared, rate](const std::atomic<bool>* cancel) {
                                         // Unlike the effect render above, which ignores it, this
                                         // one passes the cancel flag on, so a song can be
                                         // abandoned part way.
                                         return RenderMusicSamples(*shared, rate, cancel);
                                     }));
}

bool SoundLibrary::Load(const std::string& contentDir) {
    const std::string sfxDir = contentDir + "/sounds/sfx";
    const std::string musicDir = contentDir + "/music";
    // Lets queued renders finish before the table they came from is emptied.
    worker_.WaitIdle();
    errors_.clear();
    entries_.clear();
    for (auto& r : LoadSfxRecipes(sfxDir, errors_)) {
        ClipPtr clip = ReadOverride(sfxDir, r.name);
        entries_[r.name] = {clip ? clip : MakeSfxClip(r), false, false};
    }
    for (auto& s : LoadMusicSongs(musicDir, errors_)) {
        // Effects are loaded first, so on a name clash the effect keeps the name, the song is left
        // out and Load returns false.
        if (entries_.contains(s.name)) {
            errors_.push_back(musicDir + "/" + s.name + ".json: the name \"" + s.name + "\" is also a sound effect");
            continue;
        }
        ClipPtr clip = ReadOverride(musicDir, s.name);
        entries_[s.name] = {clip ? clip : MakeSongClip(s), true, false};
    }
    for (const auto& e : errors_) Log::Error("Audio content: " + e);
    Log::Info("Audio: " + std::to_string(entries_.size() - MusicNames().size()) + " sounds and " +
              std::to_string(MusicNames().size()) + " songs");
    return errors_.empty();
}

// Changes queued and cacheWarned_ without a lock, so calls must not overlap each other or Load.
ClipPtr SoundLibrary::Get(std::string_view name) {
    if (!cacheWarned_ && cacheWriteFailed_->load(std::memory_order_relaxed)) {
        cacheWarned_ = true;
        Log::Warning("Audio: rendered sounds cannot be kept in the cache folder; they are synthesized on each launch");
    }
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        Log::Warning("Audio: no sound named " + std::string(name));
        return nullptr;
    }
    // Each entry is queued once per Load; later calls hand out the same clip without new work for
    // the worker.
    if (!it->second.queued) {
        it->second.queued = true;
        worker_.Enqueue(it->second.clip);
    }
    return it->second.clip;
}

bool SoundLibrary::Has(std::string_view name) const { return entries_.contains(name); }

bool SoundLibrary::IsMusic(std::string_view name) const {
    auto it = entries_.find(name);
    return it != entries_.end() && it->second.music;
}

void SoundLibrary::Preload() {
    // Leaves queued unset, so a later Get still passes the clip to the worker.
    for (auto& [name, entry] : entries_) entry.clip->Render();
}

std::vector<std::string> SoundLibrary::SoundNames() const {
    std::vector<std::string> out;
    // entries_ is an ordered map, so the names come out sorted.
    for (const auto& [name, entry] : entries_)
        if (!entry.music) out.push_back(name);
    return out;
}

std::vector<std::string> SoundLibrary::MusicNames() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_)
        if (entry.music) out.push_back(name);
    return out;
}

}  // namespace engine::audio

#pragma once
// Every sound the game can play by name: sound effects from recipes in <content>/sounds/sfx and
// music loops from <content>/music. A WAV file with the sound's name in the same folder replaces
// the recipe. Get() hands out a clip at once and queues its rendering on the library's worker;
// a clip played before the worker reached it renders then (AudioClip). Rendered samples are kept
// in a disk cache (SoundCache) when the library has a cache folder, so a later launch reads them
// back instead of synthesizing again.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicSong.h"
#include "engine/audio/SfxRecipe.h"
#include "engine/audio/SoundCache.h"
#include "engine/audio/SoundWorker.h"

namespace engine::audio {

class SoundLibrary {
public:
    // cacheDir empty: no disk cache.
    explicit SoundLibrary(int sampleRate = 48000, std::string cacheDir = {});

    // Reads all recipes and songs under contentDir. Bad files are logged (file and key) and
    // left out; the rest load. Returns false when anything failed.
    bool Load(const std::string& contentDir);

    // The clip for a sound or song name; nullptr (and a warning) when there is none.
    ClipPtr Get(std::string_view name);
    bool Has(std::string_view name) const;
    bool IsMusic(std::string_view name) const;
    // Renders every clip now, on this thread.
    void Preload();
    // Blocks until the worker has rendered every clip handed out so far.
    void WaitForRenders() { worker_.WaitIdle(); }

    std::vector<std::string> SoundNames() const;
    std::vector<std::string> MusicNames() const;
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    struct Entry {
        ClipPtr clip;
        bool music = false;
        bool queued = false;
    };
    ClipPtr MakeSfxClip(const SfxRecipe& recipe) const;
    ClipPtr MakeSongClip(const MusicSong& song) const;

    int sampleRate_;
    SoundCache cache_;
    std::shared_ptr<std::atomic<bool>> cacheWriteFailed_;
    bool cacheWarned_ = false;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::string> errors_;
    SoundWorker worker_;  // last: stops before the entries go
};

}  // namespace engine::audio

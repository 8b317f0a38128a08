#pragma once
// Music loops written as a small step sequencer (format: content/music/README.md): instruments
// are sound layers played at note pitches, patterns are rows of steps per instrument, and an
// order strings patterns into the loop. Rendered once into a stereo clip that loops seamlessly.
#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SfxRecipe.h"

namespace engine::audio {

struct MusicInstrument {
    std::vector<SfxLayer> layers;  // notes transpose every layer by note ÷ first layer's frequency
    bool hold = true;              // the note's length sets the sustain; false plays the envelope as is
    float volume = 1.f;
    float pan = 0.f;               // -1 left .. 1 right
};

struct MusicNote {
    int step = 0;                    // from the start of the loop
    int length = 1;                  // in steps
    std::vector<float> frequencies;  // empty: an unpitched hit at the instrument's own pitch
    float velocity = 0.8f;
};

struct MusicPart {
    std::string instrument;
    std::vector<MusicNote> notes;
};

struct MusicSong {
    std::string name;
    float tempo = 110.f;  // beats per minute
    int stepsPerBeat = 4;
    float swing = 0.f;    // 0..0.5 of a step: delays every second step
    int totalSteps = 0;
    std::map<std::string, MusicInstrument, std::less<>> instruments;
    std::vector<MusicPart> parts;
    float echoSteps = 0.f;  // ping-pong echo time in steps; 0 off
    float echoFeedback = 0.3f;
    float echoMix = 0.2f;
    float peak = 0.7f;

    float StepSeconds() const { return 60.f / (tempo * static_cast<float>(stepsPerBeat)); }
    float Length() const { return StepSeconds() * static_cast<float>(totalSteps); }
};

// Note names: C4 is middle C (261.63 Hz), A4 is 440 Hz; sharps "C#4", flats "Db4".
bool NoteFrequency(std::string_view name, float& hz);

std::optional<MusicSong> ParseMusicSong(std::string_view text, const std::string& name, const std::string& file,
                                        std::vector<std::string>& errors);
// Every *.json directly in folder, each named after its file.
std::vector<MusicSong> LoadMusicSongs(const std::string& folder, std::vector<std::string>& errors);

// A stereo clip named after the song whose end runs into its start without a seam: notes and
// echoes that ring past the end continue at the beginning.
ClipPtr RenderMusicSong(const MusicSong& song, int sampleRate = 48000);
// The same samples; nothing when *cancel turns true before they are done.
std::optional<std::vector<float>> RenderMusicSamples(const MusicSong& song, int sampleRate,
                                                     const std::atomic<bool>* cancel);

}  // namespace engine::audio

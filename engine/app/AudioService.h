#pragma once
// The app's one mixer, its sound library and its output: SDL's device in a windowed run, a
// null output advanced with the frames in a headless run (so lip-sync data and snapshot
// blends follow simulated time exactly as they follow real time on a device).
#include <string>

namespace engine {
namespace audio {
class Mixer;
class SoundLibrary;
}  // namespace audio

class AudioService {
public:
    // soundCacheDir keeps rendered sounds between launches; empty turns that off.
    static void Start(bool headless, const std::string& soundCacheDir = {});
    static void Stop();
    static bool running();
    static audio::Mixer& mixer();          // Start first
    static audio::SoundLibrary& sounds();  // Start first
    // Headless: render `seconds` of audio into the null output.
    static void Advance(double seconds);
};

}  // namespace engine

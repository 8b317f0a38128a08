/*
 * Holds the mixer, the sound library and one output, and decides which output is used. Start
 * builds them in that order, trying the SDL device in a windowed run and falling back to the null
 * output if it does not open. Advance renders into the null output by simulated time, and Stop
 * takes everything down so that Start can build it afresh.
 */
#include "engine/app/AudioService.h"

#include <cassert>
#include <memory>

#include "engine/app/Content.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerLayout.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct AudioServiceState {
    std::unique_ptr<audio::Mixer> mixer;
    std::unique_ptr<audio::SoundLibrary> sounds;
    std::unique_ptr<audio::SdlAudioOutput> device;
    std::unique_ptr<audio::NullAudioOutput> null;
    double pending = 0;  // headless seconds not yet rendered (less than one block)
};

AudioServiceState& TheAudioService() {
    static AudioServiceState s;
    return s;
}

}  // namespace

void AudioService::Start(bool headless, const std::string& soundCacheDir) {
    // Launch calls this again on each Restart. The existing mixer and sounds are kept, and the new
    // arguments are ignored.
    if (TheAudioService().mixer) return;
    audio::MixerLayout layout = audio::MixerLayout::Default();
    std::vector<std::string> errors;
    std::string layoutFile = (ContentDir() / "sounds" / "mixer.json").string();
    if (!audio::LoadMixerLayout(layoutFile, layout, errors)) {
        for (auto& e : errors) Log::Error(e);
        // A failed load may have filled part of the layout, so it is replaced as a whole.
        layout = audio::MixerLayout::Default();
    }
    TheAudioService().mixer = std::make_unique<audio::Mixer>(std::move(layout));
    // Needs the mixer first, because the library is given its sample rate.
    TheAudioService().sounds = std::make_unique<audio::SoundLibrary>(TheAudioService().mixer->SampleRate(), soundCacheDir);
    TheAudioService().sounds->Load(ContentDir().string());
    if (!headless) {
        TheAudioService().device = std::make_unique<audio::SdlAudioOutput>();
        if (TheAudioService().device->Start(*TheAudioService().mixer)) return;
        Log::Warning("No audio device; sound is rendered silently");
        TheAudioService().device.reset();
    }
    TheAudioService().null = std::make_unique<audio::NullAudioOutput>();
    TheAudioService().null->Start(*TheAudioService().mixer);
}

// The outputs were started on the mixer, so they are stopped and destroyed before it. Each pointer
// is tested or simply reset, so calling this without Start does no harm.
void AudioService::Stop() {
    if (TheAudioService().device) TheAudioService().device->Stop();
    if (TheAudioService().null) TheAudioService().null->Stop();
    TheAudioService().device.reset();
    TheAudioService().null.reset();
    TheAudioService().sounds.reset();
    TheAudioService().mixer.reset();
    TheAudioService().pending = 0;
}

bool AudioService::running() { return TheAudioService().mixer != nullptr; }

// The reference is valid until Stop, which destroys the mixer; the same holds for sounds().
audio::Mixer& AudioService::mixer() {
    assert(TheAudioService().mixer && "AudioService::Start() must run before the mixer is used");
    return *TheAudioService().mixer;
}

audio::SoundLibrary& AudioService::sounds() {
    assert(TheAudioService().sounds && "AudioService::Start() must run before sounds are used");
    return *TheAudioService().sounds;
}

// Does nothing while the SDL device is the output.
void AudioService::Advance(double seconds) {
    if (!TheAudioService().null || !TheAudioService().mixer) return;
    TheAudioService().pending += seconds;
    int frames = int(TheAudioService().pending * TheAudioService().mixer->SampleRate());
    if (frames <= 0) return;
    // Takes off just the time rendered and carries the fraction of a frame, so rounding does not
    // add up to drift. At 1000 Hz, 1/60 s is 16.67 frames: 16 are rendered and 0.67 is carried,
    // and the next call has 17.33 and renders 17.
    TheAudioService().pending -= double(frames) / TheAudioService().mixer->SampleRate();
    TheAudioService().null->Render(frames);
}

}  // namespace engine

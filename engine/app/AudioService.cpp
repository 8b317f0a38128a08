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

struct State {
    std::unique_ptr<audio::Mixer> mixer;
    std::unique_ptr<audio::SoundLibrary> sounds;
    std::unique_ptr<audio::SdlAudioOutput> device;
    std::unique_ptr<audio::NullAudioOutput> null;
    double pending = 0;  // headless seconds not yet rendered (less than one block)
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void AudioService::Start(bool headless, const std::string& soundCacheDir) {
    if (S().mixer) return;
    audio::MixerLayout layout = audio::MixerLayout::Default();
    std::vector<std::string> errors;
    std::string layoutFile = (ContentDir() / "sounds" / "mixer.json").string();
    if (!audio::LoadMixerLayout(layoutFile, layout, errors)) {
        for (auto& e : errors) Log::Error(e);
        layout = audio::MixerLayout::Default();
    }
    S().mixer = std::make_unique<audio::Mixer>(std::move(layout));
    S().sounds = std::make_unique<audio::SoundLibrary>(S().mixer->SampleRate(), soundCacheDir);
    S().sounds->Load(ContentDir().string());
    if (!headless) {
        S().device = std::make_unique<audio::SdlAudioOutput>();
        if (S().device->Start(*S().mixer)) return;
        Log::Warning("No audio device; sound is rendered silently");
        S().device.reset();
    }
    S().null = std::make_unique<audio::NullAudioOutput>();
    S().null->Start(*S().mixer);
}

void AudioService::Stop() {
    if (S().device) S().device->Stop();
    if (S().null) S().null->Stop();
    S().device.reset();
    S().null.reset();
    S().sounds.reset();
    S().mixer.reset();
    S().pending = 0;
}

bool AudioService::running() { return S().mixer != nullptr; }

audio::Mixer& AudioService::mixer() {
    assert(S().mixer && "AudioService::Start() must run before the mixer is used");
    return *S().mixer;
}

audio::SoundLibrary& AudioService::sounds() {
    assert(S().sounds && "AudioService::Start() must run before sounds are used");
    return *S().sounds;
}

void AudioService::Advance(double seconds) {
    if (!S().null || !S().mixer) return;
    S().pending += seconds;
    int frames = int(S().pending * S().mixer->SampleRate());
    if (frames <= 0) return;
    S().pending -= double(frames) / S().mixer->SampleRate();
    S().null->Render(frames);
}

}  // namespace engine

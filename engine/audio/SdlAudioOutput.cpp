/*
 * Connects the mixer to an SDL playback device. Start opens the device, hands the mixer a lock
 * built on SDL's device lock and lets the callback run; from then on SDL's audio thread pulls the
 * frames. Stop undoes this in an order that keeps the callback and the mixer from using something
 * already gone. The mixer must outlive the running output, because Stop still calls it.
 */
#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>

#include "engine/audio/AudioLock.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine::audio {

// Lets the mixer take SDL's device lock through the AudioLock interface, without knowing about
// SDL. It is valid only while the device is open.
class SdlAudioOutput::DeviceLock final : public AudioLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {}
    void Lock() override { SDL_LockAudioDevice(device_); }
    void Unlock() override { SDL_UnlockAudioDevice(device_); }

private:
    SDL_AudioDeviceID device_;
};

SdlAudioOutput::SdlAudioOutput(int bufferFrames) : bufferFrames_(bufferFrames) {}

SdlAudioOutput::~SdlAudioOutput() { Stop(); }

bool SdlAudioOutput::Start(Mixer& mixer) {
    // A second Start closes the earlier device first, so neither it nor its subsystem count is
    // leaked.
    Stop();
    // SDL counts subsystem starts, so this pairs with the quit in Stop.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Audio: SDL audio could not start: ") + SDL_GetError() +
                   " (headless runs: set SDL_AUDIODRIVER=dummy or disk)");
        return false;
    }
    ownsSubsystem_ = true;

    SDL_AudioSpec want{};
    want.freq = mixer.SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(bufferFrames_);
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants, so the mixer keeps its
    // own rate and format.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Error(std::string("Audio: cannot open the audio device: ") + SDL_GetError());
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return false;
    }

    device_ = device;
    mixer_ = &mixer;
    callbackFrames_ = 0;
    lock_ = std::make_unique<DeviceLock>(device);
    mixer.SetLock(lock_.get());
    // SDL opens devices paused. Unpausing comes last because the callback uses mixer_ and the
    // frame counter as soon as it runs.
    SDL_PauseAudioDevice(device, 0);
    Log::Info(std::string("Audio: ") + SDL_GetCurrentAudioDriver() + " output at " + std::to_string(have.freq) + " Hz, " +
              std::to_string(have.samples) + " frames per callback");
    return true;
}

void SdlAudioOutput::Stop() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    device_ = 0;
    // The mixer holds a plain pointer to the lock, so it has to let go before the lock is
    // destroyed.
    if (mixer_) mixer_->SetLock(nullptr);
    mixer_ = nullptr;
    lock_.reset();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
}

std::string SdlAudioOutput::Name() const {
    if (device_ == 0) return "sdl";
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver ? driver : "sdl";
}

uint64_t SdlAudioOutput::CallbackFrames() const {
    // With no device there is no callback to race with, and the count of the last run stays
    // readable.
    if (device_ == 0) return callbackFrames_;
    SDL_LockAudioDevice(device_);
    const uint64_t n = callbackFrames_;
    SDL_UnlockAudioDevice(device_);
    return n;
}

void SdlAudioOutput::Callback(void* self, uint8_t* stream, int bytes) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    // A stereo float frame is 8 bytes, so 8192 bytes make 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    // SDL holds the device lock here, which is the mixer's lock while this output runs.
    out->mixer_->RenderLocked(reinterpret_cast<float*>(stream), frames);
    out->callbackFrames_ += static_cast<uint64_t>(frames);
}

}  // namespace engine::audio

/*
 * Opens SDL's default capture device as mono float and lets its callback copy each block into the
 * ring. Open and Close pair the audio subsystem's start and quit, so a failed open leaves nothing
 * held.
 */
#include "engine/platform/SdlCaptureDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/SampleRing.h"

namespace engine {

SdlCaptureDevice::~SdlCaptureDevice() { Close(); }

bool SdlCaptureDevice::Open(int sampleRate, SampleRing& ring) {
    // Makes reopening possible: the old callback has ended before a new device starts.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Microphone: SDL audio could not start: ") + SDL_GetError());
        return false;
    }
    ownsSubsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlCaptureDevice::Callback;
    // SDL keeps this bare pointer, so the ring must outlive the open device.
    want.userdata = &ring;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts from whatever the hardware records.
    device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
    if (device_ == 0) {
        Log::Warning(std::string("Microphone: no capture device could be opened: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return false;
    }
    // SDL opens devices paused; without this no samples arrive.
    SDL_PauseAudioDevice(device_, 0);
    Log::Info(std::string("Microphone: capturing through ") + SDL_GetCurrentAudioDriver() + " at " +
              std::to_string(have.freq) + " Hz");
    return true;
}

void SdlCaptureDevice::Close() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a running callback
    device_ = 0;
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
}

std::string SdlCaptureDevice::Name() const {
    if (device_ == 0) return "sdl";
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string("sdl:") + (driver ? driver : "?");
}

void SdlCaptureDevice::Callback(void* ring, uint8_t* stream, int bytes) {
    // SDL counts bytes: 4096 of them are 1024 samples. What does not fit is counted by the ring.
    static_cast<SampleRing*>(ring)->Write(reinterpret_cast<const float*>(stream), size_t(bytes) / sizeof(float));
}

}  // namespace engine

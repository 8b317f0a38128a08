#pragma once
// The device output: SDL's audio callback pulls stereo float frames from the mixer. While
// running, game-thread mixer calls take SDL's device lock, which SDL holds around the callback.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioOutput.h"

namespace engine::audio {

class SdlAudioOutput final : public AudioOutput {
public:
    // bufferFrames: the device block size; lower is less latency, more callbacks.
    explicit SdlAudioOutput(int bufferFrames = 1024);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool Start(Mixer& mixer) override;
    void Stop() override;
    bool IsRunning() const override { return device_ != 0; }
    // The SDL driver in use ("pulseaudio", "dummy", "disk", ...), or "sdl" when not running.
    std::string Name() const override;

    // Frames the callback has delivered so far.
    uint64_t CallbackFrames() const;

private:
    class DeviceLock;
    static void Callback(void* self, uint8_t* stream, int bytes);

    int bufferFrames_;
    uint32_t device_ = 0;
    Mixer* mixer_ = nullptr;
    std::unique_ptr<DeviceLock> lock_;
    uint64_t callbackFrames_ = 0;  // written under the device lock
    bool ownsSubsystem_ = false;
};

}  // namespace engine::audio

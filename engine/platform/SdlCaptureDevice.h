#pragma once
// The desktop microphone through SDL's audio capture. SDL's audio thread writes into the
// ring; nothing else runs there.
#include <cstdint>

#include "engine/platform/CaptureDevice.h"

namespace engine {

class SdlCaptureDevice final : public CaptureDevice {
public:
    ~SdlCaptureDevice() override;
    bool Open(int sampleRate, SampleRing& ring) override;
    void Close() override;
    bool IsOpen() const override { return device_ != 0; }
    // "sdl:<driver>" while open.
    std::string Name() const override;

private:
    static void Callback(void* ring, uint8_t* stream, int bytes);
    uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
};

}  // namespace engine

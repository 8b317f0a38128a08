#pragma once
// A capture device with no hardware, for headless runs and tests: it produces exactly as many
// samples as the frames' time asks for, from queued sound (WAV files, synthesized signals),
// and silence once the queue is empty, as a quiet room would.
#include <deque>
#include <string>
#include <vector>

#include "engine/platform/CaptureDevice.h"

namespace engine {

class FakeCaptureDevice final : public CaptureDevice {
public:
    bool Open(int sampleRate, SampleRing& ring) override;
    void Close() override { ring_ = nullptr; }
    bool IsOpen() const override { return ring_ != nullptr; }
    std::string Name() const override { return "fake"; }
    void Pump(double seconds) override;

    // Queues mono samples at `sampleRate` (resampled to the device rate when it differs).
    void Queue(const std::vector<float>& mono, int sampleRate);
    // Queues a WAV file (stereo is mixed down). False with a message naming the file when it
    // cannot be read.
    bool QueueWav(const std::string& path, std::string* error = nullptr);
    size_t queued() const { return queue_.size(); }
    void ClearQueue() { queue_.clear(); }

private:
    SampleRing* ring_ = nullptr;
    int sampleRate_ = 48000;
    double owed_ = 0;  // fractional samples carried between frames
    std::deque<float> queue_;
    std::vector<float> block_;
};

}  // namespace engine

/*
 * Stands in for a microphone by playing queued samples into the ring at the pace of the frame
 * clock. Queue and QueueWav convert sound to the device's rate, and Pump hands out as many samples
 * as the elapsed time calls for.
 */
#include "engine/platform/FakeCaptureDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Wav.h"
#include "engine/platform/SampleRing.h"

namespace engine {

bool FakeCaptureDevice::Open(int sampleRate, SampleRing& ring) {
    ring_ = &ring;
    sampleRate_ = sampleRate;
    owed_ = 0;
    return true;
}

void FakeCaptureDevice::Pump(double seconds) {
    // Written as a negation so that NaN is refused too.
    if (!ring_ || !(seconds > 0)) return;
    owed_ += seconds * sampleRate_;
    const size_t n = size_t(owed_);
    // The fraction carries over: at 16000 Hz, frames of 1/60 s owe 266.67 samples, so the first
    // writes 266 and the second 267.
    owed_ -= double(n);
    // Zeros fill whatever the queue cannot supply, so an idle device delivers silence.
    block_.assign(n, 0.f);
    const size_t fromQueue = std::min(n, queue_.size());
    std::copy_n(queue_.begin(), fromQueue, block_.begin());
    queue_.erase(queue_.begin(), queue_.begin() + long(fromQueue));
    ring_->Write(block_.data(), block_.size());
}

void FakeCaptureDevice::Queue(const std::vector<float>& mono, int sampleRate) {
    if (sampleRate <= 0 || mono.empty()) return;
    if (sampleRate == sampleRate_) {
        queue_.insert(queue_.end(), mono.begin(), mono.end());
        return;
    }
    // Linear interpolation is plenty for a voice that is only detected and played back.
    const double step = double(sampleRate) / sampleRate_;
    const size_t out = size_t(std::floor(double(mono.size() - 1) / step)) + 1;
    for (size_t i = 0; i < out; ++i) {
        const double at = double(i) * step;
        const size_t k = size_t(at);
        const float f = float(at - double(k));
        // The last sample has no successor and is blended with itself.
        const float a = mono[k], b = k + 1 < mono.size() ? mono[k + 1] : a;
        queue_.push_back(a + (b - a) * f);
    }
}

bool FakeCaptureDevice::QueueWav(const std::string& path, std::string* error) {
    auto clip = audio::ReadWav(path, path, error);
    if (!clip) return false;
    const auto& s = clip->Samples();
    std::vector<float> mono;
    if (clip->Channels() == 1) {
        mono = s;
    } else {
        mono.resize(s.size() / 2);
        // Averages each interleaved pair: 0.2 and 0.6 become 0.4.
        for (size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (s[2 * i] + s[2 * i + 1]);
    }
    Queue(mono, clip->SampleRate());
    return true;
}

}  // namespace engine

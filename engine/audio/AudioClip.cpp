#include "engine/audio/AudioClip.h"

#include <cassert>
#include <cmath>

namespace engine::audio {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {
    assert((channels_ == 1 || channels_ == 2) && "AudioClip: channels must be 1 or 2");
    assert(sampleRate_ > 0 && "AudioClip: sample rate must be positive");
    assert(samples_.size() % static_cast<size_t>(channels_) == 0 &&
           "AudioClip: sample count must be a multiple of the channel count");
}

float AudioClip::Peak() const {
    float peak = 0.f;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    return peak;
}

float AudioClip::Rms() const {
    if (samples_.empty()) return 0.f;
    double sum = 0.0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

ClipPtr MakeClip(std::string name, int channels, int sampleRate, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate, std::move(samples));
}

}  // namespace engine::audio

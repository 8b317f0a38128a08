/*
 * Holds samples that are either given at construction or made once on demand, and measures their
 * level. Both ways end by setting rendered_, after which readers take the samples without the
 * mutex. That works because the samples do not change once the flag is set.
 */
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
    rendered_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, ClipRender render)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), render_(std::move(render)) {
    assert((channels_ == 1 || channels_ == 2) && "AudioClip: channels must be 1 or 2");
    assert(sampleRate_ > 0 && "AudioClip: sample rate must be positive");
    assert(render_ && "AudioClip: a lazy clip needs a render function");
}

// Makes the samples under the mutex, so threads that arrive meanwhile wait and then find the work
// done.
bool AudioClip::Render(const std::atomic<bool>* cancel) const {
    std::lock_guard<std::mutex> lock(renderMutex_);
    // Looked at again under the lock, since another thread may have finished while this one
    // waited. Relaxed order is enough because the mutex already orders the two.
    if (rendered_.load(std::memory_order_relaxed)) return true;
    // Runs with renderMutex_ held, so the render function must not ask this same clip for its
    // samples.
    std::optional<std::vector<float>> made = render_(cancel);
    if (!made) {
        // render_ is kept, so a later call can start the work again.
        if (cancel) return false;
        made.emplace();  // a render that cannot give up never returns nothing; be silent if it does
    }
    // With two channels, 7 returned floats are cut to 6 by the resize below.
    std::vector<float> samples = std::move(*made);
    // A bad render must not leave a torn frame for the mixer to read past.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels_));
    samples_ = std::move(samples);
    render_ = nullptr;  // frees what the render held (a recipe copy)
    // Must come after samples_ is filled: the release store pairs with the acquire load in
    // Samples(), so a thread that sees true also sees the finished vector.
    rendered_.store(true, std::memory_order_release);
    return true;
}

float AudioClip::Peak() const {
    float peak = 0.f;
    // Samples() renders a lazy clip first, so this call can take as long as the synthesis. An
    // empty clip gives 0.
    for (float s : Samples()) peak = std::max(peak, std::fabs(s));
    return peak;
}

float AudioClip::Rms() const {
    const std::vector<float>& samples = Samples();
    if (samples.empty()) return 0.f;
    double sum = 0.0;
    // Summed in double so that small squares are not lost against a large total in long clips.
    // Samples 0.6 and -0.8 give sqrt(1.0 / 2), about 0.707.
    for (float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

ClipPtr MakeClip(std::string name, int channels, int sampleRate, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate, std::move(samples));
}

ClipPtr MakeLazyClip(std::string name, int channels, int sampleRate, ClipRender render) {
    return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate, std::move(render));
}

}  // namespace engine::audio

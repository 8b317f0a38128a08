/*
 * Cuts incoming samples into fixed frames, compares each frame's mean energy with an adaptive
 * threshold and turns the result into queued Started and Ended events. Process feeds Frame, which
 * stores the audio in a history ring before running the state machine, so a phrase can begin with
 * sound from before its detection. End closes the phrase and chooses the next state. Events stay
 * queued until Poll takes them or Reset drops them.
 */
#include "engine/platform/VoiceActivityDetector.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Energies are squared amplitudes, hence 10 and not 20 per decade: 10 dB is a factor of 10, -50 dB
// is 0.00001.
double DbToEnergy(double db) { return std::pow(10.0, db / 10.0); }
float EnergyToDb(double e) { return e <= 1e-12 ? -120.f : float(10.0 * std::log10(e)); }
int Frames(float seconds, float frameSeconds) { return std::max(1, int(std::lround(seconds / frameSeconds))); }

}  // namespace

VoiceActivityDetector::VoiceActivityDetector(VoiceActivitySettings s) : settings_(s) {
    const float frame = std::max(0.001f, s.frameSeconds);
    const double rate = std::max(1000, s.sampleRate);
    settings_.sampleRate = int(rate);
    frameSize_ = std::max<size_t>(1, size_t(std::lround(frame * rate)));
    // Durations are counted in frames of the rounded size: at 11025 Hz, 0.01 s becomes 110
    // samples, or about 0.00998 s.
    const float realFrame = float(frameSize_ / rate);
    preRoll_ = size_t(std::max(0.f, s.preRollSeconds) * rate);
    tail_ = size_t(std::max(0.f, s.tailSeconds) * rate);
    onsetFrames_ = Frames(s.onsetSeconds, realFrame);
    silenceFrames_ = Frames(s.trailingSilenceSeconds, realFrame);
    calibrationFrames_ = std::max(0, int(std::lround(s.calibrationSeconds / realFrame)));
    maxSamples_ = std::max(frameSize_, size_t(s.maxPhraseSeconds * rate));
    // Share of the gap to the new energy that the floor closes per frame. With 0.01 s frames, a 2
    // s rise gives about 0.005 and a 0.1 s fall about 0.095.
    floorRise_ = 1.0 - std::exp(-realFrame / std::max(1e-3f, s.floorRiseSeconds));
    floorFall_ = 1.0 - std::exp(-realFrame / std::max(1e-3f, s.floorFallSeconds));
    // Must hold the pre-roll and the whole onset run: by default 9600 + 3 * 480 = 11040 samples.
    history_.assign(preRoll_ + size_t(onsetFrames_) * frameSize_, 0.f);
    pending_.reserve(frameSize_);
    Reset();
}

void VoiceActivityDetector::Reset() {
    pending_.clear();
    historyAt_ = historyFill_ = 0;
    state_ = State::Idle;
    framesSeen_ = 0;
    voicedRun_ = silentRun_ = 0;
    // Placed so that floor plus margin equals the minimum level: -50 - 10 = -60 dB. It matters
    // when calibration is off, as nothing else sets the floor then.
    floor_ = DbToEnergy(settings_.minimumLevelDb - settings_.thresholdDb);
    levelDb_ = -120.f;
    phrase_ = {};
    events_.clear();
}

// framesSeen_ is left alone too, so detection resumes without a new calibration. The empty Ended
// event keeps every Started paired.
void VoiceActivityDetector::Discard() {
    if (state_ == State::Phrase) events_.push_back({VoiceActivityEvent::Kind::Ended, std::nullopt});
    state_ = State::Idle;
    phrase_ = {};
    pending_.clear();
    historyAt_ = historyFill_ = 0;
    voicedRun_ = silentRun_ = 0;
}

float VoiceActivityDetector::noiseFloorDb() const { return EnergyToDb(floor_); }

bool VoiceActivityDetector::Poll(VoiceActivityEvent& out) {
    if (events_.empty()) return false;
    out = std::move(events_.front());
    events_.pop_front();
    return true;
}

// Accepts chunks of any length. With 480-sample frames, a first chunk of 1000 runs two frames and
// keeps 40 samples; the next 1000 first gives 440 to complete that frame.
void VoiceActivityDetector::Process(std::span<const float> mono) {
    size_t i = 0;
    if (!pending_.empty()) {
        size_t take = std::min(frameSize_ - pending_.size(), mono.size());
        pending_.insert(pending_.end(), mono.begin(), mono.begin() + take);
        i = take;
        if (pending_.size() < frameSize_) return;
        Frame(pending_.data());
        pending_.clear();
    }
    for (; i + frameSize_ <= mono.size(); i += frameSize_) Frame(mono.data() + i);
    pending_.insert(pending_.end(), mono.begin() + i, mono.end());
}

// historyAt_ is the next slot to write, which is also the oldest sample once the ring is full.
void VoiceActivityDetector::PushHistory(const float* frame) {
    const size_t n = history_.size();
    if (n == 0) return;
    for (size_t k = 0; k < frameSize_; ++k) {
        history_[historyAt_] = frame[k];
        historyAt_ = historyAt_ + 1 == n ? 0 : historyAt_ + 1;
    }
    historyFill_ = std::min(n, historyFill_ + frameSize_);
}

void VoiceActivityDetector::Frame(const float* frame) {
    double energy = 0;
    for (size_t k = 0; k < frameSize_; ++k) energy += double(frame[k]) * frame[k];
    energy /= double(frameSize_);
    levelDb_ = EnergyToDb(energy);

    // Loud sound during calibration raises no event, but it does lift the floor. The running mean
    // needs no stored sum: energies 2 and 4 give 2, then 2 + (4 - 2) / 2 = 3.
    if (framesSeen_ < calibrationFrames_) {
        // The floor is the mean energy of the first audio.
        floor_ = framesSeen_ == 0 ? energy : floor_ + (energy - floor_) / double(framesSeen_ + 1);
        ++framesSeen_;
        PushHistory(frame);
        return;
    }
    ++framesSeen_;
    PushHistory(frame);
    // By default a floor of -40 dB puts the threshold at -30 dB, while a floor of -70 dB would
    // give -60, so the -50 dB minimum applies.
    const double threshold = std::max(floor_ * DbToEnergy(settings_.thresholdDb), DbToEnergy(settings_.minimumLevelDb));
    const bool voiced = energy > threshold;

    switch (state_) {
        case State::Idle: {
            if (!voiced) {
                voicedRun_ = 0;
                // In Idle the floor moves on unvoiced frames only, so speech does not raise the
                // threshold against itself.
                floor_ += (energy - floor_) * (energy > floor_ ? floorRise_ : floorFall_);
                break;
            }
            if (++voicedRun_ < onsetFrames_) break;
            // The history ends with the onset frames, the pre-roll before them.
            phrase_ = {};
            phrase_.sampleRate = settings_.sampleRate;
            phrase_.samples.reserve(std::min(maxSamples_, size_t(settings_.sampleRate) * 4));
            const size_t n = history_.size();
            // Copies from the oldest sample on: with n = 10, historyAt_ = 3 and 4 samples filled,
            // it reads slots 9, 0, 1, 2.
            for (size_t k = 0; k < historyFill_; ++k)
                phrase_.samples.push_back(history_[(historyAt_ + n - historyFill_ + k) % n]);
            voicedEnd_ = phrase_.samples.size();
            voicedStart_ = voicedEnd_ - std::min(voicedEnd_, size_t(onsetFrames_) * frameSize_);
            silentRun_ = 0;
            state_ = State::Phrase;
            events_.push_back({VoiceActivityEvent::Kind::Started, std::nullopt});
            // A pre-roll that already fills the phrase must end it here; otherwise the unsigned
            // subtraction for room in the next frame could wrap.
            if (phrase_.samples.size() >= maxSamples_) End(true);
            break;
        }
        case State::Phrase: {
            const size_t room = maxSamples_ - phrase_.samples.size();
            const size_t take = std::min(room, frameSize_);
            phrase_.samples.insert(phrase_.samples.end(), frame, frame + take);
            if (voiced) {
                voicedEnd_ = phrase_.samples.size();
                silentRun_ = 0;
            } else if (++silentRun_ >= silenceFrames_) {
                // Silence is tested before length, so a phrase that reaches both limits on one
                // frame is not marked as cut.
                End(false);
                break;
            }
            if (phrase_.samples.size() >= maxSamples_) End(true);
            break;
        }
        case State::WaitSilence:
            // Noise that rose and stayed (a fan switched on) would otherwise count as voice
            // for ever; the floor follows it up here.
            floor_ += (energy - floor_) * floorRise_;
            silentRun_ = voiced ? 0 : silentRun_ + 1;
            if (silentRun_ >= silenceFrames_) {
                state_ = State::Idle;
                voicedRun_ = 0;
            }
            break;
    }
}

void VoiceActivityDetector::End(bool cut) {
    VoiceActivityEvent e{VoiceActivityEvent::Kind::Ended, std::nullopt};
    // Pauses inside the phrase count as voiced time, since this is the span from the first onset
    // frame to the end of the last voiced one.
    const float voiced = float(voicedEnd_ - voicedStart_) / float(settings_.sampleRate);
    if (voiced >= settings_.minPhraseSeconds) {
        // Removes the silence that was needed to detect the end: by default 0.6 s was recorded and
        // 0.1 s stays. A cut phrase keeps all its samples.
        if (!cut) phrase_.samples.resize(std::min(phrase_.samples.size(), voicedEnd_ + tail_));
        phrase_.voicedSeconds = voiced;
        phrase_.cut = cut;
        e.phrase = std::move(phrase_);
    }
    phrase_ = {};
    events_.push_back(std::move(e));
    silentRun_ = 0;
    voicedRun_ = 0;
    state_ = cut ? State::WaitSilence : State::Idle;
}

}  // namespace engine

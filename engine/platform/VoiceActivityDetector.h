#pragma once
// Energy-based voice-activity detection over mono capture: frames louder than the adaptive
// noise floor by a margin are voice. A run of voiced frames starts a phrase (with the audio
// just before it, so the first syllable is whole); trailing silence ends it. Phrases shorter
// than the minimum are dropped; a phrase reaching the maximum is cut there, and the voice
// that goes on after the cut is ignored until the next silence.
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct VoiceActivitySettings {
    int sampleRate = 48000;
    float frameSeconds = 0.01f;
    float thresholdDb = 10.f;       // voice is this much above the noise floor
    float minimumLevelDb = -50.f;   // RMS in dBFS; anything quieter is never voice
    float onsetSeconds = 0.03f;     // voiced frames in a row that start a phrase
    float minPhraseSeconds = 0.25f; // voiced span below this is dropped
    float maxPhraseSeconds = 10.f;  // whole phrase, pre-roll included
    float trailingSilenceSeconds = 0.6f;
    float preRollSeconds = 0.2f;
    float tailSeconds = 0.1f;       // kept after the last voiced frame
    float calibrationSeconds = 0.2f;  // first audio only measures the floor
    float floorRiseSeconds = 2.f;   // the floor follows louder noise slowly ...
    float floorFallSeconds = 0.1f;  // ... and quieter noise quickly
};

struct VoicePhrase {
    std::vector<float> samples;  // mono, pre-roll and tail included
    int sampleRate = 48000;
    float voicedSeconds = 0;     // from the first to the end of the last voiced frame
    bool cut = false;            // ended by the maximum length
    float length() const { return float(samples.size()) / float(sampleRate); }
};

struct VoiceActivityEvent {
    enum class Kind { Started, Ended } kind = Kind::Started;
    // Ended only: the phrase, or nothing when it was too short or dropped.
    std::optional<VoicePhrase> phrase;
};

class VoiceActivityDetector {
public:
    explicit VoiceActivityDetector(VoiceActivitySettings settings = {});

    void Process(std::span<const float> mono);
    // Events in the order they happened; false when there are none.
    bool Poll(VoiceActivityEvent& out);

    // Ends a phrase in progress without a phrase (an Ended event with nothing) and forgets
    // the pre-roll; the noise floor is kept.
    void Discard();
    // Back to the start, calibration included; pending events are dropped.
    void Reset();

    bool talking() const { return state_ == State::Phrase; }
    float noiseFloorDb() const;
    float levelDb() const { return levelDb_; }  // of the last frame
    const VoiceActivitySettings& settings() const { return settings_; }

private:
    enum class State { Idle, Phrase, WaitSilence };
    void Frame(const float* frame);
    void End(bool cut);
    void PushHistory(const float* frame);

    VoiceActivitySettings settings_;
    size_t frameSize_;
    size_t preRoll_, maxSamples_, tail_;
    int onsetFrames_, silenceFrames_, calibrationFrames_;
    double floorRise_, floorFall_;

    std::vector<float> pending_;  // part of a frame not processed yet
    std::vector<float> history_;  // ring of the last preRoll + onset samples
    size_t historyAt_ = 0, historyFill_ = 0;

    State state_ = State::Idle;
    int framesSeen_ = 0;
    int voicedRun_ = 0, silentRun_ = 0;
    double floor_;
    float levelDb_ = -120.f;
    VoicePhrase phrase_;
    size_t voicedStart_ = 0, voicedEnd_ = 0;
    std::deque<VoiceActivityEvent> events_;
};

}  // namespace engine

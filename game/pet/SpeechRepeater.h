#pragma once
// Voice-activity recording from the microphone and playback of each phrase through one of
// the pet's voice effects. Output type 0 plays through the normal voice, 1 the evil one, 2
// the radioactive one. While it plays back, the microphone does not listen, so Pofo never
// repeats itself.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace pofo {

class SoundSource;

class SpeechRepeater : public engine::Component {
public:
    static constexpr const char* kVoiceGroups[] = {"VoiceNormal", "VoiceEvil", "VoiceRad"};

    engine::Event<> onVoiceStarted;
    // The recorded phrase, or null when the voice ended without one (too short, stopped).
    engine::Event<const engine::audio::ClipPtr&> onVoiceEnded;
    engine::Event<> onPlaybackEnded;

    int outputType = 0;
    float volume = 1.f;

    void StartListening();
    void StopListening();
    bool IsListening() const;
    // The source it plays back through (its child "Voice").
    SoundSource* source() const { return source_; }
    bool playing() const;
    // Phrases played back so far, and the peak of what the voice output lately.
    int repeats() const { return repeats_; }
    float outputLevel() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void VoiceEnded(const engine::audio::ClipPtr& clip);

    SoundSource* source_ = nullptr;
    int startedId_ = 0, endedId_ = 0;
    bool playing_ = false;
    int phrases_ = 0;
    int repeats_ = 0;
};

}  // namespace pofo

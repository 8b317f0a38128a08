#pragma once
// Loads the voice into the inference runtime (off the main thread, once per process) and
// turns sentences of phoneme ids into audio clips at the voice's rate.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine::infer {
class Model;
class Worker;
}

namespace pofo {

struct PiperProcessedSentence {
    std::vector<std::int64_t> PhonemesIds;
    std::string text;
};

struct PiperProcessedText {
    std::vector<PiperProcessedSentence> Sentences;
};

class PiperManager : public engine::Component {
public:
    static constexpr float kNoiseScale = 0.667f, kLengthScale = 1.0f, kNoiseWidth = 0.8f;
    static constexpr std::size_t kMaxIds = 2000;
    static constexpr std::size_t kMaxTextBytes = 2000;

    int sampleRate = 22050;  // taken from the voice file once it loads
    int threads = 2;

    static PiperManager* instance() { return instance_.get(); }

    // Reads one sentence JSON strictly: "text" a string, "phoneme_ids" 1..kMaxIds integers
    // within the voice's range (phonemeCount; 0 skips that check). nullopt otherwise.
    static std::optional<PiperProcessedText> SerializePhonemes(const std::string& phonemesJson,
                                                               std::int64_t phonemeCount = 0);
    // The id range of the loaded voice (0 while none is loaded).
    std::int64_t PhonemeCount() const { return phonemeCount_; }

    bool IsReady() const { return worker_ != nullptr; }
    // Synthesizes every sentence into one clip "piper_tts" and stores it in *clip (null on a
    // failed run). Samples are finite and within [-1, 1].
    engine::Routine TextToSpeech(PiperProcessedText phonemes, engine::audio::ClipPtr* clip);

    PiperManager();
    ~PiperManager() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LoadWhenFetched();
    static inline engine::Ref<PiperManager> instance_;
    std::unique_ptr<engine::infer::Worker> worker_;
    std::int64_t phonemeCount_ = 0;
};

}  // namespace pofo

#pragma once
// The chat back end and the voice model, seen from the game: the chat request with its one
// retry, and the voice-file fetch (cache first, else download) with its state.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ai/PiperMessages.h"

namespace engine::infer {
struct VoiceFile;
}

namespace pofo {

class PiperServer {
public:
    static constexpr const char* kModelFile = "POFO.quvo";
    static constexpr const char* kModelPath = "/PofoAiModels/POFO.quvo";
    static constexpr const char* kChatPath = "/PofoAi";

    // The checked voice file once obtained (null until then, and on failure).
    static inline std::shared_ptr<const engine::infer::VoiceFile> voiceModelStream;
    static inline bool voiceModelLoaded = false;  // the fetch has finished, with or without a model
    static inline bool voiceModelFailed = false;  // no usable model this launch
    static inline float operationProgress = 0.f;  // 0..1
    static inline bool downloading = false;

    using ResponseCallback = std::function<void(std::optional<PiperResponse>)>;

    // Starts the fetch once per launch; later calls do nothing.
    static void LoadVoiceModel();
    // Progress of a download in flight into operationProgress (the loading screen polls it).
    static void PollProgress();
    static std::string GetLocalVoiceModelPath();
    // Marks the model unusable (it did not load into the runtime).
    static void MarkModelFailed();

    // Returns at once; `onResponse` runs once on the main loop, with nullopt on failure.
    static void SendPiperRequest(std::vector<std::string> msgHistory, ResponseCallback onResponse, bool canBeRepeated);
    static int RequestsSent() { return requestsSent_; }

    // A new launch: nothing requested yet.
    static void ResetForLaunch();

private:
    static void Download();
    static void Finish(std::shared_ptr<const engine::infer::VoiceFile> file);
    static inline bool started_ = false;
    static inline int requestsSent_ = 0;
};

}  // namespace pofo

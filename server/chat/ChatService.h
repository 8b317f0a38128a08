#pragma once
// The chat and voice-model addresses of pofo-server:
//   POST /PofoAi                    Pofo's reply, each sentence already in phoneme ids
//   GET, HEAD /PofoAiModels/POFO.quvo  the voice file, with its length
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/chat/ChatOptions.h"
#include "server/chat/Phonemizer.h"

namespace pofo_server {

class HttpRouter;

struct ChatAnswer {
    int status = 200;
    std::string body;
    std::string contentType;
};

class ChatService {
public:
    // Loads and checks the voice file and the identification value. Problems are logged, not
    // fatal: without a voice the chat answers 503 and the model 404; without an
    // identification value every chat is refused.
    explicit ChatService(ChatOptions options);

    // Adds POST /PofoAi and GET/HEAD /PofoAiModels/POFO.quvo (ChatRoutes.cpp, in pofo_server).
    void Install(HttpRouter& http);

    // One chat exchange, for the route and for tests that skip HTTP.
    ChatAnswer Chat(const std::string& contentType, const std::string& gameRef, const std::string& body);
    // The reply's sentence JSONs for a checked history.
    std::vector<std::string> Sentences(const std::vector<std::string>& history);

    bool HasVoice() const { return !voiceBytes_.empty(); }
    const std::string& VoiceBytes() const { return voiceBytes_; }
    // Tests fix the clock so date and time answers are known.
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };

private:
    ChatOptions options_;
    std::optional<std::uint64_t> identification_;
    std::string voiceBytes_;
    PhonemeMap map_;
};

}  // namespace pofo_server

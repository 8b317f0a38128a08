/*
 * Answers chat requests and holds the voice file that goes with them. The constructor loads the
 * identification value, the voice bytes and the voice's phoneme map; later calls work from these.
 * Chat checks the request, Sentences gets a reply text from the language model or the persona and
 * turns it into phoneme ids, and the result is encoded for the wire.
 */
#include "server/chat/ChatService.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/infer/VoiceFile.h"
#include "server/chat/ChatWire.h"
#include "server/chat/LlmBridge.h"
#include "server/chat/Persona.h"

namespace pofo_server {
namespace {

using engine::Log;

constexpr std::size_t kMaxSentences = 6;
constexpr std::size_t kMaxIdsPerSentence = 600;

ChatAnswer Error(int status, const std::string& message) {
    return {status, nlohmann::json{{"error", message}}.dump(), "application/json"};
}

}  // namespace

ChatService::ChatService(ChatOptions options) : options_(std::move(options)) {
    std::string error;
    identification_ = options_.identification;
    // A value from the options wins; the settings file is opened only when there is none.
    if (!identification_) identification_ = ReadIdentification(options_.settingsFile, &error);
    if (!identification_) Log::Error("chat refuses every request: no identification value (" + error + ")");

    std::ifstream in(options_.voiceFile, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string file = bytes.str();
    auto voice = engine::infer::ParseVoiceFile(
        std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
    // Returning here leaves `voiceBytes_` empty, which is what HasVoice() reports and what makes
    // Chat answer 503.
    if (!in || !voice) {
        Log::Error("no voice to serve: " + options_.voiceFile.string() + ": " + (in ? voice.error() : "cannot read"));
        return;
    }
    voiceBytes_ = std::move(file);
    map_ = {voice->header.phonemeMap, voice->header.padId, voice->header.beginId, voice->header.endId};
    if (!Phonemizer::Available(&error)) Log::Error("chat cannot phonemize: " + error);
}

std::vector<std::string> ChatService::Sentences(const std::vector<std::string>& history) {
    std::optional<std::string> text;
    // Without an address the model is never asked. A nullopt from the bridge, for whatever reason,
    // falls through to the persona.
    if (!options_.llmUrl.empty())
        text = LlmBridge::Reply({options_.llmUrl, options_.llmModel, options_.llmTimeoutSeconds}, history);
    if (!text) text = Persona::Reply(history, clock());
    std::vector<std::string> out;
    for (PhonemizedSentence& s : Phonemizer::Sentences(*text, map_)) {
        if (out.size() == kMaxSentences) break;
        if (s.ids.size() > kMaxIdsPerSentence) {
            // An overlong sentence is cut at a pad, still closed by the end id.
            s.ids.resize(kMaxIdsPerSentence - 1);
            // The ids were just cut to 599. The last one becomes a pad if it is not one already,
            // and the end id brings the sentence to exactly 600.
            if (s.ids.back() != map_.pad) s.ids.back() = map_.pad;
            s.ids.push_back(map_.end);
        }
        out.push_back(SentenceJson(s));
    }
    return out;
}

ChatAnswer ChatService::Chat(const std::string& contentType, const std::string& gameRef, const std::string& body) {
    // The order decides the answer: a faulty request gets its own 4xx even when the voice is
    // missing, and no reply is composed until request and voice are both in order.
    if (!identification_) return Error(403, "chat is not configured");
    ChatVerdict verdict = CheckChatRequest(contentType, gameRef, body, *identification_);
    if (verdict.status != 200) return Error(verdict.status, verdict.message);
    if (!HasVoice()) return Error(503, "no voice");
    std::vector<std::string> sentences = Sentences(verdict.history);
    if (sentences.empty()) return Error(503, "the reply could not be phonemized");
    return {200, EncodeChatReply(sentences), "application/json"};
}

}  // namespace pofo_server

/*
 * Fetches the voice file and posts chat requests, keeping the state of the fetch in static members
 * that other code polls. LoadVoiceModel tries the cached file, then Download; both paths end in
 * Finish, which publishes the file or the failure. Chat requests are independent of that state and
 * report through their callback. ResetForLaunch must run before LoadVoiceModel can start a second
 * fetch.
 */
#include "game/ai/PiperServer.h"

#include "engine/core/Log.h"
#include "engine/infer/VoiceFile.h"
#include "engine/net/Http.h"
#include "engine/platform/DataFolder.h"
#include "game/online/OnlineSettings.h"

namespace pofo {
namespace {

using engine::Log;

// Holds the voice download so that PollProgress can read it and ResetForLaunch can cancel it.
engine::HttpCallPtr& ModelCall() {
    static engine::HttpCallPtr call;
    return call;
}

std::optional<engine::infer::VoiceFile> Check(const std::string& bytes, std::string* error) {
    auto file = engine::infer::ParseVoiceFile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!file) {
        *error = file.error();
        return std::nullopt;
    }
    return std::move(*file);
}

}  // namespace

std::string PiperServer::GetLocalVoiceModelPath() { return (engine::DataFolder::path() / kModelFile).string(); }

void PiperServer::ResetForLaunch() {
    if (ModelCall() && !ModelCall()->IsDone()) ModelCall()->Cancel();
    ModelCall().reset();
    voiceModelStream.reset();
    voiceModelLoaded = voiceModelFailed = downloading = started_ = false;
    operationProgress = 0.f;
    requestsSent_ = 0;
}

void PiperServer::LoadVoiceModel() {
    if (started_) return;
    started_ = true;
    operationProgress = 0.f;
    Log::Info("Requesting voice model");
    if (engine::DataFolder::Exists(kModelFile)) {
        // A cache may be cut short or hold an error page: check it before trusting it.
        std::optional<std::string> bytes = engine::DataFolder::Read(kModelFile);
        // This text stays when the read itself fails, since Check is then not called.
        std::string error = "unreadable";
        std::optional<engine::infer::VoiceFile> file;
        if (bytes) file = Check(*bytes, &error);
        if (file) {
            Log::Info("Voice model found locally");
            Finish(std::make_shared<const engine::infer::VoiceFile>(std::move(*file)));
            return;
        }
        Log::Warning("Cached voice model is unusable (" + error + "); downloading it again");
        // Removed first, so a failed download does not leave the bad file to be found at the next
        // start.
        engine::DataFolder::Delete(kModelFile);
        Download();
        return;
    }
    Download();
}

// One fetch per launch: a bad download is not retried until the next start.
void PiperServer::Download() {
    downloading = true;
    const OnlineSettings& settings = OnlineSettings::Current();
    const std::string url = JoinUrl(settings.backendUrl, kModelPath);
    ModelCall() = engine::Http::Get(url, settings.voiceDownloadTimeoutSeconds, [](const engine::HttpResponse& r) {
        downloading = false;
        std::string error = r.error;
        std::optional<engine::infer::VoiceFile> file;
        // A successful response may still carry something other than a voice file, so the body
        // goes through the same check as the cache.
        if (r.ok) file = Check(r.body, &error);
        if (!file) {
            Log::Warning("Failed to download voice model: " + error);
            Finish(nullptr);
            return;
        }
        Log::Info("Voice model downloaded successfully");
        // DataFolder writes a temporary file and renames it, so a crash never leaves half a cache.
        if (!engine::DataFolder::Write(kModelFile, r.body)) Log::Warning("Voice model could not be cached");
        // A failed cache write only costs another download at a later start; the voice is still
        // used now.
        Finish(std::make_shared<const engine::infer::VoiceFile>(std::move(*file)));
    });
}

void PiperServer::PollProgress() {
    if (downloading && ModelCall()) operationProgress = ModelCall()->Progress();
}

// A null file means failure. The loaded flag and full progress are set either way, so that whoever
// waits for the fetch stops waiting.
void PiperServer::Finish(std::shared_ptr<const engine::infer::VoiceFile> file) {
    voiceModelStream = std::move(file);
    voiceModelLoaded = true;
    operationProgress = 1.f;
    voiceModelFailed = voiceModelStream == nullptr;
}

// voiceModelLoaded and the stream stay as they are: the fetch did finish, and only the later step
// in the runtime failed.
void PiperServer::MarkModelFailed() { voiceModelFailed = true; }

void PiperServer::SendPiperRequest(std::vector<std::string> msgHistory, ResponseCallback onResponse, bool canBeRepeated) {
    const OnlineSettings& settings = OnlineSettings::Current();
    std::optional<std::string> internal = PiperMessages::EncodeIdentification(settings.chatIdentification);
    if (!internal) {
        Log::Error("Error: the chat identification setting is missing or not a number");
        // Here the callback runs before this function returns.
        if (onResponse) onResponse(std::nullopt);
        return;
    }
    // The history is copied, because the callback below needs it for a repeat.
    PofoAiMessage message{msgHistory, *internal};
    // Counts posts, so a repeated request adds two.
    ++requestsSent_;
    engine::Http::Post(JoinUrl(settings.backendUrl, kChatPath), PiperMessages::RequestBody(message),
                       {{"Content-Type", "text/plain"}, {"GameRef", "Pofo"}}, settings.chatTimeoutSeconds,
                       [msgHistory = std::move(msgHistory), onResponse = std::move(onResponse),
                        canBeRepeated](const engine::HttpResponse& r) mutable {
                           if (r.ok) {
                               Log::Info("Received response: " + r.body);
                               std::string error;
                               std::optional<PiperResponse> reply = PiperMessages::DecodeReply(r.body, &error);
                               if (!reply) Log::Error("Error: the reply could not be read: " + error);
                               if (onResponse) onResponse(std::move(reply));
                               return;
                           }
                           // Only status 500 is repeated, and the repeat passes false, so one call
                           // posts at most twice. An unreadable reply is not retried.
                           if (canBeRepeated && r.status == 500) {
                               Log::Warning("Server error (500), retrying request...");
                               SendPiperRequest(std::move(msgHistory), std::move(onResponse), false);
                               return;
                           }
                           Log::Error("Error: " + r.error);
                           if (onResponse) onResponse(std::nullopt);
                       });
}

}  // namespace pofo

// The chat's addresses on the back end's router. Built into pofo_server (beside the router),
// so that pofo_chat itself needs no HTTP server.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "server/HttpRouter.h"
#include "server/chat/ChatService.h"
#include "server/chat/ChatWire.h"

namespace pofo_server {

using engine::Log;

void ChatService::Install(HttpRouter& http) {
    http.set_body_limit("/PofoAi", kMaxChatBodyBytes);
    http.Post("/PofoAi", [this](const httplib::Request& req, httplib::Response& res) {
        ChatAnswer a = Chat(req.get_header_value("Content-Type"), req.get_header_value("GameRef"), req.body);
        if (a.status != 200) Log::Warning("chat refused (" + std::to_string(a.status) + "): " + a.body);
        res.status = a.status;
        res.set_content(a.body, a.contentType);
    });
    http.Get("/PofoAiModels/POFO.quvo", [this](const httplib::Request&, httplib::Response& res) {
        if (!HasVoice()) {
            res.status = 404;
            res.set_content(nlohmann::json{{"error", "no voice"}}.dump(), "application/json");
            return;
        }
        res.set_content(VoiceBytes(), "application/octet-stream");
    });
}

}  // namespace pofo_server

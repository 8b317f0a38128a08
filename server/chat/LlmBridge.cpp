/*
 * Asks a chat-completions server for Pofo's reply and cuts the answer down to something the game
 * can speak. Reply splits the address, sends the persona prompt and history from a separate thread
 * and waits for a limited time; Sanitize then filters the text. Each failure ends in nullopt,
 * which tells the caller to use another source.
 */
#include "server/chat/LlmBridge.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "server/chat/Persona.h"

namespace pofo_server {
namespace {

bool SplitUrl(const std::string& url, std::string* host, int* port, std::string* path) {
    if (url.rfind("http://", 0) != 0) return false;
    std::string rest = url.substr(7);
    std::size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    *path = slash == std::string::npos ? "/" : rest.substr(slash);
    std::size_t colon = authority.rfind(':');
    *host = authority.substr(0, colon);
    *port = 80;
    if (colon != std::string::npos) {
        try {
            *port = std::stoi(authority.substr(colon + 1));
        } catch (...) {
            return false;
        }
    }
    return !host->empty() && *port > 0 && *port < 65536;
}

// Latin letters with Spanish accents, digits, spaces and sentence punctuation survive.
bool Allowed(const std::string& ch) {
    if (ch.size() == 1) {
        unsigned char c = static_cast<unsigned char>(ch[0]);
        return std::isalnum(c) || std::string(" .,;:!?¿¡'\"-()").find(char(c)) != std::string::npos;
    }
    // Accented letters take several bytes in UTF-8, so they are compared as whole characters.
    // Whatever is not listed, emojis included, is dropped.
    static const char* const kKept[] = {"á", "é", "í", "ó", "ú", "ü", "ñ", "Á", "É", "Í", "Ó", "Ú", "Ü", "Ñ", "¿", "¡"};
    for (const char* k : kKept)
        if (ch == k) return true;
    return false;
}

}  // namespace

const char* LlmBridge::PersonaPrompt() {
    return "Eres Pofo, una mascota virtual pequeña, redonda y muy alegre que vive en la casa del jugador. "
           "Hablas siempre en español, con frases cortas, sencillas y cariñosas, aptas para niños. "
           "Responde con una a tres frases, sin emojis, sin listas y sin formato. "
           "Nunca hables de violencia, de temas de adultos ni pidas datos personales.";
}

// Works in a fixed order: filter characters, keep three sentences, limit the length, then judge
// what is left. The judgement comes last so that it covers exactly the text that is returned.
std::optional<std::string> LlmBridge::Sanitize(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the character's length in UTF-8: 0xC3 >> 5 is 6, so `á`
        // takes two bytes. A byte that cannot start a character counts as one, so the loop always
        // moves on.
        std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 1;
        std::string ch = text.substr(i, n);
        i += n;
        if (ch == "\n" || ch == "\t" || ch == "\r") ch = " ";
        if (!Allowed(ch)) continue;
        // Drops leading and repeated spaces, including the gap a removed emoji leaves between two
        // words.
        if (ch == " " && (out.empty() || out.back() == ' ')) continue;
        out += ch;
    }
    // At most three sentences.
    int ends = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '.' || out[i] == '!' || out[i] == '?') {
            // In a run such as `...` or `?!` only the last mark counts, so it ends one sentence
            // and is kept whole.
            if (i + 1 < out.size() && (out[i + 1] == '.' || out[i + 1] == '!' || out[i + 1] == '?')) continue;
            if (++ends == 3) {
                out.resize(i + 1);
                break;
            }
        }
    }
    if (out.size() > 300) {
        // The limit is in bytes. Cutting at the last space up to index 300 avoids splitting a
        // word; only text without such a space is cut at 300 itself.
        std::size_t cut = out.rfind(' ', 300);
        out.resize(cut == std::string::npos ? 300 : cut);
        // Never end inside a multi-byte character.
        while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xc0) == 0x80) out.pop_back();
        if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xc0) out.pop_back();
        out += ".";
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    std::string normalized = Persona::Normalize(out);
    if (normalized.empty() || Persona::Unsafe(normalized)) return std::nullopt;
    return out;
}

// Expects a history that passed CheckChatRequest. Blocks the caller for about `timeoutSeconds` at
// most.
std::optional<std::string> LlmBridge::Reply(const LlmSettings& s, const std::vector<std::string>& history) {
    std::string host, path;
    int port = 0;
    if (!SplitUrl(s.url, &host, &port, &path)) return std::nullopt;
    nlohmann::json messages = nlohmann::json::array({{{"role", "system"}, {"content", PersonaPrompt()}}});
    for (const std::string& line : history) {
        bool player = line.rfind("Usuario: ", 0) == 0;
        // 9 and 6 are the lengths of `Usuario: ` and `Pofo: `; the role carries the speaker
        // instead.
        messages.push_back({{"role", player ? "user" : "assistant"}, {"content", line.substr(player ? 9 : 6)}});
    }
    nlohmann::json body = {{"model", s.model}, {"messages", messages}, {"max_tokens", 120}, {"temperature", 0.7},
                           {"stream", false}};
    // The whole exchange runs on a thread of its own and is waited for at most the time
    // limit; a late answer is dropped (the thread ends at its own per-read limit).
    struct Exchange {
        std::mutex lock;
        std::condition_variable done;
        bool finished = false;
        std::optional<httplib::Response> response;
        std::string error;
    };
    // Shared ownership, because the detached thread may still write its result after this function
    // has given up and returned.
    auto exchange = std::make_shared<Exchange>();
    const auto limit = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(s.timeoutSeconds));
    // Everything is captured by value for the same reason: `s` and the locals may be gone while
    // the request is still running.
    std::thread([exchange, host, port, path, limit, payload = body.dump()] {
        httplib::Client client(host, port);
        client.set_connection_timeout(limit);
        client.set_read_timeout(limit);
        client.set_write_timeout(limit);
        auto result = client.Post(path, payload, "application/json");
        std::lock_guard<std::mutex> hold(exchange->lock);
        if (result) exchange->response = *result;
        else exchange->error = httplib::to_string(result.error());
        exchange->finished = true;
        exchange->done.notify_all();
    }).detach();
    std::unique_lock<std::mutex> wait(exchange->lock);
    // The predicate covers an answer that arrives before the wait starts, as well as spurious
    // wake-ups. After it succeeds, the lock is still held while the result is read.
    if (!exchange->done.wait_for(wait, limit, [&] { return exchange->finished; })) {
        engine::Log::Warning("language model unavailable: no answer within the time limit");
        return std::nullopt;
    }
    const std::optional<httplib::Response>& res = exchange->response;
    if (!res || res->status != 200) {
        engine::Log::Warning("language model unavailable: " + (res ? std::to_string(res->status) : exchange->error));
        return std::nullopt;
    }
    nlohmann::json reply = nlohmann::json::parse(res->body, nullptr, false);
    try {
        // A body that is not JSON was parsed to a discarded value, on which `at` throws, so it
        // ends in the same catch as a missing field or a content that is not a string.
        return Sanitize(reply.at("choices").at(0).at("message").at("content").get<std::string>());
    } catch (const std::exception&) {
        engine::Log::Warning("language model answered in an unknown format");
        return std::nullopt;
    }
}

}  // namespace pofo_server

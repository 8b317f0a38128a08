/*
 * Decides whether one analytics event is acceptable and pulls out its player id. CheckEvent looks
 * the event name up in a fixed table, then tests content type, size, JSON form and each listed
 * member; the first test that fails sets the status and message. Nothing is stored here and no
 * state is kept between calls, so several threads may call it at once.
 */
#include "server/EventCheck.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>

namespace pofo_server {
namespace {

struct EventRule {
    std::string_view name;
    std::initializer_list<std::string_view> members;
};

// An event's members are checked in the order listed. Each entry includes playerID, and CheckEvent
// relies on that when it reads the id at the end.
const std::array<EventRule, 3> kEvents{{
    {"Welcome", {"playerID"}},
    {"PlayerEnteredGame", {"playerID", "gameName", "platform"}},
    {"PlayerWatchedAd", {"playerID", "gameName", "platform", "adType"}},
}};

constexpr size_t kMaxShortText = 64;

EventVerdict refuse(int status, std::string message) { return {status, std::move(message), {}}; }

// 32 lower-case hexadecimal digits: the form the game writes its GUID in.
bool isPlayerId(const std::string& s) {
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool isJsonType(std::string_view contentType) {
    // Parameters are cut off first: "Application/JSON ; charset=utf-8" becomes "Application/JSON"
    // once the blank is trimmed, and then matches regardless of case.
    std::string_view type = contentType.substr(0, contentType.find(';'));
    while (!type.empty() && type.back() == ' ') type.remove_suffix(1);
    constexpr std::string_view want = "application/json";
    return type.size() == want.size() &&
           std::equal(type.begin(), type.end(), want.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

EventVerdict CheckEvent(std::string_view event, std::string_view contentType, std::string_view body) {
    auto rule = std::find_if(kEvents.begin(), kEvents.end(), [&](const EventRule& r) { return r.name == event; });
    if (rule == kEvents.end()) return refuse(404, "unknown event");
    if (!isJsonType(contentType)) return refuse(415, "Content-Type must be application/json");
    // Tested before parsing, so the parser gets at most 16384 bytes.
    if (body.size() > kMaxEventBody) return refuse(413, "body larger than " + std::to_string(kMaxEventBody) + " bytes");

    nlohmann::json json = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return refuse(400, "body is not valid JSON");
    if (!json.is_object()) return refuse(400, "body must be a JSON object");

    // Members outside the rule's list are ignored, not refused.
    for (std::string_view member : rule->members) {
        auto it = json.find(member);
        if (it == json.end() || !it->is_string())
            return refuse(400, "member \"" + std::string(member) + "\" must be a string");
        const auto& value = it->get_ref<const std::string&>();
        if (member == "playerID") {
            if (!isPlayerId(value)) return refuse(400, "playerID must be 32 lower-case hex digits");
        } else if (member == "adType") {
            if (value != "Rewarded" && value != "Interstitial")
                return refuse(400, "adType must be Rewarded or Interstitial");
        } else if (value.empty() || value.size() > kMaxShortText) {
            return refuse(400, "member \"" + std::string(member) + "\" must hold 1 to " +
                                   std::to_string(kMaxShortText) + " characters");
        }
    }
    EventVerdict ok;
    // The loop has proved this member to be a string; without that, operator[] would add a null
    // and get would throw.
    ok.playerId = json["playerID"].get<std::string>();
    return ok;
}

}  // namespace pofo_server

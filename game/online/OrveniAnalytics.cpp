/*
 * Sends analytics events as JSON posts and gives the device a lasting random id. Awake claims the
 * single instance, then reads the id from Prefs or makes one; the event methods put that id in
 * their body and go through SendPostRequest. Answers arrive in a callback and end in the log, so
 * no caller learns whether an event got through. Awake has to run before the events, or the id
 * they send is empty.
 */
#include "game/online/OrveniAnalytics.h"

#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/store/Prefs.h"
#include "game/online/OnlineSettings.h"
#include "game/online/RequestAdInfo.h"

using engine::Log;
using engine::Prefs;

namespace pofo {

OrveniAnalytics* OrveniAnalytics::Instance() {
    if (OrveniAnalytics* live = instance()) return live;
    engine::GameObject& object = engine::GameObject::Create("OrveniAnalytics");
    OrveniAnalytics& analytics = object.AddComponent<OrveniAnalytics>();
    // Awake waits while a scene is being built; claim now so the caller gets a working one.
    if (!analytics.started() && instance() != &analytics) analytics.Awake();
    return &analytics;
}

std::string OrveniAnalytics::gameName() const {
    if (RequestAdInfo* info = RequestAdInfo::instance()) return info->GameTag;
    return OnlineSettings::Current().gameTag;
}

void OrveniAnalytics::Awake() {
    // Instance may already have called Awake by hand, so a second call on the same object stops
    // here.
    if (instance() == this || isDuplicate()) return;
    if (!ClaimInstance()) return;
    playerID = Prefs::GetString("PlayerID");
    if (playerID.empty()) {
        playerID = NewPlayerId();
        Prefs::SetString("PlayerID", playerID);
        // Stored before the post goes out: a failed request does not cost the device its id, and
        // the next start finds the id and sends no second Welcome.
        Prefs::Save();
        SendPostRequest("Welcome", {{"playerID", playerID}});
    }
}

void OrveniAnalytics::PlayerEnteredGame() {
    SendPostRequest("PlayerEnteredGame", {{"playerID", playerID}, {"gameName", gameName()}, {"platform", platform}});
}

void OrveniAnalytics::PlayerWatchedAd(const std::string& adType) {
    SendPostRequest("PlayerWatchedAd", {{"playerID", playerID},
                                        {"gameName", gameName()},
                                        {"platform", platform},
                                        {"adType", adType}});
}

void OrveniAnalytics::SendPostRequest(const std::string& endpoint, const Members& data) {
    std::string url = JoinUrl(OnlineSettings::Current().backendUrl, "/Interact/" + endpoint);
    // The callback holds no pointer to this object: the answer is logged even after it is gone.
    engine::Http::Post(url, ToJson(data), {{"Content-Type", "application/json"}}, 0,
                       [endpoint](const engine::HttpResponse& r) {
                           if (r.ok) Log::Info("Success (" + endpoint + "): " + r.body);
                           else Log::Error("Error (" + endpoint + "): " + r.error);
                       });
}

std::string OrveniAnalytics::NewPlayerId() {
    std::random_device device;
    // Draws int because the standard does not allow a character type here; each draw fits a byte.
    std::uniform_int_distribution<int> byte(0, 255);
    unsigned char b[16];
    for (auto& x : b) x = static_cast<unsigned char>(byte(device));
    // The low half stays and the high half becomes 4, so 0xAB turns into 0x4B. The line below sets
    // the top two bits to 10, so 0xFF turns into 0xBF.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char x : b) {
        out.push_back(hex[x >> 4]);
        out.push_back(hex[x & 15]);
    }
    return out;
}

std::string OrveniAnalytics::ToJson(const Members& data) {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    for (auto& [name, value] : data) body[name] = value;
    // Invalid UTF-8 in a value is replaced; the default handler would throw into the caller.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace pofo

#pragma once
// Analytics events to the app back end: "Welcome" on a device's first start,
// "PlayerEnteredGame" once per launch after the configuration loaded, and
// "PlayerWatchedAd" per full-screen ad watched. One compact JSON POST each; the answer is
// only logged, failures are lost. A random player id, made on the first start and kept in
// "PlayerID", ties one device's events together.
#include <string>
#include <utility>
#include <vector>

#include "game/online/Service.h"

namespace pofo {

class OrveniAnalytics : public Service<OrveniAnalytics> {
public:
    // Body members in order; every value is a string.
    using Members = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* platform = "Android";

    // The live instance; made (on a new object "OrveniAnalytics") when there is none.
    static OrveniAnalytics* Instance();

    std::string playerID;
    std::string gameName() const;

    void Awake() override;

    void PlayerEnteredGame();
    void PlayerWatchedAd(const std::string& adType);
    void SendPostRequest(const std::string& endpoint, const Members& data);

    // A new random GUID as 32 lower-case hexadecimal digits.
    static std::string NewPlayerId();
    // The compact JSON text of `data`, members in order.
    static std::string ToJson(const Members& data);
};

}  // namespace pofo

// Analytics events: the player id, "Welcome" once per device, the wire format, and losses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/online/OrveniAnalytics.h"
#include "tests/game/online/OnlineFixture.h"

using namespace onlinetest;
using engine::GameObject;
using engine::Prefs;
using pofo::OrveniAnalytics;

namespace {

class Analytics : public OnlineTest {
protected:
    OrveniAnalytics& Create() { return GameObject::Create("OrveniAnalytics").AddComponent<OrveniAnalytics>(); }
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        // Keeps what follows the last slash, so a URL ending in "/Welcome" gives "Welcome".
        for (auto& r : http->Sent()) out.push_back(r.url.substr(r.url.rfind('/') + 1));
        return out;
    }
};

TEST_F(Analytics, FirstStartMakesAndSavesAnIdAndWelcomesOnce) {
    ServeGameData();
    OrveniAnalytics& a = Create();
    // No frame has run yet, so the id must be made while the component is being added.
    ASSERT_EQ(a.playerID.size(), 32u);
    EXPECT_EQ(a.playerID.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Prefs::GetString("PlayerID"), a.playerID);
    a.PlayerEnteredGame();
    a.PlayerWatchedAd("Rewarded");
    Frames(2);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Welcome", "PlayerEnteredGame", "PlayerWatchedAd"}));
    for (auto& r : http->Sent()) {
        EXPECT_EQ(r.method, engine::HttpMethod::Post);
        ASSERT_NE(engine::FindHeader(r.headers, "Content-Type"), nullptr);
        EXPECT_EQ(*engine::FindHeader(r.headers, "Content-Type"), "application/json");
        EXPECT_EQ(nlohmann::json::parse(r.body).at("playerID"), a.playerID);
    }
    // Compares the raw text, which also fixes the order of the keys; the parsed check above would
    // accept any order.
    EXPECT_EQ(http->Sent()[0].body, "{\"playerID\":\"" + a.playerID + "\"}");
    EXPECT_EQ(http->Sent()[2].body, "{\"playerID\":\"" + a.playerID +
                                        "\",\"gameName\":\"Pofo\",\"platform\":\"Android\",\"adType\":\"Rewarded\"}");

    // The next launch on this device keeps the id and sends no Welcome.
    std::string id = a.playerID;
    // Clear stands for quitting: it destroys the first object, hence the copied id, while Prefs
    // and the list of sent requests stay. That is why the counts below cover both launches: 1
    // Welcome, 2 PlayerEnteredGame.
    engine::World::Clear();
    OrveniAnalytics& again = Create();
    EXPECT_EQ(again.playerID, id);
    again.PlayerEnteredGame();
    Frames(2);
    EXPECT_EQ(CountSent(EventUrl("Welcome")), 1);
    EXPECT_EQ(CountSent(EventUrl("PlayerEnteredGame")), 2);
}

TEST_F(Analytics, ASecondObjectRemovesItselfAndSendsNothing) {
    ServeGameData();
    OrveniAnalytics& first = Create();
    Frames(1);
    OrveniAnalytics& second = Create();
    // The flag is set at once but the object lasts until the frame ends, so `second` must not be
    // used after the next Frames call.
    EXPECT_TRUE(second.isDuplicate());  // and gone at the end of the frame
    Frames(2);
    EXPECT_EQ(OrveniAnalytics::instance(), &first);
    EXPECT_EQ(OrveniAnalytics::Instance(), &first);
    // The one request is the first object's Welcome.
    EXPECT_EQ(http->Sent().size(), 1u);
}

// Instance() creates the object when there is none and returns the same one afterwards. The
// Welcome goes out even though no event was asked for.
TEST_F(Analytics, InstanceIsMadeOnFirstUse) {
    ServeGameData();
    OrveniAnalytics* a = OrveniAnalytics::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject().name(), "OrveniAnalytics");
    EXPECT_EQ(OrveniAnalytics::Instance(), a);
    Frames(2);
    EXPECT_EQ(Events(), std::vector<std::string>{"Welcome"});
}

// ServeGameData is left out here, so both the Welcome and the event fail.
TEST_F(Analytics, OfflineEveryEventIsLoggedAndLost) {
    engine::LogCapture log;
    OrveniAnalytics& a = Create();
    a.PlayerEnteredGame();
    Frames(2);
    EXPECT_TRUE(log.Contains("Error (Welcome): ")) << log.All();
    EXPECT_TRUE(log.Contains("Error (PlayerEnteredGame): "));
    Frames(30);
    // Still the same two requests after 30 more frames.
    EXPECT_EQ(http->Sent().size(), 2u) << "no retry";
    // From here only this address answers, and the reply's body is copied into the success line of
    // the log.
    http->Respond(EventUrl("PlayerEnteredGame"), engine::FakeReply::Status(200, R"({"stored":9})"));
    a.PlayerEnteredGame();
    Frames(2);
    EXPECT_TRUE(log.Contains("Success (PlayerEnteredGame): {\"stored\":9}"));
}

}  // namespace

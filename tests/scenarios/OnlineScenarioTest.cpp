// The headless game against the real local back end: a fresh start loads the configuration,
// looks up the country and reports itself, "Welcome" goes out once per device and
// "PlayerEnteredGame" once per launch, and the server's events table holds them with the
// player id. A rewarded ad watched on the desktop card is reported too.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../server/TestCerts.h"
#include "HeadlessRun.h"
#include "LocalServer.h"

namespace {

struct EventRow {
    std::string event, playerId, body;
};

std::vector<EventRow> ReadEvents(const std::string& file) {
    std::vector<EventRow> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT event, player_id, body FROM events ORDER BY id", -1, &st, nullptr) == SQLITE_OK) {
        auto text = [&](int col) {
            const unsigned char* t = sqlite3_column_text(st, col);
            return std::string(t ? reinterpret_cast<const char*>(t) : "");
        };
        while (sqlite3_step(st) == SQLITE_ROW) rows.push_back({text(0), text(1), text(2)});
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// The value printed by "console pref get PlayerID" in a run's output.
std::string PlayerIdIn(const std::string& out) {
    size_t at = out.find("PlayerID=");
    return at == std::string::npos ? "" : out.substr(at + 9, 32);
}

TEST(OnlineScenario, FreshStartReportsToTheLocalBackEnd) {
    std::string dir = TempDir("online");
    std::string serverDir = TempDir("online-server");
    LocalServer server;
    ASSERT_TRUE(server.Start(serverDir));

    auto first = RunPofo(dir, R"(
frames 2
settle 10
expect net == connected=true config=true
expect config get country == country=ES
expect config get CurrentVer == CurrentVer=1
expect config get rewarded_ES_ecpm == rewarded_ES_ecpm=12.55
expect pref get CC == CC=ES
console pref get PlayerID
advance 2
console ad rewarded
advance 6
console ad close
frames 2
settle 5
restart
frames 2
settle 10
expect net == connected=true config=true
)", "--clock 2025-06-15T10:00:00 " + server.SetArgs());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::string id = PlayerIdIn(first.out);
    ASSERT_EQ(id.size(), 32u) << first.out;
    EXPECT_EQ(first.out, "PlayerID=" + id + "\nad reward\nad end\n");

    // Another process on the same device: no second Welcome, one more launch report.
    auto second = RunPofo(dir, "frames 2\nsettle 10\nexpect net == connected=true config=true\n"
                               "console pref get PlayerID\n",
                          "--clock 2025-06-16T10:00:00 " + server.SetArgs());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(PlayerIdIn(second.out), id);
    EXPECT_EQ(server.Stop(), 0);

    std::vector<EventRow> rows = ReadEvents(serverDir + "/events.sqlite");
    std::vector<std::string> events;
    for (auto& r : rows) {
        events.push_back(r.event);
        EXPECT_EQ(r.playerId, id) << r.event;
        EXPECT_NE(r.body.find("\"playerID\":\"" + id + "\""), std::string::npos) << r.body;
    }
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "Welcome");
    EXPECT_EQ(std::count(events.begin(), events.end(), "Welcome"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "PlayerEnteredGame"), 3);
    EXPECT_EQ(std::count(events.begin(), events.end(), "PlayerWatchedAd"), 1);
    for (auto& r : rows) {
        if (r.event == "PlayerEnteredGame") {
            EXPECT_EQ(r.body, "{\"playerID\":\"" + id + "\",\"gameName\":\"Pofo\",\"platform\":\"Android\"}");
        }
        if (r.event == "PlayerWatchedAd") {
            EXPECT_NE(r.body.find("\"adType\":\"Rewarded\""), std::string::npos);
        }
    }
}

// The back end over https with a certificate from an authority the game is told to trust,
// and the same back end refused when the game trusts another one.
TEST(OnlineScenario, HttpsBackEndTrustedThroughTheCaSetting) {
    std::string certs = TempDir("tls-certs");
    ASSERT_TRUE(testcerts::Make(certs)) << "openssl could not make test certificates";
    std::string serverDir = TempDir("tls-server");
    LocalServer server;
    ASSERT_TRUE(server.Start(serverDir, {}, {"--tls-cert", certs + "/server.pem", "--tls-key", certs + "/server.key"}));
    ASSERT_EQ(server.scheme, "https");
    const std::string script = "frames 2\nsettle 10\nexpect net == connected=true config=true\n";

    auto refused = RunPofo(TempDir("tls-untrusted"), "frames 2\nsettle 10\nexpect net == connected=false config=false\n",
                           server.SetArgs() + " --set caFile=" + certs + "/other-ca.pem");
    EXPECT_EQ(refused.exitCode, 0) << refused.err;
    EXPECT_NE(refused.err.find("SSL certificate problem"), std::string::npos) << refused.err;
    EXPECT_TRUE(ReadEvents(serverDir + "/events.sqlite").empty());

    auto trusted = RunPofo(TempDir("tls-trusted"), script, server.SetArgs() + " --set caFile=" + certs + "/ca.pem");
    EXPECT_EQ(trusted.exitCode, 0) << trusted.err;
    EXPECT_EQ(server.Stop(), 0);
    std::vector<EventRow> rows = ReadEvents(serverDir + "/events.sqlite");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().event, "Welcome");
}

TEST(OnlineScenario, WithTheBackEndDownTheGameRunsOffline) {
    std::string dir = TempDir("offline");
    LocalServer server;
    ASSERT_TRUE(server.Start(TempDir("offline-server")));
    std::string setArgs = server.SetArgs();
    ASSERT_EQ(server.Stop(), 0);  // its port now refuses connections

    auto r = RunPofo(dir, R"(
frames 2
settle 10
advance 15
expect net == connected=false config=false
expect config get CurrentVer == CurrentVer absent
console ad rewarded
advance 12
expect money == 50
)", setArgs);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Failed to get info"), std::string::npos);
    EXPECT_NE(r.err.find("Error (Welcome): "), std::string::npos);
}

}  // namespace

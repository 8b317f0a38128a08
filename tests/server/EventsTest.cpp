// POST /Interact/<event>: accepted events land in SQLite and survive a restart; bad ones are
// turned away with a 4xx and leave no row.
#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"
#include "tests/server/ServerFixture.h"

using namespace servertest;

namespace {

// Posts game events to a running server and then opens its SQLite file over a separate connection
// to see what was really stored. Valid events must be there with their exact body and ids that go
// on counting after a restart, while refused ones must leave no row. The last test replaces the
// test client with the engine's own HTTP client. Each test calls StartServer itself, and the data
// directory outlives a stop, which makes the restart check possible.
const std::string kPlayer = "0123456789abcdef0123456789abcdef";

struct Row {
    int64_t id;
    std::string receivedAt, event, playerId, body;
};

// Reads all rows in id order through a read-only connection, so the check cannot change the data.
// A database that cannot be opened gives an empty list, the same as an empty table. The journal
// mode is looked up only if the caller asks for it.
std::vector<Row> ReadEvents(const fs::path& db, std::string* journalMode = nullptr) {
    std::vector<Row> rows;
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it still has to be
        // closed; closing null does nothing.
        sqlite3_close(handle);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, "SELECT id, received_at, event, player_id, body FROM events ORDER BY id", -1, &stmt,
                       nullptr);
    // Copies the text at once, because SQLite's pointer is good only until the next step or
    // finalize. It captures stmt by reference, so it also serves the second query below.
    auto text = [&](int col) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, col))); };
    // If the query could not be prepared, stmt is still null and the loop is skipped.
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int64(stmt, 0), text(1), text(2), text(3), text(4)});
    // Statements must be finalized before the connection closes, or sqlite3_close refuses and
    // leaves it open.
    sqlite3_finalize(stmt);
    if (journalMode) {
        sqlite3_prepare_v2(handle, "PRAGMA journal_mode", -1, &stmt, nullptr);
        if (sqlite3_step(stmt) == SQLITE_ROW) *journalMode = text(0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(handle);
    return rows;
}

// 2025-06-15T10:00:00.123Z
bool IsUtcStamp(const std::string& s) {
    // Here 'd' stands for any digit and every other character must match itself. The form is
    // checked, not the ranges, so a month of 99 would pass.
    const std::string shape = "dddd-dd-ddTdd:dd:dd.dddZ";
    if (s.size() != shape.size()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // can hold.
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(s[i])) : s[i] != shape[i]) return false;
    }
    return true;
}

class ServerEvents : public ServerTestBase {
protected:
    httplib::Result Post(const std::string& event, const std::string& body,
                         const std::string& type = "application/json") {
        return client->Post(("/Interact/" + event).c_str(), body, type.c_str());
    }
};

TEST_F(ServerEvents, StoredEventsSurviveARestart) {
    const std::string welcome = R"({"playerID":")" + kPlayer + R"("})";
    const std::string entered = R"({"playerID":")" + kPlayer + R"(","gameName":"Pofo","platform":"Android"})";
    const std::string watched =
        R"({"playerID":")" + kPlayer + R"(","gameName":"Pofo","platform":"Android","adType":"Rewarded"})";
    StartServer();
    // The order counts, as the ids checked below follow the order of arrival.
    for (auto [event, body] : {std::pair{"Welcome", welcome}, {"PlayerEnteredGame", entered}}) {
        auto res = Post(event, body);
        ASSERT_TRUE(res) << event;
        EXPECT_EQ(res->status, 200) << event << ": " << res->body;
    }
    // The third event goes to a new server process object over the same data directory, so ids 1
    // and 2 must be read back from the file.
    StopServer();
    StartServer();
    // A charset after the media type must not cause the 415 that a wrong type gets.
    auto res = Post("PlayerWatchedAd", watched, "application/json; charset=utf-8");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200) << res->body;
    // The number is 3, not 1, so the count continues across the restart.
    EXPECT_EQ(res->body, R"({"stored":3})");

    // Read by a separate connection while the server still runs, as the operator would.
    std::string mode;
    std::vector<Row> rows = ReadEvents(data.path / "events.sqlite", &mode);
    EXPECT_EQ(mode, "wal");
    ASSERT_EQ(rows.size(), 3u);
    const char* events[] = {"Welcome", "PlayerEnteredGame", "PlayerWatchedAd"};
    const std::string* bodies[] = {&welcome, &entered, &watched};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].id, int64_t(i + 1));
        EXPECT_EQ(rows[i].event, events[i]);
        EXPECT_EQ(rows[i].playerId, kPlayer);
        EXPECT_EQ(rows[i].body, *bodies[i]);
        EXPECT_TRUE(IsUtcStamp(rows[i].receivedAt)) << rows[i].receivedAt;
    }
    // The stamps have a fixed width with the largest unit first, so comparing them as strings
    // compares the times.
    EXPECT_LE(rows[0].receivedAt, rows[2].receivedAt);
}

TEST_F(ServerEvents, BadEventsGetA4xxAndNoRow) {
    StartServer();
    // The member without braces, so that cases can wrap it or leave it open. The array case cuts
    // off the first 11 characters, "playerID": with its quotes and colon, and keeps only the
    // quoted id.
    const std::string id = "\"playerID\":\"" + kPlayer + "\"";
    struct Case {
        const char* what;
        std::string event, type, body;
        int status;
    };
    // The rows cover the address, the type, the JSON and its members, then size. Bodies of about
    // 17000 and 70000 bytes must both get 413, though they are meant for different limits. The
    // nested brackets make 16000 bytes, less than either, and get 400 for their form.
    const std::vector<Case> cases = {
        {"unknown event", "Goodbye", "application/json", "{" + id + "}", 404},
        {"event name with a slash", "Welcome/x", "application/json", "{" + id + "}", 404},
        {"no event name", "", "application/json", "{" + id + "}", 404},
        {"not JSON type", "Welcome", "text/plain", "{" + id + "}", 415},
        {"not JSON", "Welcome", "application/json", "playerID=" + kPlayer, 400},
        {"truncated JSON", "Welcome", "application/json", "{" + id, 400},
        {"array", "Welcome", "application/json", "[" + id.substr(11) + "]", 400},
        {"empty body", "Welcome", "application/json", "", 400},
        {"no playerID", "Welcome", "application/json", R"({"player":"x"})", 400},
        {"playerID not a string", "Welcome", "application/json", R"({"playerID":12})", 400},
        {"playerID upper case", "Welcome", "application/json", R"({"playerID":"0123456789ABCDEF0123456789ABCDEF"})", 400},
        {"playerID with hyphens", "Welcome", "application/json",
         R"({"playerID":"01234567-89ab-cdef-0123-456789abcdef"})", 400},
        {"missing gameName", "PlayerEnteredGame", "application/json", "{" + id + R"(,"platform":"Android"})", 400},
        {"empty platform", "PlayerEnteredGame", "application/json", "{" + id + R"(,"gameName":"Pofo","platform":""})", 400},
        {"unknown adType", "PlayerWatchedAd", "application/json",
         "{" + id + R"(,"gameName":"Pofo","platform":"Android","adType":"Banner"})", 400},
        {"invalid UTF-8", "Welcome", "application/json", "{" + id + ",\"x\":\"\xff\xfe\"}", 400},
        {"over the event limit", "Welcome", "application/json", "{" + id + ",\"pad\":\"" + std::string(17000, 'a') + "\"}", 413},
        {"over the request limit", "Welcome", "application/json", "{" + id + ",\"pad\":\"" + std::string(70000, 'a') + "\"}", 413},
        {"deep nesting", "Welcome", "application/json", std::string(8000, '[') + std::string(8000, ']'), 400},
    };
    for (const Case& c : cases) {
        auto res = client->Post(("/Interact/" + c.event).c_str(), c.body, c.type.c_str());
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, c.status) << c.what << ": " << res->body;
    }
    // The address exists but takes only POST, hence 405 and not 404.
    auto get = client->Get("/Interact/Welcome");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 405);

    // Still serving, nothing stored.
    auto probe = client->Get("/probe");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->status, 200);
    EXPECT_TRUE(ReadEvents(data.path / "events.sqlite").empty());
}

TEST_F(ServerEvents, ExtraMembersAreKeptInTheStoredBody) {
    StartServer();
    std::string body = R"({"playerID":")" + kPlayer + R"(","note":"ñandú"})";
    auto res = Post("Welcome", body);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    std::vector<Row> rows = ReadEvents(data.path / "events.sqlite");
    ASSERT_EQ(rows.size(), 1u);
    // The stored body must equal the sent one byte for byte, with the unknown member and the
    // accented letters.
    EXPECT_EQ(rows[0].body, body);
}

// The pairing the game runs: the engine's client posting to this server and reading its files.
TEST_F(ServerEvents, EngineClientPostsAndFetches) {
    StartServer();
    const std::string base = "http://127.0.0.1:" + std::to_string(server->Port());
    const std::string body =
        R"({"playerID":")" + kPlayer + R"(","gameName":"Pofo","platform":"Android","adType":"Interstitial"})";
    engine::HttpClient http;
    auto post = http.Send(engine::HttpRequest::Post(base + "/Interact/PlayerWatchedAd", body,
                                                    {{"Content-Type", "application/json"}}, 5));
    // Both requests are under way at once, and the loop below moves them along together.
    auto config = http.Send(engine::HttpRequest::Get(base + "/Pofo/AdData.csv", 5));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The client makes progress only while Pump is called. The 10-second deadline keeps a stuck
    // request from hanging the test, and the steady clock is not affected by changes to the system
    // time.
    while (http.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        http.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The loop may also have ended at the deadline, so completion is checked before the response
    // is read.
    ASSERT_TRUE(post->IsDone());
    EXPECT_TRUE(post->Response().ok) << post->Response().error;
    EXPECT_EQ(post->Response().body, R"({"stored":1})");
    ASSERT_TRUE(config->IsDone());
    EXPECT_TRUE(config->Response().ok) << config->Response().error;
    EXPECT_NE(config->Response().body.find("CurrentVer,"), std::string::npos);
    std::vector<Row> rows = ReadEvents(data.path / "events.sqlite");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].event, "PlayerWatchedAd");
    EXPECT_EQ(rows[0].body, body);
}

}  // namespace

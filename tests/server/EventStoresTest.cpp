// Both event stores behind the real server: PostgreSQL (a private server the test starts) and
// the embedded SQLite default. Events survive restarts, processes can share one PostgreSQL
// database, and under many clients every acknowledged event is stored exactly once.
#include <gtest/gtest.h>

#include <memory>

#include "server/EventStore.h"
#include "tests/server/LoadRun.h"
#include "tests/server/ServerFixture.h"
#include "tests/server/TempPostgres.h"

using namespace servertest;

namespace {

const std::string kWelcome = R"({"playerID":"0123456789abcdef0123456789abcdef"})";

// One PostgreSQL server for the whole suite: starting one takes a few seconds.
testpg::TempPostgres* Postgres(std::string* skip) {
    static std::unique_ptr<testpg::TempPostgres> pg;
    static std::string why;
    static bool tried = false;
    if (!tried) {
        tried = true;
        pg = std::make_unique<testpg::TempPostgres>();
        bool installed = false;
        if (!pg->Start(&why, &installed)) {
            if (installed) ADD_FAILURE() << "PostgreSQL is installed but did not start: " << why;
            pg.reset();
        }
    }
    *skip = why;
    return pg.get();
}

class EventStores : public ServerTestBase, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        ServerTestBase::SetUp();
        if (GetParam() == "postgres") {
            std::string why;
            pg = Postgres(&why);
            if (!pg) GTEST_SKIP() << "skipping the PostgreSQL store: " << why;
            pg->Query("DROP TABLE IF EXISTS events");
            const std::string conninfo = pg->Conninfo();
            tune = [conninfo](pofo_server::ServerOptions& o) {
                o.eventStore = "postgres";
                o.postgres = conninfo;
            };
        }
    }
    // Rows in the store the server writes to, read independently of the server.
    int64_t StoredRows() {
        std::string error;
        auto store = pg ? pofo_server::EventStore::OpenPostgres(pg->Conninfo(), &error)
                        : pofo_server::EventStore::OpenSqlite(data.path / "events.sqlite", &error);
        EXPECT_TRUE(store) << error;
        return store ? store->Count(&error) : -1;
    }
    testpg::TempPostgres* pg = nullptr;
};

TEST_P(EventStores, EventsSurviveARestartAndProcessesShareOneDatabase) {
    StartServer();
    for (int i = 0; i < 3; ++i) {
        auto res = client->Post("/Interact/Welcome", kWelcome, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200) << res->body;
    }
    StopServer();
    StartServer();
    auto again = client->Post("/Interact/Welcome", kWelcome, "application/json");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->body, "{\"stored\":4}");
    EXPECT_EQ(StoredRows(), 4);
    if (!pg) return;

    // A second back-end process on the same database: ids stay unique across both.
    pofo_server::ServerOptions other;
    other.port = 0;
    other.quiet = true;
    TempDir otherData;
    other.dataDir = otherData.path;
    tune(other);
    pofo_server::BackendServer second(other);
    std::string error;
    ASSERT_TRUE(second.Open(&error)) << error;
    second.Start();
    httplib::Client secondClient("127.0.0.1", second.Port());
    auto fromSecond = secondClient.Post("/Interact/Welcome", kWelcome, "application/json");
    ASSERT_TRUE(fromSecond);
    EXPECT_EQ(fromSecond->body, "{\"stored\":5}");
    EXPECT_EQ(pg->Query("SELECT body FROM events WHERE id = 5"), kWelcome);
    EXPECT_EQ(pg->Query("SELECT count(DISTINCT id) FROM events"), "5");
}

// A short run of the load the bench runs for 30 s: nothing acknowledged is missing.
TEST_P(EventStores, ManyClientsLoseNoEvent) {
    StartServer();
    loadrun::Result r = loadrun::Run(server->Port(), 8, 1.5);
    EXPECT_GT(r.acknowledged, 0);
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(r.duplicateIds, 0);
    EXPECT_EQ(StoredRows(), r.acknowledged);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EventStores, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

TEST(EventStoreOpen, UnreachablePostgresIsAClearError) {
    std::string error;
    auto store = pofo_server::EventStore::OpenPostgres("host=/nonexistent-pofo-socket-dir port=1 connect_timeout=2", &error);
    EXPECT_EQ(store, nullptr);
    EXPECT_NE(error.find("cannot connect to PostgreSQL"), std::string::npos) << error;
}

}  // namespace

// pofo-server's file side: seeded files, country answers, probe, and paths that must not escape.
#include <nlohmann/json.hpp>

#include "tests/server/ServerFixture.h"

using namespace servertest;

namespace {

const fs::path kDefaults = fs::path(POFO_SOURCE_DIR) / "server/www-default";

class ServerFiles : public ServerTestBase {};

TEST_F(ServerFiles, EmptyDataFolderIsSeededAndServedAsIs) {
    StartServer();
    const char* files[] = {"/Pofo/AdData.csv", "/furdata/cpm_report.csv", "/furdata/country_cpm_report.csv",
                           "/codes/PofoCodes.csv"};
    for (const char* file : files) {
        // `file + 1` drops the leading slash. Joining a path with an absolute one would discard
        // the left side and look in the file system root.
        std::string expected = ReadFile(kDefaults / (file + 1));
        // ReadFile gives an empty string for a missing file, so without this check a lost default
        // could match an empty answer.
        ASSERT_FALSE(expected.empty()) << file;
        auto res = client->Get(file);
        ASSERT_TRUE(res) << file;
        EXPECT_EQ(res->status, 200) << file;
        EXPECT_EQ(res->body, expected) << file;
        EXPECT_EQ(res->get_header_value("Content-Type"), "text/csv; charset=utf-8") << file;
        EXPECT_EQ(ReadFile(data.path / "www" / (file + 1)), expected) << file;
    }
    // Served as they are on disk: an edit shows on the next request.
    WriteFile(data.path / "www/Pofo/AdData.csv", "CurrentVer,42\n");
    auto res = client->Get("/Pofo/AdData.csv");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "CurrentVer,42\n");
    auto head = client->Head("/furdata/cpm_report.csv");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_TRUE(head->body.empty());
}

TEST_F(ServerFiles, UsedFolderIsNotReseeded) {
    // Written before the server starts: one file of any name under www is enough for the folder to
    // count as used.
    WriteFile(data.path / "www/Mine/AdData.csv", "CurrentVer,7\n");
    StartServer();
    auto mine = client->Get("/Mine/AdData.csv");
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->body, "CurrentVer,7\n");
    auto seeded = client->Get("/Pofo/AdData.csv");
    ASSERT_TRUE(seeded);
    // The 404 shows that the defaults were not added beside the existing file.
    EXPECT_EQ(seeded->status, 404);
}

TEST_F(ServerFiles, CountryServicesAnswerInTheirOwnShape) {
    StartServer("AR");
    struct Case {
        const char* path;
        const char* member;
    };
    // The code sits under a different member depending on the service: `country`, `countryCode` or
    // `country_code`. Services 1 and 3 are asked with and without the trailing slash.
    const Case cases[] = {
        {"/geo/1/", "country"},     {"/geo/1", "country"},        {"/geo/2/api/json", "countryCode"},
        {"/geo/3/", "country_code"}, {"/geo/3", "country_code"}, {"/geo/4/json", "country_code"},
    };
    for (const Case& c : cases) {
        auto res = client->Get(c.path);
        ASSERT_TRUE(res) << c.path;
        EXPECT_EQ(res->status, 200) << c.path;
        EXPECT_EQ(res->get_header_value("Content-Type"), "application/json") << c.path;
        // With exceptions turned off, a malformed answer gives a discarded value, which fails the
        // is_object check below with the body in the message.
        auto json = nlohmann::json::parse(res->body, nullptr, false);
        ASSERT_TRUE(json.is_object()) << c.path << ": " << res->body;
        ASSERT_TRUE(json.contains(c.member)) << c.path << ": " << res->body;
        EXPECT_EQ(json[c.member], "AR") << c.path;
    }
    // Service 2 also carries "country", holding the name: only countryCode is the code.
    auto two = nlohmann::json::parse(client->Get("/geo/2/api/json")->body);
    EXPECT_EQ(two["country"], "Argentina");
    // Service 2 answers on its full path only; the bare prefix is not found.
    auto wrongPath = client->Get("/geo/2/");
    ASSERT_TRUE(wrongPath);
    EXPECT_EQ(wrongPath->status, 404);
}

TEST_F(ServerFiles, ProbeAnswersHeadAndGet) {
    StartServer();
    auto head = client->Head("/probe");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    auto get = client->Get("/probe");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 200);
}

TEST_F(ServerFiles, PathsOutsideTheFileFolderAreRefused) {
    // The server starts first so that the empty folder is seeded and www exists. Planting files in
    // www beforehand would prevent the seeding that the last check relies on.
    StartServer();
    WriteFile(data.path / "secret.txt", "SECRET");
    WriteFile(data.path / "www/.hidden", "SECRET");
    // These links lie inside www but lead out of it. Their request paths look harmless, so
    // checking the text for dot segments would not catch them.
    fs::create_directory_symlink(data.path, data.path / "www/outside");
    fs::create_symlink(data.path / "secret.txt", data.path / "www/leak.txt");
    // Covers dot segments, plain and percent-encoded, encoded slashes, backslashes, hidden names,
    // links, folders, an encoded NUL and a target without a leading slash. `/./Pofo/AdData.csv` is
    // refused too, although it would normalise to a served file.
    const char* paths[] = {
        "/../secret.txt",
        "/%2e%2e/secret.txt",
        "/%2E%2E/events.sqlite",
        "/Pofo/../../secret.txt",
        "/Pofo/%2e%2e/%2e%2e/secret.txt",
        "/..%2fsecret.txt",
        "/Pofo%2f..%2f..%2fsecret.txt",
        "/Pofo/..\\..\\secret.txt",
        "/Pofo%5c..%5c..%5csecret.txt",
        "//secret.txt",
        "/./Pofo/AdData.csv",
        "/.hidden",
        "/outside/secret.txt",
        "/outside/events.sqlite",
        "/leak.txt",
        "/Pofo",
        "/Pofo/",
        "/",
        "/Pofo/AdData.csv%00.txt",
        "../secret.txt",
        "/etc/passwd",
    };
    for (const char* path : paths) {
        int status = RawGet(path);
        // Any 4xx will do. RawGet's -1 fails here as well, so a dropped connection does not pass
        // for a refusal.
        EXPECT_GE(status, 400) << path;
        EXPECT_LT(status, 500) << path;
        EXPECT_EQ(lastRawReply.find("SECRET"), std::string::npos) << path;
        // An SQLite database file begins with this text, so finding it would mean events.sqlite
        // was sent.
        EXPECT_EQ(lastRawReply.find("SQLite format"), std::string::npos) << path;
    }
    // An ordinary path still works afterwards, so the refusals above do not come from a server
    // that refuses everything.
    EXPECT_EQ(RawGet("/Pofo/AdData.csv"), 200);
}

}  // namespace

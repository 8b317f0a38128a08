// pofo-server's settings file: what it sets, that later flags win, and its errors.
#include <fstream>

#include "server/ServerOptions.h"
#include "tests/server/ServerFixture.h"

using namespace servertest;

namespace {

// Writes small settings files to a temporary directory and passes them to the option parser
// through --config, then checks the options or the error text that comes back. No server is
// started. Errors come back as a string in the result, which is empty on success, so each test
// looks at that string before it trusts the options.
fs::path Write(const fs::path& file, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // parser opens the file. Opening also truncates, which lets one name be reused.
    std::ofstream(file) << text;
    return file;
}

TEST(ServerConfig, FileSetsOptionsAndLaterFlagsWin) {
    TempDir dir;
    fs::path conf = Write(dir.path / "pofo-server.conf",
                          "# comment\n"
                          "\n"
                          "  host = 0.0.0.0  \n"
                          "port=9000\r\n"
                          "country = AR\n"
                          "quiet = yes\n"
                          "data = /srv/pofo\n"
                          "defaults = /opt/www\n");
    // Arguments apply from left to right: port 1 gives way to the file's 9000, which gives way to
    // 0. The file also covers spaces around a value, a blank line and a CR line end.
    auto parsed = pofo_server::ParseOptions({"--port", "1", "--config", conf.string(), "--port", "0"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_EQ(parsed.options.host, "0.0.0.0");
    EXPECT_EQ(parsed.options.port, 0);  // the flag after --config
    EXPECT_EQ(parsed.options.country, "AR");
    EXPECT_TRUE(parsed.options.quiet);
    EXPECT_EQ(parsed.options.dataDir, "/srv/pofo");
    EXPECT_EQ(parsed.options.defaultsDir, "/opt/www");
}

// The file the package installs as /etc/pofo-server.conf keeps the back end on this
// machine on the game's port.
TEST(ServerConfig, ShippedFileParsesToTheLocalDefaults) {
    // Reads the file from the source tree, so an edit to the packaged settings that changes these
    // values fails here.
    auto parsed = pofo_server::ParseOptions({"--config", std::string(POFO_SOURCE_DIR) + "/packaging/pofo-server.conf"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_EQ(parsed.options.host, "127.0.0.1");
    EXPECT_EQ(parsed.options.port, 8787);
    EXPECT_FALSE(parsed.options.quiet);
}

TEST(ServerConfig, BadFilesNameTheFileAndLine) {
    TempDir dir;
    const struct {
        const char* text;
        const char* expected;  // part of the error
    } cases[] = {
        {"port = 80\nverbose = yes\n", "bad.conf:2: unknown setting 'verbose'"},
        {"host 127.0.0.1\n", "bad.conf:1: expected key = value"},
        {"# x\nport = 99999\n", "bad.conf:2: --port wants a number"},
        {"port =\n", "bad.conf:1: --port wants a number"},
        {"country = es\n", "bad.conf:1: --country wants two upper-case letters"},
        {"quiet = maybe\n", "bad.conf:1: quiet wants yes or no"},
        {"config = other.conf\n", "bad.conf:1: unknown setting 'config'"},
    };
    for (const auto& c : cases) {
        fs::path conf = Write(dir.path / "bad.conf", c.text);
        auto parsed = pofo_server::ParseOptions({"--config", conf.string()});
        EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << c.text << " -> " << parsed.error;
    }
    auto missing = pofo_server::ParseOptions({"--config", (dir.path / "none.conf").string()});
    EXPECT_NE(missing.error.find("cannot read config file"), std::string::npos) << missing.error;
    // A --config without a file name after it must be an error too.
    EXPECT_FALSE(pofo_server::ParseOptions({"--config"}).error.empty());
}

}  // namespace

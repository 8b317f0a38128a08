// The real pofo-server program: its ready line, serving, stopping on SIGTERM, and its flags.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>
#include <vector>

#include "server/ServerOptions.h"
#include "tests/server/ServerFixture.h"

// Runs the server as a separate process and judges it from outside, by its output, its HTTP
// answers, the files it leaves and its exit code. Child starts the program, collects what it
// prints and waits for its end, with time limits so that a hanging server cannot block the tests.
// The ready line has to be read first, because it alone tells which port to connect to. The option
// parser is also tested directly, without a process.
extern char** environ;

using namespace servertest;

namespace {

// Owns one process and one pipe end, so use one object for each start and do not copy it: both
// copies would kill and close the same things.
struct Child {
    // Above 0 only while there is a process left to kill or collect.
    pid_t pid = -1;
    int out = -1;  // read end of its stdout

    // Starts pofo-server with `args`, stdout into a pipe, stderr to /dev/null.
    bool Spawn(const std::vector<std::string>& args) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> all{POFO_SERVER_BIN};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // These pointers lead into the strings of `all`, which must not change or grow until the
        // spawn is done.
        for (auto& a : all) argv.push_back(a.data());
        // posix_spawn finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        int rc = posix_spawn(&pid, POFO_SERVER_BIN, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // While the parent held the write end open, Read would never see the end of the output.
        close(pipeFds[1]);
        out = pipeFds[0];
        return rc == 0;
    }

    // Everything it printed until `untilText` shows up, it closes stdout, or `seconds` pass.
    std::string Read(double seconds, const std::string& untilText = "\n") {
        std::string text;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The whole text is searched each time, so a marker split between two reads is still
        // found. The result may run on past the marker.
        while (text.find(untilText) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd p{out, POLLIN, 0};
            // Waiting at most 50 ms at a time brings the loop back to the deadline even when
            // nothing is printed.
            if (poll(&p, 1, 50) <= 0) continue;
            char buffer[512];
            ssize_t n = read(out, buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, size_t(n));
        }
        return text;
    }

    // Exit code, or -1 when it did not end within `seconds` (it is then killed).
    int Wait(double seconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                // The process number may be given to another process now, so the destructor must
                // not signal it.
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The number is kept here, so the destructor does the killing.
        return -1;
    }

    ~Child() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            // Collects the killed process so that no zombie stays behind.
            waitpid(pid, nullptr, 0);
        }
        if (out >= 0) close(out);
    }
};

TEST(ServerBinary, PrintsListeningLineServesAndStopsOnSigterm) {
    TempDir data;
    Child child;
    // Port 0 lets the system pick a free one, so runs side by side do not collide.
    ASSERT_TRUE(child.Spawn({"--port", "0", "--data", data.path.string(), "--quiet"}));
    std::string line = child.Read(10);
    const std::string prefix = "listening on 127.0.0.1:";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    ASSERT_EQ(line.back(), '\n') << line;
    // Cuts off the 23 characters of the prefix and the line break: a line of 29 characters leaves
    // a port of 5 digits.
    std::string digits = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    ASSERT_FALSE(digits.empty());
    ASSERT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << line;
    int port = std::stoi(digits);
    EXPECT_GT(port, 0);
    // 8787 is the default, so getting it would suggest that the flag was ignored.
    EXPECT_NE(port, 8787);

    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(5);
    auto probe = client.Head("/probe");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->status, 200);
    auto welcome = client.Post("/Interact/Welcome", R"({"playerID":"0123456789abcdef0123456789abcdef"})",
                               "application/json");
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->status, 200);
    client.stop();

    kill(child.pid, SIGTERM);
    // Exit code 0 shows that the server handled the signal; dying from it would give -1.
    EXPECT_EQ(child.Wait(10), 0);
    EXPECT_TRUE(fs::exists(data.path / "events.sqlite"));
    EXPECT_TRUE(fs::exists(data.path / "www/Pofo/AdData.csv"));
}

TEST(ServerBinary, HelpAndBadFlags) {
    Child help;
    ASSERT_TRUE(help.Spawn({"--help"}));
    std::string text = help.Read(10, "SIGTERM");
    EXPECT_EQ(help.Wait(10), 0);
    for (const char* flag : {"--port N", "--data DIR", "listening on"}) EXPECT_NE(text.find(flag), std::string::npos) << flag;

    Child bad;
    ASSERT_TRUE(bad.Spawn({"--port", "99999"}));
    // 99999 is above the highest port, 65535, and bad flags end with code 2.
    EXPECT_EQ(bad.Wait(10), 2);
}

TEST(ServerOptions, ParsesFlagsAndRefusesBadValues) {
    auto ok = pofo_server::ParseOptions({"--port", "0", "--data", "/tmp/x", "--country", "AR", "--host", "::1"});
    EXPECT_TRUE(ok.error.empty()) << ok.error;
    EXPECT_EQ(ok.options.port, 0);
    EXPECT_EQ(ok.options.dataDir, "/tmp/x");
    EXPECT_EQ(ok.options.country, "AR");
    EXPECT_EQ(ok.options.host, "::1");
    auto defaults = pofo_server::ParseOptions({});
    EXPECT_EQ(defaults.options.port, 8787);
    EXPECT_EQ(defaults.options.host, "127.0.0.1");

    // Values just outside the limits, such as -1 and 65536, stand beside malformed ones, an
    // unknown flag and a bare value without a flag.
    const std::vector<std::vector<std::string>> bad = {
        {"--port"}, {"--port", "-1"}, {"--port", "65536"}, {"--port", "80x"}, {"--port", ""},
        {"--country", "ar"}, {"--country", "ARG"}, {"--data", ""}, {"--verbose"}, {"8787"},
    };
    for (const auto& args : bad) {
        auto parsed = pofo_server::ParseOptions(args);
        EXPECT_FALSE(parsed.error.empty()) << args[0] << (args.size() > 1 ? " " + args[1] : "");
    }
}

}  // namespace

/*
 * Runs a pofo-server child process for a test and builds the game arguments that point at it.
 * Start writes the served files, spawns the server with its stdout on a pipe, and learns the port
 * and scheme from the first line it prints. SetArgs turns those two into URLs, so it is only
 * useful after Start has returned true. Stop asks for a clean exit, and the destructor kills
 * whatever is still running.
 */
#include "LocalServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

bool LocalServer::Start(const std::string& dataDir, const std::map<std::string, std::string>& files,
                        const std::vector<std::string>& extraArgs) {
    for (const auto& [path, content] : files) {
        fs::path file = fs::path(dataDir) / "www" / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args{POFO_SERVER_BIN, "--port", "0", "--data", dataDir, "--quiet"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // posix_spawn needs a null-terminated array. The pointers lead into args, which must not
    // change before the spawn.
    argv.push_back(nullptr);
    int rc = posix_spawn(&pid, POFO_SERVER_BIN, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, read can report end of file when the server exits early,
    // instead of waiting out the deadline.
    close(fds[1]);
    out = fds[0];
    if (rc != 0) {
        pid = -1;
        return false;
    }
    // The ready line, within 10 s.
    std::string text;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{out, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        char buffer[256];
        ssize_t n = read(out, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, size_t(n));
    }
    const std::string prefix = "listening on 127.0.0.1:";
    if (text.rfind(prefix, 0) != 0) return false;
    port = std::atoi(text.c_str() + prefix.size());
    if (text.find("(https)") != std::string::npos) scheme = "https";
    return port > 0;
}

int LocalServer::Stop() {
    if (pid <= 0) return -1;
    kill(pid, SIGTERM);
    for (int i = 0; i < 1000; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // The child is reaped, so its pid may be reused and must not be signalled again.
            pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // pid stays set, so the destructor sends SIGKILL.
    return -1;
}

LocalServer::~LocalServer() {
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    if (out >= 0) close(out);
}

std::string LocalServer::SetArgs() const {
    std::string base = scheme + "://127.0.0.1:" + std::to_string(port);
    std::string geo;
    for (int i = 1; i <= 4; ++i) geo += (i > 1 ? "," : "") + base + "/geo/" + std::to_string(i);
    return "--set backendUrl=" + base + " --set gameDataUrl=" + base + " --set codesUrl=" + base +
           "/codes/PofoCodes.csv --set probeUrl=" + base + "/probe --set countryServiceUrls=" + geo;
}

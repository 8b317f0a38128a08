/*
 * Gives a test a throwaway data folder, a server started over it on request and a client aimed at
 * the port that server got. Files and the `tune` hook are prepared first, then StartServer is
 * called; calling it again restarts over the same files. RawGet goes around the client library
 * with a plain socket and leaves the full reply for the test to search.
 */
#pragma once
// A pofo-server run in-process on 127.0.0.1, port 0, over a fresh data folder.
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "server/BackendServer.h"

namespace servertest {

namespace fs = std::filesystem;

struct TempDir {
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "pofo-server-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place. On failure the path stays empty,
        // which SetUp checks and the destructor skips.
        path = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~TempDir() {
        // With an error_code, remove_all reports a failure there and does not throw out of the
        // destructor.
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    fs::path path;
};

// A file that cannot be opened gives an empty string, so callers comparing contents should first
// check that the expected text is not empty.
inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class ServerTestBase : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(data.path.empty()); }

    // Starts (or restarts) the server on `data`.
    void StartServer(const std::string& country = "ES") {
        // The old server goes before the new one opens the same data folder.
        server.reset();
        pofo_server::ServerOptions options;
        options.port = 0;
        options.dataDir = data.path;
        options.country = country;
        options.quiet = true;
        // Runs after the defaults are set, so a test can override any of them.
        if (tune) tune(options);
        server = std::make_unique<pofo_server::BackendServer>(options);
        std::string error;
        ASSERT_TRUE(server->Open(&error)) << error;
        server->Start();
        // With port 0 the system picks a free port, so the client can be built only once the
        // server can report it.
        client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
        client->set_connection_timeout(5);
        client->set_read_timeout(5);
    }
    void StopServer() {
        client.reset();
        server.reset();
    }

    // Sends `path` byte for byte (no client-side normalising) and returns the status, or -1.
    int RawGet(const std::string& path) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(uint16_t(server->Port()));
        // After five seconds of silence recv fails and ends the read loop, so a connection left
        // open cannot hang the test.
        timeval limit{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(fd);
            return -1;
        }
        std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        std::string reply;
        char buffer[4096];
        ssize_t n;
        while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, size_t(n));
        ::close(fd);
        // Stored before the status check, so even a reply without a status line can be searched.
        lastRawReply = reply;
        if (reply.rfind("HTTP/1.1 ", 0) != 0) return -1;
        return std::atoi(reply.c_str() + 9);
    }

    // Members are destroyed in reverse order, so the client and server are gone before the folder
    // is removed.
    TempDir data;
    std::function<void(pofo_server::ServerOptions&)> tune;  // set before StartServer
    std::unique_ptr<pofo_server::BackendServer> server;
    std::unique_ptr<httplib::Client> client;
    std::string lastRawReply;
};

}  // namespace servertest

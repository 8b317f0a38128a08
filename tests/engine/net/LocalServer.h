#pragma once
// An httplib server on 127.0.0.1 with a free port, serving on its own thread for one test.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/HttpTransport.h"

namespace nettest {

template <typename Server = httplib::Server>
class LocalServer {
public:
    template <typename... Args>
    explicit LocalServer(Args&&... args) : server(std::forward<Args>(args)...) {}
    ~LocalServer() { Stop(); }

    // Call after adding routes.
    void Start() {
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        if (!thread.joinable()) return;
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }

    Server server;
    int port = -1;
    std::thread thread;
};

// Pumps like the frame loop until `call` is done or `seconds` of real time pass.
inline bool PumpUntilDone(engine::HttpTransport& transport, const engine::HttpCallPtr& call, double seconds = 10) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!call->IsDone() && std::chrono::steady_clock::now() < deadline) {
        transport.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return call->IsDone();
}

// A loopback port with nothing listening on it (bound, then released).
inline int UnusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

}  // namespace nettest

#pragma once
// pofo-server as a library, so tests run it in-process: open (database, files, bind), then
// serve on the calling thread (Run) or a background one (Start), until Stop.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "server/ServerOptions.h"

namespace pofo_server {

class BackendServer {
public:
    explicit BackendServer(ServerOptions options);
    ~BackendServer();  // stops and joins
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Creates the data folder, opens the event store (DIR/events.sqlite or PostgreSQL), seeds
    // an empty DIR/www/ and binds the port. Connections queue from here on. False with
    // `error` on failure.
    bool Open(std::string* error);
    // The bound port (the chosen one for --port 0); valid after Open.
    int Port() const { return port_; }
    const ServerOptions& Options() const { return options_; }
    bool Tls() const;
    // Non-empty when plain http is bound to an address other machines can reach.
    std::string PublicWarning() const;

    // Serves until Stop; returns at once when Stop came first.
    void Run();
    // Serves on a thread of its own; returns once requests are answered.
    void Start();
    // From any thread; also before or while Run is starting up.
    void Stop();

private:
    struct Impl;
    ServerOptions options_;
    std::unique_ptr<Impl> impl_;
    std::thread thread_;
    int port_ = -1;
    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> inRun_{false};
};

}  // namespace pofo_server

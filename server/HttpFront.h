#pragma once
// The back end's own connection handling: listens, reads each request strictly and within a
// deadline, and hands complete requests to one handler. Each connection has a thread of its
// own, so a slow or idle client only ever holds itself up; how many connections one client
// address may hold, and how many there are in all, is capped. Speaks TLS when given a
// certificate and key.
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "server/HttpParser.h"

typedef struct ssl_ctx_st SSL_CTX;

namespace pofo_server {

struct FrontOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port
    HttpLimits limits;
    double idleSeconds = 5;      // for the first byte of a request, new or kept-alive connection
    double requestSeconds = 10;  // from a request's first byte to its last (TLS handshake included)
    int maxPerClient = 64;       // connections held at once by one client address
    int maxConnections = 1024;   // in all
    std::string tlsCert, tlsKey; // PEM files; both empty: plain HTTP
    // Told about each request turned away before routing (framing, limits, deadlines).
    std::function<void(std::string_view)> onRefused;
};

class HttpFront {
public:
    using Handler = std::function<void(httplib::Request&, httplib::Response&)>;

    explicit HttpFront(FrontOptions options);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // Loads the certificate, binds and listens: connections queue from here on.
    bool Open(std::string* error);
    int Port() const { return port_; }
    bool tls() const { return tls_ != nullptr; }

    // Accepts until Stop, then closes every connection and returns.
    void Run(Handler handler);
    void Stop();
    bool running() const { return running_; }
    int openConnections() const;

private:
    class Stream;
    void Serve(int fd, std::string address, int port);
    void Refuse(const std::string& address, int status, const std::string& why);
    void Release(int fd, const std::string& address);

    FrontOptions options_;
    Handler handler_;
    SSL_CTX* tls_ = nullptr;
    int listenFd_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = -1;
    std::atomic<bool> stopping_{false}, running_{false};
    mutable std::mutex mutex_;
    std::condition_variable closed_;
    std::map<std::string, int> perClient_;
    std::set<int> open_;
};

}  // namespace pofo_server

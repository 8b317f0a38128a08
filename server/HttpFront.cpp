/*
 * Accepts HTTP/1.1 connections, plain or over TLS, and passes their requests to one handler. Open
 * prepares TLS, the wake pipe and the listening socket; Run then accepts, applies the connection
 * limits and gives each admitted socket a detached thread in Serve. Serve turns bytes into
 * requests through RequestParser, calls the handler and writes answers through Stream while the
 * connection is kept alive. The open set and the per-client counts are shared under the mutex, and
 * Release gives a slot back. Stop wakes Run, which shuts the sockets down and waits up to ten
 * seconds for the threads.
 */
#include "server/HttpFront.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>

namespace pofo_server {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point after(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Waits for `events` on `fd` until `deadline`; false on timeout.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        // Waits in slices of at most a second and works out the rest again: 2500 ms left gives
        // waits of 1000, 1000 and then about 500.
        int rc = ::poll(&p, 1, int(std::min<long long>(left, 1000)));
        if (rc > 0) return true;
        if (rc < 0 && errno != EINTR) return true;  // let the read or write report it
    }
}

// Quotes and backslashes are escaped and control characters dropped, so none of them can break the
// JSON string: say "x" becomes say \"x\".
std::string jsonError(const std::string& message) {
    std::string out = "{\"error\":\"";
    for (char c : message) {
        if (c == '"' || c == '\\') out += '\\';
        if ((unsigned char)c >= 0x20) out += c;
    }
    return out + "\"}";
}

bool hasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

std::string serialize(const httplib::Response& res, bool head, bool keepAlive) {
    std::string out = "HTTP/1.1 " + std::to_string(res.status) + " " + StatusReason(res.status) + "\r\n";
    for (const auto& [name, value] : res.headers) {
        // A line break inside a name or value would end the header early and turn the rest into
        // lines of its own, so such a header is left out whole.
        if (hasLineBreak(name) || hasLineBreak(value)) continue;
        // Both are written below from the real body size and the caller's decision; a second copy
        // could contradict them.
        if (strcasecmp(name.c_str(), "Content-Length") == 0 || strcasecmp(name.c_str(), "Connection") == 0) continue;
        out += name + ": " + value + "\r\n";
    }
    out += "Content-Length: " + std::to_string(res.body.size()) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    if (!head) out += res.body;
    return out;
}

// A handler that answered through a content provider: its whole output becomes the body
// (answers here are small; past the cap it is an error rather than unbounded memory).
bool drainProvider(httplib::Response& res) {
    constexpr size_t kMaxProvided = 64 * 1024 * 1024;
    if (!res.content_provider_) return true;
    bool done = false, overflow = false;
    httplib::DataSink sink;
    sink.write = [&](const char* data, size_t n) {
        if (res.body.size() + n > kMaxProvided) return !(overflow = true);
        res.body.append(data, n);
        return true;
    };
    sink.done = [&] { done = true; };
    sink.is_writable = [&] { return !overflow; };
    const size_t length = res.content_length_;
    // With a known length the provider is asked for the rest from the current offset: length 100
    // with 40 held asks for offset 40, size 60. With length 0 it runs until it calls done. The
    // call limit ends a provider that neither writes nor finishes.
    for (int calls = 0; !done && !overflow && calls < 1000000; ++calls) {
        if (length > 0 && res.body.size() >= length) break;
        size_t before = res.body.size();
        if (!res.content_provider_(before, length > 0 ? length - before : 0, sink)) break;
        if (length > 0 && res.body.size() == before) break;  // no progress
    }
    // A known length must be met exactly; an unknown one counts as success only when the provider
    // said it was done.
    res.content_provider_success_ = !overflow && (length == 0 ? done : res.body.size() == length);
    res.content_provider_ = nullptr;
    return res.content_provider_success_;
}

void addQueryParams(const std::string& query, httplib::Params& params) {
    size_t start = 0;
    while (start <= query.size() && !query.empty()) {
        size_t amp = query.find('&', start);
        std::string part = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        size_t eq = part.find('=');
        std::string key, value;
        // Plus signs turn into spaces before decoding, so a plus that decoding itself yields is
        // kept. The query a=1&b=x+y&c gives a as 1, b as "x y" and c as empty text.
        for (char& c : part) if (c == '+') c = ' ';
        if (DecodePath(part.substr(0, eq), key) &&
            (eq == std::string::npos || DecodePath(part.substr(eq + 1), value)) && !key.empty())
            params.emplace(key, value);
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
}

}  // namespace

// One connection's bytes, plain or TLS, every wait bounded by a deadline.
class HttpFront::Stream {
public:
    // Takes over the SSL object and frees it, but only borrows the descriptor, which Release
    // closes.
    Stream(int fd, SSL* ssl) : fd_(fd), ssl_(ssl) {}
    ~Stream() {
        if (ssl_) SSL_free(ssl_);
    }

    bool Handshake(Clock::time_point deadline) {
        if (!ssl_) return true;
        for (;;) {
            int rc = SSL_accept(ssl_);
            if (rc == 1) return true;
            if (!Retry(rc, deadline)) return false;
        }
    }

    // Bytes read, 0 at the end of the stream, -1 on an error or when the deadline passed.
    ssize_t Read(char* data, size_t size, Clock::time_point deadline, bool* timedOut) {
        *timedOut = false;
        for (;;) {
            if (ssl_) {
                int rc = SSL_read(ssl_, data, int(size));
                if (rc > 0) return rc;
                int err = SSL_get_error(ssl_, rc);
                if (err == SSL_ERROR_ZERO_RETURN) return 0;
                if (err != SSL_ERROR_WANT_READ && err != SSL_ERROR_WANT_WRITE) return -1;
                // A TLS read can need the socket to become writable, so the direction to wait for
                // comes from OpenSSL and not from the call made.
                if (!waitFor(fd_, err == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, deadline)) return *timedOut = true, -1;
                continue;
            }
            ssize_t n = ::recv(fd_, data, size, 0);
            if (n >= 0) return n;
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
            if (!waitFor(fd_, POLLIN, deadline)) return *timedOut = true, -1;
        }
    }

    bool WriteAll(std::string_view data, Clock::time_point deadline) {
        while (!data.empty()) {
            if (ssl_) {
                int rc = SSL_write(ssl_, data.data(), int(data.size()));
                if (rc > 0) {
                    data.remove_prefix(size_t(rc));
                    continue;
                }
                // After a want-read or want-write OpenSSL expects the same write again, and data
                // is left unchanged for that.
                if (!Retry(rc, deadline)) return false;
                continue;
            }
            ssize_t n = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
            if (n > 0) {
                data.remove_prefix(size_t(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
            if (!waitFor(fd_, POLLOUT, deadline)) return false;
        }
        return true;
    }

    // Ends our side, then reads what the client still sends for a moment, so the answer is not
    // lost to a reset while its body is still arriving.
    void Linger() {
        if (ssl_) SSL_shutdown(ssl_);
        ::shutdown(fd_, SHUT_WR);
        auto deadline = after(1.0);
        char sink[16384];
        size_t total = 0;
        // Ends at the client's close, after one second or once 1 MiB has been read, so a client
        // that keeps sending cannot hold the thread. The bytes are thrown away, so under TLS they
        // are read without decrypting.
        while (total < 1024 * 1024 && waitFor(fd_, POLLIN, deadline)) {
            ssize_t n = ::recv(fd_, sink, sizeof sink, 0);
            if (n <= 0 && !(n < 0 && (errno == EAGAIN || errno == EINTR))) break;
            if (n > 0) total += size_t(n);
        }
    }

private:
    bool Retry(int rc, Clock::time_point deadline) {
        int err = SSL_get_error(ssl_, rc);
        if (err == SSL_ERROR_WANT_READ) return waitFor(fd_, POLLIN, deadline);
        if (err == SSL_ERROR_WANT_WRITE) return waitFor(fd_, POLLOUT, deadline);
        ERR_clear_error();
        return false;
    }

    int fd_;
    SSL* ssl_;
};

HttpFront::HttpFront(FrontOptions options) : options_(std::move(options)) {}

HttpFront::~HttpFront() {
    // Stop only signals and does not wait. Run must have returned before the object is destroyed,
    // as it and the connection threads use these members.
    Stop();
    if (listenFd_ >= 0) ::close(listenFd_);
    for (int fd : wake_)
        if (fd >= 0) ::close(fd);
    if (tls_) SSL_CTX_free(tls_);
}

bool HttpFront::Open(std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    // A peer that resets mid-answer must cost an error code, never the process.
    ::signal(SIGPIPE, SIG_IGN);
    if (!options_.tlsCert.empty() || !options_.tlsKey.empty()) {
        if (options_.tlsCert.empty() || options_.tlsKey.empty()) return fail("TLS needs both a certificate and a key");
        tls_ = SSL_CTX_new(TLS_server_method());
        if (!tls_) return fail("cannot create a TLS context");
        SSL_CTX_set_min_proto_version(tls_, TLS1_2_VERSION);
        if (SSL_CTX_use_certificate_chain_file(tls_, options_.tlsCert.c_str()) != 1)
            return fail("cannot load the TLS certificate " + options_.tlsCert);
        if (SSL_CTX_use_PrivateKey_file(tls_, options_.tlsKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_check_private_key(tls_) != 1)
            return fail("cannot load the TLS key " + options_.tlsKey + " (or it does not match the certificate)");
    }
    // Non-blocking, so Stop cannot hang on a full pipe.
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) return fail("pipe: " + std::string(std::strerror(errno)));

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // AI_NUMERICHOST takes only literal addresses, so no name lookup can delay the bind;
    // "localhost" is an error here.
    hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST;
    addrinfo* found = nullptr;
    std::string port = std::to_string(options_.port);
    if (int rc = ::getaddrinfo(options_.host.c_str(), port.c_str(), &hints, &found); rc != 0)
        return fail("cannot listen on " + options_.host + ": " + gai_strerror(rc));
    std::string why = "no address";
    for (addrinfo* a = found; a && listenFd_ < 0; a = a->ai_next) {
        int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        int yes = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, 512) == 0) {
            listenFd_ = fd;
        } else {
            // Taken before close, which may overwrite errno.
            why = std::strerror(errno);
            ::close(fd);
        }
    }
    ::freeaddrinfo(found);
    if (listenFd_ < 0) return fail("cannot listen on " + options_.host + ":" + port + ": " + why);
    // The port is read back from the socket, since port 0 in the options lets the system choose
    // one.
    sockaddr_storage bound{};
    socklen_t len = sizeof bound;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&bound), &len);
    port_ = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                              : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    return true;
}

int HttpFront::openConnections() const {
    std::lock_guard lock(mutex_);
    return int(open_.size());
}

// The handler is called from many connection threads at once, so it must cope with that. Without a
// listening socket the loop is skipped.
void HttpFront::Run(Handler handler) {
    handler_ = std::move(handler);
    running_ = true;
    while (!stopping_ && listenFd_ >= 0) {
        pollfd p[2] = {{listenFd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        // The pipe only has to end the wait: its byte is not read here, and the loop condition
        // then sees stopping_.
        if (::poll(p, 2, 1000) <= 0 || !(p[0].revents & POLLIN)) continue;
        sockaddr_storage peer{};
        socklen_t len = sizeof peer;
        int fd = ::accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            // Out of descriptors: give the ones in use a moment to close.
            if (errno == EMFILE || errno == ENFILE) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        char host[NI_MAXHOST] = "?", serv[NI_MAXSERV] = "0";
        ::getnameinfo(reinterpret_cast<sockaddr*>(&peer), len, host, sizeof host, serv, sizeof serv,
                      NI_NUMERICHOST | NI_NUMERICSERV);
        std::string address = host;
        bool admitted = false;
        {
            std::lock_guard lock(mutex_);
            // The lookup adds a zero entry for a new address, which the branch below removes again
            // on refusal, so refused newcomers leave nothing in the map. With maxPerClient 2, a
            // third connection from one address is refused while others still get in if there is
            // room.
            if (int(open_.size()) < options_.maxConnections && perClient_[address] < options_.maxPerClient) {
                ++perClient_[address];
                open_.insert(fd);
                admitted = true;
            } else if (perClient_[address] == 0) {
                perClient_.erase(address);
            }
        }
        if (!admitted) {
            // Under TLS no handshake has taken place yet, so a plain-text answer would mean
            // nothing to the client.
            if (!tls_) {
                static constexpr std::string_view busy =
                    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                (void)!::send(fd, busy.data(), busy.size(), MSG_NOSIGNAL);
            }
            ::close(fd);
            Refuse(address, 503, "too many connections");
            continue;
        }
        try {
            // Everything but this is captured by value, because the thread outlives this turn of
            // the loop. Serve holds the slot from here and gives it back through Release.
            std::thread([this, fd, address, port = std::atoi(serv)] { Serve(fd, address, port); }).detach();
        } catch (const std::system_error&) {
            Release(fd, address);  // no thread to be had: this one waits for a later try
            Refuse(address, 503, "no thread for the connection");
        }
    }
    // Wake every connection still waiting and let it finish.
    std::unique_lock lock(mutex_);
    // shutdown ends the waits while the descriptors stay valid; each thread still closes its own.
    // Waiting on closed_ lets go of the mutex, which Release needs.
    for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
    closed_.wait_for(lock, std::chrono::seconds(10), [this] { return open_.empty(); });
    running_ = false;
}

void HttpFront::Stop() {
    stopping_ = true;
    if (wake_[1] >= 0) (void)!::write(wake_[1], "x", 1);
}

void HttpFront::Refuse(const std::string& address, int status, const std::string& why) {
    // Called from the accepting thread and from connection threads, without the mutex held, so the
    // callback must be thread-safe.
    if (options_.onRefused) options_.onRefused(std::to_string(status) + " to " + address + ": " + why);
}

void HttpFront::Release(int fd, const std::string& address) {
    // Closed under the lock, so the number cannot be handed out again before it leaves the set.
    std::lock_guard lock(mutex_);
    ::close(fd);
    open_.erase(fd);
    // Dropping the entry at zero keeps the map no larger than the set of connected addresses.
    if (--perClient_[address] <= 0) perClient_.erase(address);
    closed_.notify_all();
}

void HttpFront::Serve(int fd, std::string address, int port) {
    int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    SSL* ssl = nullptr;
    if (tls_) {
        ssl = SSL_new(tls_);
        if (ssl) SSL_set_fd(ssl, fd);
    }
    {
        Stream stream(fd, ssl);
        // A missing SSL object on a TLS front ends the connection rather than letting it go on in
        // plain text.
        if ((tls_ && !ssl) || !stream.Handshake(after(options_.requestSeconds))) {
            Release(fd, address);
            return;
        }
        // Lives longer than one parser, so bytes of a next request that arrived early are fed to
        // its parser before any read.
        std::string buffer;
        char chunk[16384];
        bool open = true;
        while (open && !stopping_) {
            RequestParser parser(options_.limits);
            // Before the first byte the idle limit applies, afterwards the request limit, which is
            // set once. With idleSeconds 60 and requestSeconds 30, a quiet client has 60 s to
            // begin and then 30 s to send the whole request, however many pieces it comes in.
            auto deadline = after(options_.idleSeconds);
            bool timed = false;
            auto state = parser.Feed(buffer);
            if (parser.started()) deadline = after(options_.requestSeconds), timed = true;
            auto answer = [&](int status, const std::string& message) {
                httplib::Response res;
                res.status = status;
                res.set_content(jsonError(message), "application/json");
                stream.WriteAll(serialize(res, false, false), after(options_.requestSeconds));
                stream.Linger();
                Refuse(address, status, message);
                open = false;
            };
            while (open && state != RequestParser::State::Done) {
                if (state == RequestParser::State::Error) {
                    answer(parser.errorStatus(), parser.errorMessage());
                    break;
                }
                // The client may be holding its body back until it gets this interim answer, so it
                // goes out before the next read. Feed is then called again for whatever the buffer
                // already holds.
                if (state == RequestParser::State::HeadReady) {
                    if (parser.request().expectContinue && !stream.WriteAll("HTTP/1.1 100 Continue\r\n\r\n", deadline))
                        open = false;
                    state = parser.Feed(buffer);
                    continue;
                }
                bool timedOut = false;
                ssize_t n = stream.Read(chunk, sizeof chunk, deadline, &timedOut);
                if (n <= 0) {
                    // An idle connection that runs out of time is closed silently; 408 is only for
                    // a request already begun.
                    if (timedOut && parser.started()) answer(408, "request not complete in time");
                    open = false;
                    break;
                }
                buffer.append(chunk, size_t(n));
                if (!timed) deadline = after(options_.requestSeconds), timed = true;
                state = parser.Feed(buffer);
            }
            if (!open) break;

            ParsedRequest& in = parser.request();
            httplib::Request req;
            req.method = in.method;
            req.path = in.path;
            req.target = in.target;
            req.version = in.version;
            req.body = std::move(in.body);
            req.remote_addr = address;
            req.remote_port = port;
            for (auto& [name, value] : in.headers) req.headers.emplace(name, value);
            addQueryParams(in.query, req.params);
            httplib::Response res;
            // Runs on this connection's own thread, so a slow handler does not hold up accepting.
            // An exception that escaped it would leave the thread function and end the process.
            handler_(req, res);
            if (res.status == -1) res.status = 200;  // as cpp-httplib's own server does
            if (!drainProvider(res)) {
                res = httplib::Response();
                res.status = 500;
                res.set_content(jsonError("answer could not be produced"), "application/json");
            }
            // Settled before serializing, so the Connection header matches what the loop does
            // next.
            open = in.keepAlive && !stopping_;
            if (!stream.WriteAll(serialize(res, req.method == "HEAD", open), after(options_.requestSeconds))) open = false;
        }
        if (ssl) SSL_shutdown(ssl);
    }
    // Comes last: once the open set is empty Run may return, and this object may then be
    // destroyed.
    Release(fd, address);
}

}  // namespace pofo_server

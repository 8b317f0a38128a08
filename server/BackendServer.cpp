/*
 * Runs the game's HTTP back end: it takes in events, answers the probe and country lookups, hosts
 * the chat and serves static files. The front accepts connections and hands requests to the
 * router, whose handlers live in Impl. Open must succeed before Run or Start, since it prepares
 * the data folder, the event store and the routes and then opens the port. Run serves on the
 * calling thread, Start does the same on its own thread, and Stop ends either.
 */
#include "server/BackendServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/net/UrlPolicy.h"
#include "server/CountryReplies.h"
#include "server/EventCheck.h"
#include "server/EventStore.h"
#include "server/HttpFront.h"
#include "server/HttpRouter.h"
#include "server/StaticFiles.h"
#include "server/chat/ChatService.h"

namespace pofo_server {
namespace fs = std::filesystem;
using engine::Log;

namespace {

// Caps every request body; the event check's own, smaller limit applies on top.
constexpr size_t kMaxPayload = 64 * 1024;

FrontOptions frontOptions(const ServerOptions& options, const HttpRouter& router) {
    FrontOptions front;
    // Holds a reference, not a copy, so the router must outlive the front; limits are looked up at
    // call time and so cover routes added later.
    front.limits.bodyLimit = [&router](std::string_view method, std::string_view path) {
        return router.BodyLimit(method, path);
    };
    front.host = options.host;
    front.port = options.port;
    front.requestSeconds = options.requestSeconds;
    front.idleSeconds = options.idleSeconds;
    front.maxPerClient = options.maxPerClient;
    front.tlsCert = options.tlsCert;
    front.tlsKey = options.tlsKey;
    if (!options.quiet) front.onRefused = [](std::string_view line) { Log::Warning("refused " + std::string(line)); };
    return front;
}

void answerError(httplib::Response& res, int status, const std::string& message) {
    res.status = status;
    res.set_content(nlohmann::json{{"error", message}}.dump(), "application/json");
}

// Request paths end up in log lines: keep them on one line.
std::string printable(std::string_view s) {
    // Without the unsigned cast, UTF-8 bytes would be negative where char is signed, fall below
    // 0x20 and turn into '?'.
    std::string out;
    for (char c : s) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return out;
}

bool readWhole(const fs::path& file, std::string* out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    *out = std::move(text).str();
    // Tests the input stream only: copying an empty file sets the fail flag on the output stream,
    // so an empty file still counts as read.
    return !in.bad();
}

}  // namespace

struct BackendServer::Impl {
    explicit Impl(const ServerOptions& options) : front(frontOptions(options, http)) {}
    HttpRouter http;  // before front, which asks it for body limits
    HttpFront front;
    std::unique_ptr<EventStore> events;
    std::unique_ptr<ChatService> chat;
    fs::path www;  // canonical

    void Routes(const ServerOptions& options);
    void Interact(const httplib::Request& req, httplib::Response& res);
    void ServeFile(const httplib::Request& req, httplib::Response& res);
};

void BackendServer::Impl::Routes(const ServerOptions& options) {
    http.set_payload_max_length(kMaxPayload);
    if (!options.quiet) {
        http.set_logger([](const httplib::Request& req, const httplib::Response& res) {
            Log::Info(req.method + " " + printable(req.path) + " " + std::to_string(res.status));
        });
    }
    // The exception's text goes to the log while the client gets a fixed message. Something thrown
    // that is not a std::exception is logged as "unknown".
    http.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
        std::string what = "unknown";
        try {
            if (ep) std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        Log::Error("request " + printable(req.path) + " failed: " + what);
        answerError(res, 500, "internal error");
    });

    http.Post(R"(/Interact/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) { Interact(req, res); });
    // Has to be registered before the catch-all GET below, which would otherwise look for a file
    // and answer 404 instead of 405.
    http.Get(R"(/Interact(/.*)?)", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Allow", "POST");
        answerError(res, 405, "events are sent with POST");
    });

    // The probe: anything that answers 200 counts as connected. HEAD is routed here too.
    http.Get("/probe", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });

    // Copied so that the handlers hold their own string and do not depend on the options reference
    // after Routes returns.
    const std::string country = options.country;
    for (int service = 1; service <= 4; ++service) {
        auto handler = [service, country](const httplib::Request& req, httplib::Response& res) {
            res.set_content(CountryReply(service, country, req.remote_addr), "application/json");
        };
        std::string path = CountryServicePath(service);
        http.Get(path, handler);
        // A base address given with a trailing slash makes the game ask "/geo/1//": same answer.
        if (path.back() == '/') {
            // For a path "/geo/1/" the three registrations cover "/geo/1/", "/geo/1" and
            // "/geo/1//".
            http.Get(path.substr(0, path.size() - 1), handler);
            http.Get(path + "/", handler);
        }
    }

    chat = std::make_unique<ChatService>(options.chat);
    chat->Install(http);

    // Matches any path, so it stays last: httplib tries handlers in the order they were added.
    http.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { ServeFile(req, res); });
}

void BackendServer::Impl::Interact(const httplib::Request& req, httplib::Response& res) {
    const std::string event = req.matches[1];
    EventVerdict verdict = CheckEvent(event, req.get_header_value("Content-Type"), req.body);
    // Anything but a 200 verdict ends here, before the store is touched, and the verdict's own
    // status and message go back to the sender.
    if (verdict.status != 200) {
        Log::Warning("event " + printable(event) + " refused: " + verdict.message);
        answerError(res, verdict.status, verdict.message);
        return;
    }
    std::string error;
    int64_t id = events->Add(UtcTimestamp(), event, verdict.playerId, req.body, &error);
    // A negative id means the event was not stored. The cause is only logged, and the sender gets
    // a 503, so a "stored" reply is sent only once Add has returned an id.
    if (id < 0) {
        Log::Error("event " + event + " not stored: " + error);
        answerError(res, 503, "event not stored");
        return;
    }
    res.set_content(nlohmann::json{{"stored", id}}.dump(), "application/json");
}

void BackendServer::Impl::ServeFile(const httplib::Request& req, httplib::Response& res) {
    std::optional<fs::path> file = ResolveInside(www, req.path);
    std::string body;
    // A path that does not resolve and a file that cannot be read get the same 404. The order
    // matters, as file may be dereferenced only when it holds a value.
    if (!file || !readWhole(*file, &body)) {
        answerError(res, 404, "not found");
        return;
    }
    // NOTE: whole-file reads; the served files are small text files.
    res.set_content(std::move(body), ContentTypeFor(*file));
}

// Impl is built from options_, not from the moved-from parameter, so the class must declare
// options_ before impl_.
BackendServer::BackendServer(ServerOptions options)
    : options_(std::move(options)), impl_(std::make_unique<Impl>(options_)) {}

BackendServer::~BackendServer() {
    Stop();
    // The thread runs handlers that use impl_, so it has to finish before the members are
    // destroyed.
    if (thread_.joinable()) thread_.join();
}

// Each step needs the one before it: the store and www live in the data folder, and the handlers
// use both. A failure returns false with the reason in error, if given. Call it once, because
// Routes would add its handlers again.
bool BackendServer::Open(std::string* error) {
    std::error_code ec;
    fs::create_directories(options_.dataDir, ec);
    if (ec) {
        if (error) *error = "cannot create " + options_.dataDir.string() + ": " + ec.message();
        return false;
    }
    impl_->events = EventStore::Open(options_, error);
    if (!impl_->events) return false;

    fs::path www = options_.dataDir / "www";
    if (!SeedIfEmpty(www, options_.defaultsDir, error)) return false;
    // canonical fails for a path that does not exist, so this follows SeedIfEmpty.
    impl_->www = fs::canonical(www, ec);
    if (ec) {
        if (error) *error = "cannot resolve " + www.string() + ": " + ec.message();
        return false;
    }

    // Routes are in place before the port opens, so the first request already finds its handler.
    impl_->Routes(options_);
    if (!impl_->front.Open(error)) return false;
    // Set only after the front has opened; Run takes a positive port_ as the sign that there is
    // something to serve.
    port_ = impl_->front.Port();
    return true;
}

bool BackendServer::Tls() const { return impl_->front.tls(); }

std::string BackendServer::PublicWarning() const {
    // An empty string means there is nothing to warn about: the host is loopback or the front uses
    // TLS.
    if (engine::IsLoopbackHost(options_.host) || impl_->front.tls()) return {};
    return "WARNING: serving plain http on " + options_.host + ":" + std::to_string(port_) +
           ", reachable beyond this machine. The game only talks https to a back end that is not on "
           "its own machine: give --tls-cert and --tls-key, or bind to 127.0.0.1 behind a TLS reverse proxy.";
}

void BackendServer::Run() {
    inRun_ = true;
    // A Stop that came before this point makes Run return without serving. Nothing here clears
    // stopRequested_, so a stopped server does not run again.
    if (!stopRequested_ && port_ > 0)
        impl_->front.Run([this](httplib::Request& req, httplib::Response& res) { impl_->http.Dispatch(req, res); });
    inRun_ = false;
}

void BackendServer::Start() {
    thread_ = std::thread([this] { Run(); });
    using namespace std::chrono;
    // Start returns once the front is running, a stop is requested or five seconds have passed,
    // without telling the caller which.
    auto deadline = steady_clock::now() + seconds(5);
    while (!impl_->front.running() && !stopRequested_ && steady_clock::now() < deadline)
        std::this_thread::sleep_for(milliseconds(2));
}

void BackendServer::Stop() {
    // Set before the front is stopped, so a Run that has not reached its check yet sees the
    // request.
    stopRequested_ = true;
    impl_->front.Stop();
}

}  // namespace pofo_server

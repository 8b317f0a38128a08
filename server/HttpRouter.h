#pragma once
// Routes of the back end, in the shape of cpp-httplib's server (Get/Post with a regular
// expression over the decoded path, handlers on httplib::Request/Response), so handlers read
// as usual while the connections themselves are served by HttpFront.
#include <httplib.h>

#include <exception>
#include <functional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pofo_server {

class HttpRouter {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    using Logger = std::function<void(const httplib::Request&, const httplib::Response&)>;
    using ExceptionHandler = std::function<void(const httplib::Request&, httplib::Response&, std::exception_ptr)>;

    // The first route whose pattern matches the whole path answers; HEAD uses the GET routes.
    HttpRouter& Get(const std::string& pattern, Handler handler);
    HttpRouter& Post(const std::string& pattern, Handler handler);
    void set_logger(Logger logger) { logger_ = std::move(logger); }
    void set_exception_handler(ExceptionHandler handler) { onException_ = std::move(handler); }
    // Bodies are capped at `bytes` by default (64 KiB in the back end) ...
    void set_payload_max_length(size_t bytes) { maxBody_ = bytes; }
    // ... and at `bytes` for POSTs whose path matches `pattern` (a voice upload, say).
    void set_body_limit(const std::string& pattern, size_t bytes);
    size_t BodyLimit(std::string_view method, std::string_view path) const;

    // Fills `res`: the route's answer, 404 with no route, 405 for other methods.
    void Dispatch(httplib::Request& req, httplib::Response& res) const;

private:
    struct Route {
        std::regex pattern;
        Handler handler;
    };
    std::vector<Route> get_, post_;
    std::vector<std::pair<std::regex, size_t>> bodyLimits_;
    size_t maxBody_ = 64 * 1024;
    Logger logger_;
    ExceptionHandler onException_;
};

}  // namespace pofo_server

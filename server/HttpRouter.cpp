/*
 * Keeps compiled patterns with their handlers in registration order, and Dispatch runs the first
 * one that matches the whole path. BodyLimit searches its own list the same way, apart from
 * routing. The lists have no lock, so registration must be finished before other threads dispatch.
 */
#include "server/HttpRouter.h"

namespace pofo_server {

HttpRouter& HttpRouter::Get(const std::string& pattern, Handler handler) {
    get_.push_back({std::regex(pattern), std::move(handler)});
    return *this;
}

HttpRouter& HttpRouter::Post(const std::string& pattern, Handler handler) {
    post_.push_back({std::regex(pattern), std::move(handler)});
    return *this;
}

void HttpRouter::set_body_limit(const std::string& pattern, size_t bytes) {
    bodyLimits_.emplace_back(std::regex(pattern), bytes);
}

size_t HttpRouter::BodyLimit(std::string_view method, std::string_view path) const {
    if (method == "POST")
        for (const auto& [pattern, bytes] : bodyLimits_)
            if (std::regex_match(path.begin(), path.end(), pattern)) return bytes;
    return maxBody_;
}

void HttpRouter::Dispatch(httplib::Request& req, httplib::Response& res) const {
    const std::vector<Route>* routes = req.method == "GET" || req.method == "HEAD" ? &get_
                                       : req.method == "POST"                      ? &post_
                                                                                   : nullptr;
    res.status = 404;
    if (!routes) {
        res.status = 405;
        res.set_header("Allow", "GET, HEAD, POST");
    } else {
        for (const Route& route : *routes) {
            // Also fills req.matches, from which the handler can read the pattern's captures.
            if (!std::regex_match(req.path, req.matches, route.pattern)) continue;
            // Set before the call, so a handler sets a status only when it is not 200.
            res.status = 200;
            try {
                route.handler(req, res);
            } catch (...) {
                // Without an exception handler the exception leaves Dispatch, and the logger is
                // not called.
                if (!onException_) throw;
                res.status = 500;
                onException_(req, res, std::current_exception());
            }
            break;
        }
    }
    if (logger_) logger_(req, res);
}

}  // namespace pofo_server

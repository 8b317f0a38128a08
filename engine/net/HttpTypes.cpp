/*
 * Builds request records and looks up header values and method names. Head and Post start from Get
 * and change only what differs, so address and time limit are set in one place.
 */
#include "engine/net/HttpTypes.h"

#include <strings.h>

#include <utility>

namespace engine {

// The result points into `headers` and is valid only while that list is alive and unchanged.
const std::string* FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        // Equal length is required first, so "Content" does not match "Content-Type", while
        // "content-type" does.
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0)
            return &value;
    }
    return nullptr;
}

HttpRequest HttpRequest::Get(std::string url, double timeoutSeconds) {
    HttpRequest r;
    r.url = std::move(url);
    r.timeoutSeconds = timeoutSeconds;
    return r;
}

HttpRequest HttpRequest::Head(std::string url, double timeoutSeconds) {
    HttpRequest r = Get(std::move(url), timeoutSeconds);
    r.method = HttpMethod::Head;
    return r;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, HttpHeaders headers, double timeoutSeconds) {
    HttpRequest r = Get(std::move(url), timeoutSeconds);
    r.method = HttpMethod::Post;
    r.body = std::move(body);
    r.headers = std::move(headers);
    return r;
}

const char* MethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get: return "GET";
        case HttpMethod::Head: return "HEAD";
        case HttpMethod::Post: return "POST";
    }
    // Reached only by a value outside the enum.
    return "GET";
}

}  // namespace engine

#pragma once
// Plain records of one HTTP exchange: what the game asks for and what came back.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Head, Post };

// Ordered name/value pairs; names compare without regard to case on lookup.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Value of the first header called `name` (any case), or nullptr.
const std::string* FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;  // sent only with Post
    // Whole-request limit in seconds (connect, send and receive together). 0 or less: none of
    // its own, so the request may wait as long as the peer keeps the connection open.
    double timeoutSeconds = 0;

    static HttpRequest Get(std::string url, double timeoutSeconds = 0);
    static HttpRequest Head(std::string url, double timeoutSeconds = 0);
    static HttpRequest Post(std::string url, std::string body, HttpHeaders headers = {},
                            double timeoutSeconds = 0);
};

struct HttpResponse {
    // True only when the transfer completed and the status is below 400: an error status is a
    // failure even though a body may have arrived.
    bool ok = false;
    int status = 0;  // 0 when no response arrived
    HttpHeaders headers;  // of the final response (after redirects)
    std::string body;
    std::string error;  // why it failed; empty when ok

    const std::string* Header(std::string_view name) const { return FindHeader(headers, name); }
};

const char* MethodName(HttpMethod method);

}  // namespace engine

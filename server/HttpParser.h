#pragma once
// Strict reading of one HTTP/1.x request from the bytes of a connection. Anything a
// well-behaved client never sends is an error with its status, found as early as possible:
// the head is judged whole (framing, Host, body length, encoding) before a byte of the body
// is taken, and no more than the limits is ever held.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pofo_server {

struct HttpLimits {
    size_t maxHeadBytes = 16 * 1024;  // request line and headers together
    size_t maxHeaders = 100;
    size_t maxBody = 64 * 1024;       // bytes held, after de-chunking
    // When set, the body cap of a request by its method and decoded path (in place of maxBody).
    std::function<size_t(std::string_view method, std::string_view path)> bodyLimit;
};

struct ParsedRequest {
    std::string method, target, path, query, version;
    std::vector<std::pair<std::string, std::string>> headers;  // as sent, in order
    std::string body;
    bool keepAlive = true;
    bool expectContinue = false;

    // First value of `name` (case-insensitive), or empty.
    std::string Header(std::string_view name) const;
};

class RequestParser {
public:
    enum class State { NeedMore, HeadReady, Done, Error };

    explicit RequestParser(HttpLimits limits) : limits_(limits) {}

    // Takes what it can from the front of `buffer` (erasing it) and says where the request
    // stands. HeadReady comes once, after the head is checked and before the body is read
    // (the caller may answer 100 Continue); call again to go on. After Done the buffer holds
    // the bytes of the next request, if any.
    State Feed(std::string& buffer);

    bool started() const { return started_; }
    int errorStatus() const { return errorStatus_; }
    const std::string& errorMessage() const { return errorMessage_; }
    ParsedRequest& request() { return request_; }

private:
    enum class Phase { Head, HeadReported, Length, ChunkSize, ChunkData, ChunkEnd, Trailers, Done };
    State Fail(int status, std::string message);
    bool ParseHead(std::string_view head);
    bool CheckHeaders();
    State FeedChunked(std::string& buffer);
    // Moves up to remaining_ body bytes out of `buffer`; true once none remain.
    bool TakeBody(std::string& buffer);

    HttpLimits limits_;
    ParsedRequest request_;
    Phase phase_ = Phase::Head;
    Phase next_ = Phase::Done;  // the body's first phase, while HeadReady is reported
    bool started_ = false;
    size_t remaining_ = 0;    // of the body (Length) or of the current chunk
    size_t trailerBytes_ = 0;
    int errorStatus_ = 0;
    std::string errorMessage_;
};

// Decodes %XX escapes of a request path ('+' stays itself). False on a broken escape.
bool DecodePath(std::string_view in, std::string& out);

// The reason phrase of a status code.
const char* StatusReason(int status);

}  // namespace pofo_server

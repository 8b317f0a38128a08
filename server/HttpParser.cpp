/*
 * Reads one HTTP/1.x request out of a growing byte buffer as a state machine. The caller adds
 * received bytes and calls Feed repeatedly; phase_ remembers where the last call stopped, and
 * consumed bytes are erased from the buffer. ParseHead splits the complete head, then CheckHeaders
 * picks the body's phase: Length, ChunkSize or Done. That phase waits in next_ while HeadReady is
 * reported, and the following Feed call starts on the body. Failures go through Fail, which keeps
 * the status and message for the caller.
 */
#include "server/HttpParser.h"

#include <algorithm>
#include <cctype>

namespace pofo_server {
namespace {

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// above 0x7f may have.
bool isTchar(unsigned char c) {
    return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(char(c)) != std::string_view::npos;
}

bool isToken(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return isTchar((unsigned char)c); });
}

bool iequals(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower((unsigned char)x) == std::tolower((unsigned char)y); });
}

std::string_view trimOws(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Field values: visible characters, spaces, tabs and obs-text; no other control bytes.
bool isFieldValue(std::string_view s) {
    return std::none_of(s.begin(), s.end(), [](char c) {
        unsigned char u = (unsigned char)c;
        return (u < 0x20 && u != '\t') || u == 0x7f;
    });
}

// Every line break is CRLF: no lone CR or LF anywhere.
bool onlyCrlf(std::string_view s) {
    // A CR at the very end counts as lone, so Feed drops a trailing CR before checking a head that
    // is still arriving.
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && (i + 1 >= s.size() || s[i + 1] != '\n')) return false;
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) return false;
    }
    return true;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Header lines of `block` (CRLF-separated, no final empty line) into `out`.
bool parseFields(std::string_view block, size_t maxCount, std::vector<std::pair<std::string, std::string>>& out,
                 std::string& why) {
    // No line here is empty, so front() is valid: two CRLFs in a row would already have ended the
    // head, and the trailer code passes one non-empty line. The last line has no CRLF and leaves
    // the block empty, which ends the loop.
    while (!block.empty()) {
        size_t end = block.find("\r\n");
        std::string_view line = block.substr(0, end);
        block = end == std::string_view::npos ? std::string_view() : block.substr(end + 2);
        if (line.front() == ' ' || line.front() == '\t') return why = "folded header line", false;
        size_t colon = line.find(':');
        // The name must be a token right up to the colon, so "Host : x" is refused for its space.
        if (colon == std::string_view::npos || !isToken(line.substr(0, colon)))
            return why = "malformed header line", false;
        std::string_view value = trimOws(line.substr(colon + 1));
        if (!isFieldValue(value)) return why = "control character in a header", false;
        // Tested before adding: with a limit of 100, the 100th header is kept and the 101st fails.
        if (out.size() >= maxCount) return why = "too many headers", false;
        out.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    return true;
}

}  // namespace

std::string ParsedRequest::Header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (iequals(k, name)) return v;
    // A missing header and one with an empty value look the same to the caller, so CheckHeaders
    // counts Host itself.
    return {};
}

bool DecodePath(std::string_view in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        // A digit past the end of the input counts as -1, so a truncated escape fails like a bad
        // one. For "%2F", hi is 2 and lo is 15, giving 47, the slash. Decoding is done once:
        // "%2541" becomes "%41".
        int hi = i + 1 < in.size() ? hexValue(in[i + 1]) : -1, lo = i + 2 < in.size() ? hexValue(in[i + 2]) : -1;
        if (hi < 0 || lo < 0) return false;
        out += char(hi * 16 + lo);
        i += 2;
    }
    return true;
}

// Returns State::Error so that Feed can return the call directly; the bool methods discard it with
// the comma operator and return false.
RequestParser::State RequestParser::Fail(int status, std::string message) {
    errorStatus_ = status;
    errorMessage_ = std::move(message);
    return State::Error;
}

bool RequestParser::ParseHead(std::string_view head) {
    if (!onlyCrlf(head)) return Fail(400, "line break other than CRLF"), false;
    size_t lineEnd = head.find("\r\n");
    std::string_view line = head.substr(0, lineEnd);
    std::string_view fields = lineEnd == std::string_view::npos ? std::string_view() : head.substr(lineEnd + 2);

    // s2 repeats npos when there is no first space, since npos + 1 would wrap to 0 and search from
    // the start. "GET /a?b=1 HTTP/1.1" gives s1 = 3 and s2 = 10; a third space is an error.
    size_t s1 = line.find(' '), s2 = s1 == std::string_view::npos ? s1 : line.find(' ', s1 + 1);
    if (s2 == std::string_view::npos || line.find(' ', s2 + 1) != std::string_view::npos)
        return Fail(400, "malformed request line"), false;
    std::string_view method = line.substr(0, s1), target = line.substr(s1 + 1, s2 - s1 - 1), version = line.substr(s2 + 1);
    if (!isToken(method)) return Fail(400, "malformed method"), false;
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return Fail(400, "unsupported HTTP version"), false;
    if (target.empty() || target.front() != '/' ||
        std::any_of(target.begin(), target.end(), [](char c) { return (unsigned char)c <= 0x20 || c == 0x7f; }))
        return Fail(400, "malformed request target"), false;

    request_.method = std::string(method);
    request_.target = std::string(target);
    request_.version = std::string(version);
    // Split at the first '?' before decoding, so an escaped "%3F" stays part of the path. The
    // query is stored undecoded. Without a '?', q is npos and substr takes the whole target as
    // path.
    size_t q = target.find('?');
    if (q != std::string_view::npos) request_.query = std::string(target.substr(q + 1));
    if (!DecodePath(target.substr(0, q), request_.path)) return Fail(400, "broken percent escape"), false;

    std::string why;
    if (!parseFields(fields, limits_.maxHeaders, request_.headers, why)) return Fail(400, why), false;
    // Must come after the path is decoded and before CheckHeaders, which compares Content-Length
    // with this cap. The chunked reader uses the same value later.
    if (limits_.bodyLimit) limits_.maxBody = limits_.bodyLimit(request_.method, request_.path);
    return CheckHeaders();
}

bool RequestParser::CheckHeaders() {
    size_t hosts = 0, lengths = 0, codings = 0;
    std::string length, coding, connection;
    for (const auto& [name, value] : request_.headers) {
        if (iequals(name, "Host")) ++hosts;
        else if (iequals(name, "Content-Length")) ++lengths, length = value;
        else if (iequals(name, "Transfer-Encoding")) ++codings, coding = value;
    }
    const bool http11 = request_.version == "HTTP/1.1";
    if (hosts > 1 || (http11 && hosts == 0)) return Fail(400, hosts ? "more than one Host" : "no Host"), false;
    if (hosts == 1 && request_.Header("Host").empty()) return Fail(400, "empty Host"), false;

    // The game never compresses what it sends; a compressed body is never inflated here.
    std::string encoding(trimOws(request_.Header("Content-Encoding")));
    if (!encoding.empty() && !iequals(encoding, "identity"))
        return Fail(415, "Content-Encoding " + encoding + " is not accepted"), false;

    // Repeated or competing framing headers could put the end of the body in two different places,
    // and with it the start of the next request. They are refused even when their values agree.
    if (codings > 1 || lengths > 1) return Fail(400, "repeated body framing header"), false;
    if (codings && lengths) return Fail(400, "both Content-Length and Transfer-Encoding"), false;
    if (codings) {
        if (!http11 || !iequals(coding, "chunked")) return Fail(400, "unsupported Transfer-Encoding"), false;
        phase_ = Phase::ChunkSize;
    } else if (lengths) {
        // Digits only, so signs, spaces and lists such as "5, 5" fail. Eighteen digits stay below
        // 2^63, so stoull cannot overflow.
        if (length.empty() || length.size() > 18 ||
            !std::all_of(length.begin(), length.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return Fail(400, "malformed Content-Length"), false;
        remaining_ = size_t(std::stoull(length));
        if (remaining_ > limits_.maxBody) return Fail(413, "body over " + std::to_string(limits_.maxBody) + " bytes"), false;
        phase_ = Phase::Length;
    } else {
        phase_ = Phase::Done;
    }

    if (std::string expect = request_.Header("Expect"); !expect.empty()) {
        if (!iequals(expect, "100-continue")) return Fail(417, "unsupported Expect"), false;
        // An HTTP/1.0 request may carry the header, but the flag then stays false.
        request_.expectContinue = http11;
    }
    connection = request_.Header("Connection");
    std::string lower(connection);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // "close" wins over "keep-alive" when both appear. Without either, HTTP/1.1 stays open and
    // HTTP/1.0 closes.
    request_.keepAlive = lower.find("close") == std::string::npos && (http11 || lower.find("keep-alive") != std::string::npos);
    return true;
}

RequestParser::State RequestParser::Feed(std::string& buffer) {
    if (!buffer.empty()) started_ = true;
    if (phase_ == Phase::Head) {
        size_t end = buffer.find("\r\n\r\n");
        if (end == std::string::npos) {
            // Bounds the buffer while the end of the head has not been seen; a head that arrives
            // complete is measured below, including its closing four bytes.
            if (buffer.size() > limits_.maxHeadBytes) return Fail(400, "request head too large");
            // A lone LF would otherwise keep the head from ever ending; a last CR may still
            // get its LF.
            std::string_view seen(buffer);
            if (!seen.empty() && seen.back() == '\r') seen.remove_suffix(1);
            if (!onlyCrlf(seen)) return Fail(400, "line break other than CRLF");
            return State::NeedMore;
        }
        if (end + 4 > limits_.maxHeadBytes) return Fail(400, "request head too large");
        // Copied because the erase below would invalidate a view into the buffer.
        std::string head = buffer.substr(0, end);
        buffer.erase(0, end + 4);
        if (!ParseHead(head)) return State::Error;
        next_ = phase_;
        phase_ = Phase::HeadReported;
        return State::HeadReady;
    }
    // Second call after the head: the body's phase takes effect now. With no body that is Done,
    // reported even if the buffer is empty.
    if (phase_ == Phase::HeadReported) phase_ = next_;
    switch (phase_) {
        case Phase::Length:
            if (!TakeBody(buffer)) return State::NeedMore;
            phase_ = Phase::Done;
            return State::Done;
        case Phase::Done: return State::Done;
        default: return FeedChunked(buffer);
    }
}

bool RequestParser::TakeBody(std::string& buffer) {
    // Never takes more than the body still needs. With remaining_ at 10, a 4-byte buffer leaves 6
    // and returns false; a following 8-byte buffer gives up 6 and keeps 2 for the next request.
    size_t take = std::min(remaining_, buffer.size());
    request_.body.append(buffer, 0, take);
    buffer.erase(0, take);
    remaining_ -= take;
    return remaining_ == 0;
}

RequestParser::State RequestParser::FeedChunked(std::string& buffer) {
    // Runs through as many phases as the buffer allows, and returns only when bytes run short, the
    // body is complete or something is malformed.
    for (;;) {
        switch (phase_) {
            case Phase::ChunkSize: {
                size_t end = buffer.find("\r\n");
                // Without a CRLF, a size line may wait for more input only up to 64 bytes.
                if (end == std::string::npos) return buffer.size() > 64 ? Fail(400, "malformed chunk size") : State::NeedMore;
                std::string_view line(buffer.data(), end);
                size_t semi = line.find(';');
                std::string_view digits = line.substr(0, semi);
                // An extension after ';' is checked for form and then ignored.
                if (semi != std::string_view::npos) {
                    std::string_view ext = line.substr(semi + 1);
                    if (ext.empty() || !isFieldValue(ext) || ext.find_first_of(" \t") != std::string_view::npos)
                        return Fail(400, "malformed chunk extension");
                }
                // Eight hex digits fit in 32 bits, so stoul cannot overflow. "1a" gives 26.
                if (digits.empty() || digits.size() > 8 ||
                    !std::all_of(digits.begin(), digits.end(), [](char c) { return hexValue(c) >= 0; }))
                    return Fail(400, "malformed chunk size");
                // Converted before the erase, because digits is a view into the buffer.
                size_t size = std::stoul(std::string(digits), nullptr, 16);
                buffer.erase(0, end + 2);
                // The cap covers all chunks together. The body never exceeds maxBody, so the
                // subtraction cannot wrap, whereas adding the sizes might. With a cap of 100 and
                // 90 bytes held, a chunk of 10 passes and 11 fails, before any of its data is
                // taken.
                if (size > limits_.maxBody - request_.body.size())
                    return Fail(413, "body over " + std::to_string(limits_.maxBody) + " bytes");
                remaining_ = size;
                // A chunk of size zero ends the data; trailer lines up to an empty one follow.
                phase_ = size == 0 ? Phase::Trailers : Phase::ChunkData;
                break;
            }
            case Phase::ChunkData:
                if (!TakeBody(buffer)) return State::NeedMore;
                phase_ = Phase::ChunkEnd;
                break;
            case Phase::ChunkEnd:
                if (buffer.size() < 2) return State::NeedMore;
                if (buffer.compare(0, 2, "\r\n") != 0) return Fail(400, "chunk not ended by CRLF");
                buffer.erase(0, 2);
                phase_ = Phase::ChunkSize;
                break;
            case Phase::Trailers: {
                size_t end = buffer.find("\r\n");
                if (end == std::string::npos) {
                    // trailerBytes_ holds the lines already erased, so the limit covers the whole
                    // trailer section rather than one line.
                    return trailerBytes_ + buffer.size() > limits_.maxHeadBytes ? Fail(400, "trailers too large")
                                                                                : State::NeedMore;
                }
                std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 2);
                trailerBytes_ += end + 2;
                if (line.empty()) {
                    phase_ = Phase::Done;
                    return State::Done;
                }
                // Trailer fields are checked for form and dropped, so they cannot add to or alter
                // the headers already judged. The list is new for each line, so the count limit of
                // 1 is not reached.
                std::vector<std::pair<std::string, std::string>> ignored;
                std::string why;
                if (trailerBytes_ > limits_.maxHeadBytes || line.find('\r') != std::string::npos ||
                    !parseFields(line, 1, ignored, why))
                    return Fail(400, "malformed trailer");
                break;
            }
            default: return Fail(500, "parser state");
        }
    }
}

const char* StatusReason(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 204: return "No Content";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 413: return "Payload Too Large";
        case 415: return "Unsupported Media Type";
        case 417: return "Expectation Failed";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 503: return "Service Unavailable";
    }
    // Other codes get a phrase by range: 202 gives "OK", 429 "Client Error" and 502 "Server
    // Error".
    return status < 300 ? "OK" : status < 500 ? "Client Error" : "Server Error";
}

}  // namespace pofo_server

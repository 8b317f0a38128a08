// Strict request reading: hostile framing is refused with its status before a body byte is
// read, good requests come out whole, and nothing past the limits is ever held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/HttpParser.h"

namespace {

using pofo_server::HttpLimits;
using pofo_server::RequestParser;
using State = RequestParser::State;

// Feeds `bytes` in pieces of `step` bytes, going on past HeadReady, until the parser is done
// or refuses.
State ParseAll(RequestParser& parser, const std::string& bytes, size_t step = 7) {
    // Holds the bytes the parser has not consumed yet. Feed takes it by reference and removes what
    // it used, so a new piece is joined to any leftovers.
    std::string buffer;
    State state = State::NeedMore;
    // The `<=` gives one last round with an empty piece when the size is a multiple of `step`: 14
    // bytes in steps of 7 are taken at 0, 7 and 14. substr allows a position equal to the size and
    // would throw beyond it.
    for (size_t at = 0; at <= bytes.size(); at += step) {
        buffer += bytes.substr(at, step);
        // After HeadReady the buffer may already hold body bytes, so the parser is fed again
        // before another piece is added.
        do {
            state = parser.Feed(buffer);
        } while (state == State::HeadReady);
        if (state == State::Done || state == State::Error) return state;
    }
    // The bytes ran out with the parser neither done nor refusing. The caller gets that state
    // back, so a parser that just keeps waiting fails the comparison with Done or Error.
    return state;
}

// Carries its own line ending, so a request needs just one more CRLF after it to end the head.
const std::string kHost = "Host: 127.0.0.1\r\n";

TEST(HttpParser, HostileFramingIsRefused) {
    std::string manyHeaders = "GET / HTTP/1.1\r\n" + kHost;
    for (int i = 0; i < 20000; ++i) manyHeaders += "X-" + std::to_string(i) + ": a\r\n";
    // Host plus 100 X- lines makes 101 headers, and the closing blank line is added in the table.
    std::string hundredOne = "GET / HTTP/1.1\r\n" + kHost;
    for (int i = 0; i < 100; ++i) hundredOne += "X-" + std::to_string(i) + ": a\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        int status;
    };
    // The two NUL rows pass an explicit length, 12 and 22, because building a string from a bare
    // literal would stop at the NUL. Chunk size 10001 is hexadecimal for 65537, the same size as
    // the Content-Length row, one above 65536. The overflow row has 17 hex digits, more than 64
    // bits can hold. Both 413 rows end without any body data, so the announced size alone has to
    // cause the refusal.
    const std::vector<Case> cases = {
        {"no Host", "GET /probe HTTP/1.1\r\n\r\n", 400},
        {"two Hosts", "GET /probe HTTP/1.1\r\n" + kHost + kHost + "\r\n", 400},
        {"empty Host", "GET /probe HTTP/1.1\r\nHost:\r\n\r\n", 400},
        {"NUL in a header", "GET /probe HTTP/1.1\r\n" + kHost + std::string("X-A: a\0b\r\n\r\n", 12), 400},
        {"NUL in the target", std::string("GET /pro\0be HTTP/1.1\r\n", 22) + kHost + "\r\n", 400},
        {"bare LF", "GET /probe HTTP/1.1\n" + kHost + "\r\n", 400},
        {"only bare LFs", "GET /probe HTTP/1.1\nHost: a\n\n", 400},
        {"bare CR", "GET /probe HTTP/1.1\r\nX-A: a\rb\r\n" + kHost + "\r\n", 400},
        {"folded header", "GET /probe HTTP/1.1\r\n" + kHost + "X-A: a\r\n b\r\n\r\n", 400},
        {"space before colon", "GET /probe HTTP/1.1\r\n" + kHost + "X-A : a\r\n\r\n", 400},
        {"tens of thousands of headers", manyHeaders + "\r\n", 400},
        {"101 headers", hundredOne + "\r\n", 400},
        {"HTTP/2 line", "GET /probe HTTP/2.0\r\n" + kHost + "\r\n", 400},
        {"absolute target", "GET http://x/probe HTTP/1.1\r\n" + kHost + "\r\n", 400},
        {"extra space", "GET  /probe HTTP/1.1\r\n" + kHost + "\r\n", 400},
        {"broken escape", "GET /a%2 HTTP/1.1\r\n" + kHost + "\r\n", 400},
        {"two lengths", "POST /x HTTP/1.1\r\n" + kHost + "Content-Length: 1\r\nContent-Length: 1\r\n\r\na", 400},
        {"signed length", "POST /x HTTP/1.1\r\n" + kHost + "Content-Length: +1\r\n\r\na", 400},
        {"length and chunked", "POST /x HTTP/1.1\r\n" + kHost + "Content-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
        {"unknown coding", "POST /x HTTP/1.1\r\n" + kHost + "Transfer-Encoding: gzip, chunked\r\n\r\n", 400},
        {"chunk size with space", "POST /x HTTP/1.1\r\n" + kHost + "Transfer-Encoding: chunked\r\n\r\n1 \r\na\r\n0\r\n\r\n", 400},
        {"chunk size 0x", "POST /x HTTP/1.1\r\n" + kHost + "Transfer-Encoding: chunked\r\n\r\n0x1\r\na\r\n0\r\n\r\n", 400},
        {"negative chunk", "POST /x HTTP/1.1\r\n" + kHost + "Transfer-Encoding: chunked\r\n\r\n-1\r\na\r\n0\r\n\r\n", 400},
        {"chunk longer than said", "POST /x HTTP/1.1\r\n" + kHost + "Transfer-Encoding: chunked\r\n\r\n1\r\nab\r\n0\r\n\r\n", 400},
        {"chunk size overflow", "POST /x HTTP/1.1\r\n" + kHost + "Transfer-Encoding: chunked\r\n\r\nffffffffffffffff1\r\n", 400},
        {"chunks over the cap", "POST /x HTTP/1.1\r\n" + kHost + "Transfer-Encoding: chunked\r\n\r\n10001\r\n", 413},
        {"length over the cap", "POST /x HTTP/1.1\r\n" + kHost + "Content-Length: 65537\r\n\r\n", 413},
        {"gzip body", "POST /x HTTP/1.1\r\n" + kHost + "Content-Encoding: gzip\r\nContent-Length: 2\r\n\r\nab", 415},
        {"brotli body", "POST /x HTTP/1.1\r\n" + kHost + "Content-Encoding: br\r\nContent-Length: 2\r\n\r\nab", 415},
        {"unknown Expect", "POST /x HTTP/1.1\r\n" + kHost + "Expect: magic\r\nContent-Length: 1\r\n\r\na", 417},
    };
    for (const Case& c : cases) {
        // A parser that has refused stays tied to that request, so a new one is made for the next
        // row.
        RequestParser parser(HttpLimits{});
        EXPECT_EQ(ParseAll(parser, c.bytes), State::Error) << c.what;
        // The status tells the kinds of refusal apart: 400 for bad framing, 413 for size, 415 for
        // a content encoding and 417 for an unknown expectation.
        EXPECT_EQ(parser.errorStatus(), c.status) << c.what << ": " << parser.errorMessage();
    }
}

// The refusals that depend on the head come before the body is read: with only the head in
// hand the parser already says no, and a 100 Continue is never due.
TEST(HttpParser, HeadAloneDecidesLengthAndEncoding) {
    // Both entries hold two header lines. The CRLF between them is inside the string, and the one
    // after the last is added with the blank line below.
    for (std::string header : {"Content-Length: 10000000\r\nExpect: 100-continue", "Content-Encoding: br\r\nContent-Length: 1617"}) {
        RequestParser parser(HttpLimits{});
        std::string head = "POST /Interact/Welcome HTTP/1.1\r\n" + kHost + header + "\r\n\r\n";
        // A single Feed has to give Error at once. A HeadReady first would let a caller act on a
        // request that is about to be refused.
        EXPECT_EQ(parser.Feed(head), State::Error) << header;
        EXPECT_FALSE(parser.request().expectContinue) << header;
    }
    // The accepted counterpart: expectContinue is read after HeadReady, before any body byte has
    // arrived. The next Feed finds the head consumed and three body bytes still owed, hence
    // NeedMore and not a second HeadReady.
    RequestParser ok(HttpLimits{});
    std::string head = "POST /x HTTP/1.1\r\n" + kHost + "Expect: 100-continue\r\nContent-Length: 3\r\n\r\n";
    EXPECT_EQ(ok.Feed(head), State::HeadReady);
    EXPECT_TRUE(ok.request().expectContinue);
    EXPECT_EQ(ok.Feed(head), State::NeedMore);
}

TEST(HttpParser, BodyCapMayDependOnThePath) {
    HttpLimits limits;
    // The 500-byte body lies between the two answers, 1048576 for POST /voice and 100 for anything
    // else, so the result shows which limit was applied.
    limits.bodyLimit = [](std::string_view method, std::string_view path) -> size_t {
        return method == "POST" && path == "/voice" ? 1 << 20 : 100;
    };
    const std::string body(500, 'v');
    // std::pair deduces const char* from the literals, so two paths of different length still give
    // one element type for the list.
    for (auto [path, state] : {std::pair{"/voice", State::Done}, std::pair{"/Interact/Welcome", State::Error}}) {
        RequestParser parser(limits);
        EXPECT_EQ(ParseAll(parser, "POST " + std::string(path) + " HTTP/1.1\r\n" + kHost + "Content-Length: 500\r\n\r\n" + body),
                  state)
            << path;
    }
}

TEST(HttpParser, GoodRequestsComeOutWhole) {
    // Pieces of 3 bytes split size lines, data and line endings. The coding name is matched
    // without regard to case, the `;name=v` extension is ignored, and `002` counts as 2: 4 bytes
    // "abcd" and 2 bytes "ef" make the body. The trailer X-T is read past and does not end up in
    // it.
    RequestParser chunked(HttpLimits{});
    ASSERT_EQ(ParseAll(chunked, "POST /Interact/Welcome?x=1 HTTP/1.1\r\n" + kHost +
                                    "Transfer-Encoding: Chunked\r\n\r\n4;name=v\r\nabcd\r\n002\r\nef\r\n0\r\nX-T: 1\r\n\r\n",
                       3),
              State::Done);
    EXPECT_EQ(chunked.request().body, "abcdef");
    EXPECT_EQ(chunked.request().path, "/Interact/Welcome");
    EXPECT_EQ(chunked.request().query, "x=1");

    // Two pipelined requests: the second stays in the buffer for the next parser.
    std::string buffer = "POST /a%20b HTTP/1.1\r\n" + kHost + "Content-Length: 3\r\n\r\nxyzGET /probe HTTP/1.0\r\n\r\n";
    // Feed is called directly here because ParseAll keeps its buffer to itself, and this test has
    // to see what is left in it.
    RequestParser first(HttpLimits{});
    EXPECT_EQ(first.Feed(buffer), State::HeadReady);
    // Takes exactly the three bytes Content-Length announced, although the next request follows
    // without a gap.
    EXPECT_EQ(first.Feed(buffer), State::Done);
    // The path comes out percent-decoded, %20 as a space.
    EXPECT_EQ(first.request().path, "/a b");
    EXPECT_EQ(first.request().body, "xyz");
    EXPECT_TRUE(first.request().keepAlive);
    RequestParser second(HttpLimits{});
    // This request has no Host and is still accepted, as it is HTTP/1.0; the same omission in
    // HTTP/1.1 is refused with 400 above. A request without a body also passes through HeadReady
    // before Done.
    EXPECT_EQ(second.Feed(buffer), State::HeadReady);
    EXPECT_EQ(second.Feed(buffer), State::Done);
    EXPECT_EQ(second.request().method, "GET");
    EXPECT_FALSE(second.request().keepAlive);  // HTTP/1.0 without keep-alive
    EXPECT_TRUE(buffer.empty());

    // `identity` means no encoding, so it passes where gzip and br get 415. Connection: close
    // overrides the HTTP/1.1 default of keeping the connection.
    RequestParser identity(HttpLimits{});
    EXPECT_EQ(ParseAll(identity, "POST /x HTTP/1.1\r\n" + kHost + "Content-Encoding: identity\r\nContent-Length: 1\r\n"
                                 "Connection: close\r\n\r\na"),
              State::Done);
    EXPECT_FALSE(identity.request().keepAlive);
}

}  // namespace

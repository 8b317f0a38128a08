// The server's front door under hostile and careless clients: compressed bodies, hostile
// framing on the wire, slow and idle connections, per-address caps, and TLS.
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "server/HttpFront.h"
#include "tests/server/RawSocket.h"
#include "tests/server/ServerFixture.h"
#include "tests/server/TestCerts.h"

using namespace servertest;

namespace {

// Talks to the server mostly through raw sockets, because an ordinary HTTP client would not send
// the broken, slow or oversized requests tested here. Exchange sends exact bytes from a chosen
// loopback address and returns what comes back; the address matters since connection limits are
// counted per client address. Later tests cover TLS, the front on its own with a small handler,
// and the warning for plain http on a public address. Limits are set through tune, which must
// happen before StartServer.
const std::string kFrontPlayer = "0123456789abcdef0123456789abcdef";
const std::string kFrontWelcome = "{\"playerID\":\"" + kFrontPlayer + "\"}";

using rawsocket::ConnectFrom;
using rawsocket::StatusOf;

std::string ReadAll(int fd, double seconds) { return rawsocket::ReadFor(fd, seconds); }

// Gives an empty string if the connection fails. MSG_NOSIGNAL keeps a connection already closed by
// the server from ending the whole test process with SIGPIPE, and the reply is read for at most 5
// seconds.
std::string Exchange(int port, const std::string& bytes, const char* from = "127.0.0.1") {
    int fd = ConnectFrom(port, from);
    if (fd < 0) return {};
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string reply = ReadAll(fd, 5);
    ::close(fd);
    return reply;
}

class ServerFront : public ServerTestBase {};

TEST_F(ServerFront, CompressedAndOversizedBodiesAreRefusedBeforeReading) {
    // A short idle time ends kept-open connections well before Exchange's 5-second read limit.
    tune = [](pofo_server::ServerOptions& o) { o.idleSeconds = 1; };
    StartServer();
    // These bytes are no valid compressed data, so a 415 shows that the header alone decided. The
    // "GZIP" entry checks that letter case makes no difference.
    const std::string junk(2048, '\x8b');
    for (const char* coding : {"br", "gzip", "deflate", "GZIP"}) {
        std::string request = "POST /Interact/Welcome HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                              "Content-Encoding: " + std::string(coding) + "\r\nContent-Length: 2048\r\n\r\n" + junk;
        EXPECT_EQ(StatusOf(Exchange(server->Port(), request)), 415) << coding;
    }
    // Announced over the cap with Expect: the refusal comes instead of the go-ahead.
    std::string reply = Exchange(server->Port(), "POST /Interact/Welcome HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                                 "Content-Type: application/json\r\nExpect: 100-continue\r\n"
                                                 "Content-Length: 2147483648\r\n\r\n");
    // The announced length is 2^31, one more than a signed 32-bit integer holds, and no body
    // follows, so the answer has to come from the headers.
    EXPECT_EQ(StatusOf(reply), 413) << reply;
    EXPECT_EQ(reply.find("100 Continue"), std::string::npos) << reply;
    // Within the cap, Expect gets its 100 and then the answer.
    reply = Exchange(server->Port(), "POST /Interact/Welcome HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                     "Content-Type: application/json\r\nExpect: 100-continue\r\nContent-Length: " +
                                         std::to_string(kFrontWelcome.size()) + "\r\n\r\n" + kFrontWelcome);
    // rfind with position 0 tests only the start of the reply: the interim 100 must come first,
    // directly followed by the final 200.
    EXPECT_EQ(reply.rfind("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 ", 0), 0u) << reply;
}

TEST_F(ServerFront, HostileFramingOnTheWireGets4xxAndServingGoesOn) {
    tune = [](pofo_server::ServerOptions& o) { o.idleSeconds = 1; };
    StartServer();
    std::string manyHeaders;
    // Makes about 349 KB of headers, each of them harmless alone, so only their number or total
    // size can be the reason for refusal.
    for (int i = 0; i < 30000; ++i) manyHeaders += "X-" + std::to_string(i) + ": a\r\n";
    const std::string post = "POST /Interact/Welcome HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    // In order: no Host, two Hosts, a NUL in a value, too many headers, a chunk size that is not
    // hex, one smaller than its data, chunked together with Content-Length, bare line feeds, and
    // an unknown method. The NUL row passes its length, 38, since the string would otherwise end
    // at the NUL.
    const std::vector<std::string> requests = {
        "GET /probe HTTP/1.1\r\n\r\n",
        "GET /probe HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n",
        std::string("GET /probe HTTP/1.1\r\nHost: a\r\nX: \0\r\n\r\n", 38),
        "GET /probe HTTP/1.1\r\nHost: a\r\n" + manyHeaders + "\r\n",
        post + "Transfer-Encoding: chunked\r\n\r\nz\r\n" + kFrontWelcome + "\r\n0\r\n\r\n",
        post + "Transfer-Encoding: chunked\r\n\r\n5\r\n" + kFrontWelcome + "\r\n0\r\n\r\n",
        post + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n5\r\nabcde\r\n0\r\n\r\n",
        "GET /probe HTTP/1.1\nHost: a\n\n",
        "BREW /probe HTTP/1.1\r\nHost: a\r\n\r\n",
    };
    for (const std::string& request : requests) {
        std::string reply = Exchange(server->Port(), request);
        int status = StatusOf(reply);
        // Any 4xx will do. What matters is that the client is blamed, not the server, and that an
        // answer comes at all.
        EXPECT_GE(status, 400) << request.substr(0, 80);
        EXPECT_LT(status, 500) << request.substr(0, 80);
    }
    // A well-formed chunked event is stored; nothing else was.
    std::string chunked = post + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    char size[16];
    // Chunk sizes are written in hex: the body has 47 bytes, so this prints "2f".
    std::snprintf(size, sizeof size, "%zx", kFrontWelcome.size());
    EXPECT_EQ(StatusOf(Exchange(server->Port(), chunked + size + "\r\n" + kFrontWelcome + "\r\n0\r\n\r\n")), 200);
    auto probe = client->Get("/probe");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->status, 200);
}

// Twenty clients dribbling header lines and a hundred idle sockets, each group from its own
// address, leave a normal client served, and each slow one is cut at its deadline.
TEST_F(ServerFront, SlowAndIdleClientsDoNotStarveOthers) {
    // The numbers fit together: with 16 connections per address, 20 slow clients split into 16
    // that are held until the 1.5-second deadline and 4 that are turned away.
    tune = [](pofo_server::ServerOptions& o) {
        o.requestSeconds = 1.5;
        o.idleSeconds = 1;
        o.maxPerClient = 16;
    };
    StartServer();
    std::vector<int> idle;
    // These send nothing at all. They use their own address so that they do not take up the slow
    // clients' share.
    for (int i = 0; i < 100; ++i) idle.push_back(ConnectFrom(server->Port(), "127.0.0.3"));

    std::atomic<int> timedOut{0}, turnedAway{0}, other{0};
    std::vector<std::thread> slow;
    for (int i = 0; i < 20; ++i) {
        slow.emplace_back([&, port = server->Port()] {
            int fd = ConnectFrom(port, "127.0.0.2");
            ::send(fd, "GET /probe HTTP/1.1\r\n", 21, MSG_NOSIGNAL);
            std::string reply;
            // Up to 25 lines, 0.3 seconds apart, would last 7.5 seconds, far past the deadline.
            // Each line is fresh traffic, so this also shows that steady dribbling does not extend
            // the time allowed. The loop ends as soon as the server answers.
            for (int line = 0; line < 25 && reply.empty(); ++line) {
                ::send(fd, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);
                reply = ReadAll(fd, 0.3);
            }
            int status = StatusOf(reply);
            (status == 408 ? timedOut : status == 503 ? turnedAway : other)++;
            ::close(fd);
        });
    }
    // Gives the slow clients time to connect, so the normal request is made while they hold their
    // places.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    httplib::Client normal("127.0.0.1", server->Port());
    normal.set_connection_timeout(2);
    normal.set_read_timeout(2);
    auto start = std::chrono::steady_clock::now();
    auto res = normal.Get("/probe");
    // Only recorded. The limit that can fail the test is the client's own timeout of 2 seconds.
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(res) << "no answer while slow clients wait";
    EXPECT_EQ(res->status, 200);
    RecordProperty("normal_request_seconds", std::to_string(took));

    // All counts are final only after the join.
    for (auto& t : slow) t.join();
    EXPECT_EQ(timedOut, 16);   // the address's share, each cut at its deadline
    EXPECT_EQ(turnedAway, 4);  // over the per-address cap
    EXPECT_EQ(other, 0);
    // Every idle socket was closed by the server: refused at once or after the idle time.
    int closed = 0;
    for (int fd : idle) {
        std::string reply = ReadAll(fd, 3);
        // A socket dropped after the idle time gives no bytes, while one over the cap may get a
        // 503 first; both count as closed.
        closed += reply.empty() || StatusOf(reply) == 503;
        ::close(fd);
    }
    EXPECT_EQ(closed, 100);
    // The idle address is served again, so its closed connections no longer count against its
    // share.
    EXPECT_EQ(StatusOf(Exchange(server->Port(), "GET /probe HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", "127.0.0.3")),
              200);
}

TEST_F(ServerFront, ServesTlsWithTheGivenCertificate) {
    // Creates the server's certificate and key along with two authorities, ca.pem and
    // other-ca.pem. It must run before StartServer, which needs the files.
    ASSERT_TRUE(testcerts::Make(data.path)) << "openssl could not make test certificates";
    const fs::path dir = data.path;
    tune = [dir](pofo_server::ServerOptions& o) {
        o.tlsCert = (dir / "server.pem").string();
        o.tlsKey = (dir / "server.key").string();
    };
    StartServer();
    EXPECT_TRUE(server->Tls());

    // Verifies the server against ca.pem and posts an event, so the encrypted path is tested
    // through to the handler.
    httplib::SSLClient trusted("127.0.0.1", server->Port());
    trusted.set_ca_cert_path((dir / "ca.pem").c_str());
    trusted.enable_server_certificate_verification(true);
    trusted.set_read_timeout(5);
    auto res = trusted.Post("/Interact/Welcome", kFrontWelcome, "application/json");
    ASSERT_TRUE(res) << httplib::to_string(res.error());
    EXPECT_EQ(res->status, 200) << res->body;

    httplib::SSLClient untrusted("127.0.0.1", server->Port());
    untrusted.set_ca_cert_path((dir / "other-ca.pem").c_str());
    untrusted.enable_server_certificate_verification(true);
    // With the other authority, verification fails in the handshake and no response comes back.
    EXPECT_FALSE(untrusted.Get("/probe"));

    // Plain http to the TLS port is not answered as if it were fine.
    EXPECT_NE(StatusOf(Exchange(server->Port(), "GET /probe HTTP/1.1\r\nHost: a\r\n\r\n")), 200);
}

// Handlers written for cpp-httplib may answer through its content providers; the front sends
// what they produce as one body.
TEST(ServerFrontAlone, ContentProviderAnswersArriveWhole) {
    pofo_server::HttpFront front(pofo_server::FrontOptions{});
    std::string error;
    ASSERT_TRUE(front.Open(&error)) << error;
    // Run keeps its thread busy until Stop is called, so it gets one of its own.
    std::thread serving([&] {
        front.Run([](httplib::Request& req, httplib::Response& res) {
            if (req.path == "/sized") {
                res.set_content_provider(10, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
                    // Hands out at most 3 bytes per call: offsets 0, 3, 6 and 9 give 3, 3, 3 and 1
                    // bytes. The front has to keep calling until it has all 10.
                    sink.write("0123456789" + offset, 3 < 10 - offset ? 3 : 10 - offset);
                    return true;
                });
            } else {
                // The counter is shared with the provider because that can be called after this
                // handler has returned, when a local variable would be gone. Each request gets a
                // new one.
                auto parts = std::make_shared<int>(0);
                res.set_chunked_content_provider("text/plain", [parts](size_t, httplib::DataSink& sink) {
                    // Calls 1 to 3 write a part and the fourth only reports the end.
                    if (++*parts > 3) sink.done();
                    else sink.os << "part" << *parts << ";";
                    return true;
                });
            }
        });
    });
    while (!front.running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    httplib::Client client("127.0.0.1", front.Port());
    auto sized = client.Get("/sized");
    auto chunked = client.Get("/chunked");
    // Stopping and joining come before the checks: a failed ASSERT leaves the function, and
    // destroying a thread that was not joined ends the process.
    front.Stop();
    serving.join();
    ASSERT_TRUE(sized) << httplib::to_string(sized.error());
    EXPECT_EQ(sized->body, "0123456789");
    ASSERT_TRUE(chunked);
    EXPECT_EQ(chunked->body, "part1;part2;part3;");
}

TEST(ServerPublic, WarnsWhenPlainHttpIsReachableFromOutside) {
    TempDir data;
    // Opens a server with the given host and returns its warning without ever starting it. Port 0
    // lets the system pick a free one.
    auto warningFor = [&](const std::string& host, bool tls) {
        pofo_server::ServerOptions o;
        o.host = host;
        o.port = 0;
        o.dataDir = data.path;
        o.quiet = true;
        if (tls) {
            o.tlsCert = (data.path / "server.pem").string();
            o.tlsKey = (data.path / "server.key").string();
        }
        pofo_server::BackendServer server(o);
        std::string error;
        EXPECT_TRUE(server.Open(&error)) << error;
        return server.PublicWarning();
    };
    // The certificate files must exist before the TLS case opens its server.
    ASSERT_TRUE(testcerts::Make(data.path));
    EXPECT_EQ(warningFor("127.0.0.1", false), "");
    EXPECT_NE(warningFor("0.0.0.0", false).find("plain http on 0.0.0.0"), std::string::npos);
    EXPECT_EQ(warningFor("0.0.0.0", true), "");
}

}  // namespace

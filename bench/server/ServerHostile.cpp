// The real pofo-server program under hostile clients, with its memory read from /proc:
// compression bombs (a brotli body that inflates to 2 GiB, a gzip one), then twenty clients
// dribbling header lines and a hundred idle sockets while a normal client keeps asking.
//   pofo_bench_server_hostile [BOMBS=200]
#include <arpa/inet.h>
#include <fcntl.h>
#include <brotli/encode.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/RawSocket.h"

// POSIX leaves this declaration to the program; posix_spawn gets it below so that the server
// inherits this process's environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Scans the "Name: value kB" lines of /proc. Adding the colon makes the whole name match, and atol
// skips the padding and stops at the unit. Returns -1 when the process is gone or has no such
// field.
long statusKb(pid_t pid, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

// Feeds the same 1 MiB block of zeros to the encoder again and again, so a 2 GiB body costs 2048
// rounds here and never 2 GiB of memory.
std::string brotliBomb(size_t inflated) {
    BrotliEncoderState* enc = BrotliEncoderCreateInstance(nullptr, nullptr, nullptr);
    BrotliEncoderSetParameter(enc, BROTLI_PARAM_QUALITY, 5);
    BrotliEncoderSetParameter(enc, BROTLI_PARAM_LGWIN, 24);
    std::string zeros(1 << 20, '\0'), out;
    std::vector<uint8_t> buffer(1 << 16);
    size_t left = inflated;
    for (;;) {
        size_t take = std::min(left, zeros.size());
        left -= take;
        const uint8_t* next = reinterpret_cast<const uint8_t*>(zeros.data());
        size_t avail = take;
        // Chosen after `left` is reduced, so the last block itself carries FINISH and closes the
        // stream. With `inflated` at 0 a single empty round still does that.
        BrotliEncoderOperation op = left ? BROTLI_OPERATION_PROCESS : BROTLI_OPERATION_FINISH;
        // One call may neither take all the input nor hand over all the output, so this repeats
        // until both are done. The buffer is reused from its start each time: 65536 minus the
        // remaining `room` is what the call produced.
        do {
            uint8_t* o = buffer.data();
            size_t room = buffer.size();
            BrotliEncoderCompressStream(enc, op, &avail, &next, &room, &o, nullptr);
            out.append(reinterpret_cast<char*>(buffer.data()), buffer.size() - room);
        } while (avail || BrotliEncoderHasMoreOutput(enc));
        if (!left) break;
    }
    BrotliEncoderDestroyInstance(enc);
    return out;
}

// Unlike the brotli one, this holds the whole input in memory and compresses it in one call, which
// suits the few MiB asked for here. The 64 bytes over compressBound leave room for the gzip
// wrapper, which is larger than the zlib one.
std::string gzipBomb(size_t inflated) {
    std::string zeros(inflated, '\0'), out(compressBound(uLong(inflated)) + 64, '\0');
    z_stream z{};
    // 31 is 15 + 16: a 32 KiB window, with 16 added to ask zlib for a gzip header and trailer.
    deflateInit2(&z, 9, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef*>(zeros.data());
    z.avail_in = uInt(zeros.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    // `out` was allocated for the worst case; cut it to the bytes really written before it serves
    // as a body.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

using rawsocket::ConnectFrom;
using rawsocket::ReadFor;
using rawsocket::StatusOf;

// One request on a fresh connection from 127.0.0.1; status and seconds until the answer.
std::pair<int, double> ask(int port, const std::string& request) {
    // Started before connecting, so a server slow to accept shows up in the time as well as one
    // slow to answer.
    auto start = Clock::now();
    int fd = ConnectFrom(port, "127.0.0.1");
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply = ReadFor(fd, 10);
    ::close(fd);
    return {StatusOf(reply), std::chrono::duration<double>(Clock::now() - start).count()};
}

}  // namespace

int main(int argc, char** argv) {
    // An argument that is not a number becomes 0, which skips the bombs and still runs the
    // slow-client part.
    const int bombs = argc > 1 ? std::atoi(argv[1]) : 200;
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "pofo-hostile-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on `dir` names the directory that was
    // created.
    if (!mkdtemp(dir.data())) return 2;
    int out[2];
    if (pipe(out) != 0) return 2;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The server's standard output goes into the pipe, because that is where it announces its
    // port.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args{POFO_SERVER_BIN, "--port", "0", "--data", dir, "--quiet"};
    // posix_spawn wants a null-terminated array of writable strings. These pointers lead into
    // `args`, which must stay unchanged until the spawn.
    std::vector<char*> argv2;
    for (auto& a : args) argv2.push_back(a.data());
    argv2.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, POFO_SERVER_BIN, &actions, nullptr, argv2.data(), environ) != 0) return 2;
    // The child has its own copy of the write end. If this one stayed open, a server that died
    // before printing its line would leave the read loop waiting forever instead of reaching end
    // of file.
    close(out[1]);
    std::string line;
    char c;
    while (line.find('\n') == std::string::npos && ::read(out[0], &c, 1) == 1) line += c;
    int port = std::atoi(line.c_str() + std::string("listening on 127.0.0.1:").size());
    if (port <= 0) return 2;

    const std::string head = "POST /Interact/Welcome HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                             "Content-Type: application/json\r\n";
    const std::string welcome = "{\"playerID\":\"0123456789abcdef0123456789abcdef\"}";
    // Ordinary requests first, so the baseline includes what the server allocates for normal work
    // and the later growth belongs to the bombs.
    for (int i = 0; i < 20; ++i)
        ask(port, head + "Content-Length: " + std::to_string(welcome.size()) + "\r\n\r\n" + welcome);
    long baseRss = statusKb(pid, "VmRSS");

    auto t0 = Clock::now();
    const std::string br = brotliBomb(size_t(2) << 30), gz = gzipBomb(size_t(2) << 20);
    std::printf("bombs: brotli %zu bytes -> 2 GiB (made in %.1f s), gzip %zu bytes -> 2 MiB\n", br.size(),
                std::chrono::duration<double>(Clock::now() - t0).count(), gz.size());
    std::map<int, int> statuses;
    for (int i = 0; i < bombs; ++i) {
        // Even requests carry brotli and odd ones gzip: the default 200 makes 100 of each.
        const std::string& body = i % 2 ? gz : br;
        std::string coding = i % 2 ? "gzip" : "br";
        // Tallies answers by status code; a code seen for the first time starts from 0.
        statuses[ask(port, head + "Content-Encoding: " + coding + "\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\n\r\n" + body).first]++;
    }
    // VmRSS is what is resident at this moment. A spike already given back would be missed here,
    // which is why the peak, VmHWM, is printed beside it.
    long bombRss = statusKb(pid, "VmRSS");
    std::printf("%d bomb requests:", bombs);
    for (auto [s, n] : statuses) std::printf(" %d x %d", n, s);
    std::printf("\nserver memory: VmRSS %ld kB before, %ld kB after, VmHWM %ld kB\n", baseRss, bombRss,
                statusKb(pid, "VmHWM"));

    // Slow and idle clients from their own addresses; a normal client from 127.0.0.1.
    std::vector<int> idle;
    for (int i = 0; i < 100; ++i) idle.push_back(ConnectFrom(port, "127.0.0.3"));
    std::atomic<bool> stop{false};
    std::vector<std::thread> slow;
    for (int i = 0; i < 20; ++i)
        slow.emplace_back([&] {
            int fd = ConnectFrom(port, "127.0.0.2");
            ::send(fd, "GET /probe HTTP/1.1\r\n", 21, MSG_NOSIGNAL);
            // The blank line that ends the headers is never sent, so the request stays unfinished
            // for as long as the loop runs. MSG_NOSIGNAL turns a connection closed by the server
            // into a failed send; otherwise SIGPIPE would end the whole program.
            while (!stop) {
                ::send(fd, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);
                std::this_thread::sleep_for(std::chrono::seconds(2));
            }
            ::close(fd);
        });
    // Gives the slow clients time to connect and send their first lines before the normal client
    // is measured.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    double worst = 0;
    int answered = 0, asked = 0;
    // The deadline is checked only between requests, so the last one may run past the 8 seconds.
    // It still counts in `asked`.
    for (auto end = Clock::now() + std::chrono::seconds(8); Clock::now() < end; ++asked) {
        auto [s, took] = ask(port, "GET /probe HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        // Only status 200 counts as answered; a refusal or a missing reply shows as the gap
        // between the two totals.
        answered += s == 200;
        worst = std::max(worst, took);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::printf("20 slow clients + 100 idle sockets: %d of %d normal requests answered, slowest %.3f s; "
                "server memory VmRSS %ld kB\n", answered, asked, worst, statusKb(pid, "VmRSS"));
    // Must come before the joins, since the threads end only on this flag. Each may be asleep, so
    // joining can take about 2 seconds.
    stop = true;
    for (auto& t : slow) t.join();
    for (int fd : idle) ::close(fd);
    kill(pid, SIGTERM);
    // Waits for the server to exit, so it is no longer using the data directory when that is
    // removed.
    waitpid(pid, nullptr, 0);
    fs::remove_all(dir);
    // The measurements are only printed: 0 means the run reached its end, whatever the numbers
    // were.
    return 0;
}

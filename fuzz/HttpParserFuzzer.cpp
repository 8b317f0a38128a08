// Arbitrary bytes, cut in arbitrary pieces, through the server's request parser. A crash, a
// sanitizer report, a hang, or a parse that holds more than its limits is a bug.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "server/HttpParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the piece size, so reads split heads and chunks everywhere.
    const size_t step = size_t(data[0] % 32) + 1;
    std::string input(reinterpret_cast<const char*>(data + 1), size - 1), buffer;
    pofo_server::HttpLimits limits;
    limits.maxBody = 4096;
    limits.maxHeadBytes = 2048;
    pofo_server::RequestParser parser(limits);
    for (size_t at = 0; at < input.size(); at += step) {
        buffer.append(input, at, step);
        for (int guard = 0;; ++guard) {
            if (guard > 100000) std::abort();  // no progress: a loop that never ends
            auto state = parser.Feed(buffer);
            if (parser.request().body.size() > limits.maxBody) std::abort();
            // Still waiting for the end of a head that is already over its cap.
            if (state == pofo_server::RequestParser::State::NeedMore && parser.request().method.empty() &&
                buffer.size() > limits.maxHeadBytes)
                std::abort();
            if (state == pofo_server::RequestParser::State::HeadReady) continue;
            if (state == pofo_server::RequestParser::State::Done) {
                parser = pofo_server::RequestParser(limits);  // the next pipelined request
                if (!buffer.empty()) continue;
            }
            if (state == pofo_server::RequestParser::State::Error) return 0;
            break;
        }
    }
    return 0;
}

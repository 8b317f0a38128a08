#pragma once
// What the analytics endpoint accepts: the game's three events, each a compact JSON object of
// string members, with a known player id. Everything else is turned away with a 4xx status.
#include <cstddef>
#include <string>
#include <string_view>

namespace pofo_server {

// An event body is a few hundred bytes; this leaves room and stops junk early.
constexpr size_t kMaxEventBody = 16 * 1024;

struct EventVerdict {
    int status = 200;      // 200 when accepted, else the 4xx to answer with
    std::string message;   // why it was refused
    std::string playerId;  // of an accepted event
};

EventVerdict CheckEvent(std::string_view event, std::string_view contentType, std::string_view body);

}  // namespace pofo_server

#pragma once
// Many keep-alive clients posting events to a running pofo-server for a while; what each
// answer said, so a caller can check that every acknowledged event is stored exactly once.
#include <cstdint>
#include <string>
#include <vector>

namespace loadrun {

struct Result {
    int64_t acknowledged = 0;      // answered 200 with a row id
    int64_t failed = 0;            // any other outcome
    int64_t duplicateIds = 0;      // row ids handed out twice
    std::vector<int64_t> ids;      // every acknowledged id, sorted
    double seconds = 0;
};

// `clients` threads, each posting Welcome events over one connection for `seconds`.
Result Run(int port, int clients, double seconds);

}  // namespace loadrun

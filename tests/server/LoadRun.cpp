/*
 * Starts one thread per client, which posts the same body over its own connection until a common
 * deadline and sorts the answers into stored ids and failures. The threads count in local
 * variables and merge into the shared result under a mutex once, at their end. Totals are worked
 * out after the join, when no thread can touch the result any more.
 */
#include "tests/server/LoadRun.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

namespace loadrun {

Result Run(int port, int clients, double seconds) {
    using Clock = std::chrono::steady_clock;
    Result result;
    std::mutex mutex;
    auto start = Clock::now();
    auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        // `c` is captured by value because the loop goes on changing it; the rest can be by
        // reference because the threads are joined before Run returns.
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_read_timeout(10);
            char player[33];
            std::snprintf(player, sizeof player, "%032x", c);
            const std::string body = std::string("{\"playerID\":\"") + player + "\"}";
            std::vector<int64_t> ids;
            int64_t failed = 0;
            // The deadline is checked between posts only, so a request under way may overrun it.
            // That is why the elapsed time is measured after the join.
            while (Clock::now() < end) {
                auto res = client.Post("/Interact/Welcome", body, "application/json");
                const std::string key = "{\"stored\":";
                if (res && res->status == 200 && res->body.rfind(key, 0) == 0)
                    ids.push_back(std::stoll(res->body.substr(key.size())));
                else
                    ++failed;
            }
            std::lock_guard lock(mutex);
            result.ids.insert(result.ids.end(), ids.begin(), ids.end());
            result.failed += failed;
        });
    }
    for (auto& t : threads) t.join();
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::sort(result.ids.begin(), result.ids.end());
    result.acknowledged = int64_t(result.ids.size());
    // Needs the sorted order, as unique drops only neighbours: ids 4, 4, 5 leave 2 of 3, so 1
    // duplicate.
    result.duplicateIds = int64_t(result.ids.size() - size_t(std::unique(result.ids.begin(), result.ids.end()) - result.ids.begin()));
    return result;
}

}  // namespace loadrun

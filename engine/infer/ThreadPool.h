#pragma once
// A small fork-join pool for the heavy kernels of one worker. The calling thread takes part,
// so a pool of one thread runs everything inline with no synchronisation. A run is hundreds
// of jobs back to back, so helpers poll for the next job for a short while before they sleep
// (a wake-up through the kernel costs more than most jobs, and far more on a busy machine),
// and the caller polls for the helpers to finish in the same way.
#include <atomic>
#include <condition_variable>
#include <exception>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::infer::detail {

class ThreadPool {
public:
    explicit ThreadPool(int threads);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    int size() const { return static_cast<int>(helpers_.size()) + 1; }

    // Splits [0, n) into chunks of at least `grain` and calls body(begin, end) on each, from
    // the pool's threads and the caller's; returns when every chunk is done, then rethrows
    // the first exception a chunk threw.
    using Body = std::function<void(std::int64_t, std::int64_t)>;
    void ParallelFor(std::int64_t n, std::int64_t grain, const Body& body);

private:
    void HelperMain();
    void RunChunks(const Body& body, std::int64_t n, std::int64_t chunk);

    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    bool stop_ = false;
    std::atomic<std::uint64_t> generation_{0};  // written under mutex_, polled without it
    int sleepers_ = 0;
    const Body* body_ = nullptr;
    std::int64_t n_ = 0, chunk_ = 1;
    std::atomic<std::int64_t> next_{0};
    std::atomic<int> busy_{0};
    std::mutex errorMutex_;
    std::exception_ptr error_;
};

}  // namespace engine::infer::detail

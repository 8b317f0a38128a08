#include "engine/infer/ThreadPool.h"

#include <immintrin.h>

#include <algorithm>
#include <chrono>
#include <exception>

namespace engine::infer::detail {
namespace {

// How long a thread polls before it sleeps: longer than the gaps between the jobs of a run
// (small operators run inline on the caller), short enough to cost little once a run ends.
// On a busy machine a helper that sleeps loses its core and wakes late for every later job
// (at 2 ms, 4 threads on a loaded machine ran slower than 1), so the whole run is covered.
constexpr auto kSpin = std::chrono::milliseconds(20);

// Polls done() until it holds or the spin time is over; true when it holds.
template <typename Done>
bool SpinUntil(Done done) {
    const auto until = std::chrono::steady_clock::now() + kSpin;
    for (int i = 0;; ++i) {
        if (done()) return true;
        _mm_pause();
        if ((i & 63) == 63 && std::chrono::steady_clock::now() >= until) return false;
    }
}

}  // namespace

ThreadPool::ThreadPool(int threads) {
    for (int i = 1; i < threads; ++i) helpers_.emplace_back([this] { HelperMain(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : helpers_) t.join();
}

void ThreadPool::RunChunks(const Body& body, std::int64_t n, std::int64_t chunk) {
    for (;;) {
        std::int64_t begin = next_.fetch_add(chunk, std::memory_order_relaxed);
        if (begin >= n) return;
        try {
            body(begin, std::min(n, begin + chunk));
        } catch (...) {
            // Keep the first failure for the caller; the other chunks still run.
            std::lock_guard lock(errorMutex_);
            if (!error_) error_ = std::current_exception();
        }
    }
}

void ThreadPool::HelperMain() {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!stop_ && generation_.load(std::memory_order_relaxed) == seen) {
            lock.unlock();
            SpinUntil([&] { return generation_.load(std::memory_order_relaxed) != seen; });
            lock.lock();
            ++sleepers_;
            wake_.wait(lock, [&] { return stop_ || generation_.load(std::memory_order_relaxed) != seen; });
            --sleepers_;
        }
        if (stop_) return;
        seen = generation_.load(std::memory_order_relaxed);
        // A helper that wakes after the job has finished finds no body and goes back to sleep.
        if (!body_) continue;
        const Body* body = body_;
        const std::int64_t n = n_, chunk = chunk_;
        ++busy_;
        lock.unlock();
        RunChunks(*body, n, chunk);
        lock.lock();
        if (--busy_ == 0) done_.notify_all();
    }
}

void ThreadPool::ParallelFor(std::int64_t n, std::int64_t grain,
                             const Body& body) {
    if (n <= 0) return;
    grain = std::max<std::int64_t>(grain, 1);
    const std::int64_t threads = size();
    if (threads == 1 || n <= grain) {
        body(0, n);
        return;
    }
    // A few chunks per thread balance uneven progress without much bookkeeping.
    std::int64_t chunk = std::max(grain, (n + threads * 4 - 1) / (threads * 4));
    bool sleeping;
    {
        std::lock_guard lock(mutex_);
        body_ = &body;
        n_ = n;
        chunk_ = chunk;
        next_.store(0, std::memory_order_relaxed);
        generation_.fetch_add(1, std::memory_order_relaxed);
        sleeping = sleepers_ > 0;
    }
    if (sleeping) wake_.notify_all();
    RunChunks(body, n, chunk);
    // Wait for helpers still running chunks: polling first, then sleeping (a helper leaves
    // under the lock, so the wait cannot miss it).
    SpinUntil([&] { return busy_.load(std::memory_order_acquire) == 0; });
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return busy_.load(std::memory_order_relaxed) == 0; });
    body_ = nullptr;
    std::exception_ptr error;
    {
        std::lock_guard errorLock(errorMutex_);
        std::swap(error, error_);
    }
    if (error) std::rethrow_exception(error);
}

}  // namespace engine::infer::detail

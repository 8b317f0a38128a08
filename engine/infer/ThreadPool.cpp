#include "engine/infer/ThreadPool.h"

#include <algorithm>
#include <exception>

namespace engine::infer::detail {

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
        wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
        if (stop_) return;
        seen = generation_;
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
    {
        std::lock_guard lock(mutex_);
        body_ = &body;
        n_ = n;
        chunk_ = chunk;
        next_.store(0, std::memory_order_relaxed);
        ++generation_;
    }
    wake_.notify_all();
    RunChunks(body, n, chunk);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return busy_ == 0; });
    body_ = nullptr;
    std::exception_ptr error;
    {
        std::lock_guard errorLock(errorMutex_);
        std::swap(error, error_);
    }
    if (error) std::rethrow_exception(error);
}

}  // namespace engine::infer::detail

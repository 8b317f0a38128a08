#pragma once
// Runs a Model on a thread of its own. The caller's thread never waits: Schedule returns at
// once, IsCompleted polls, and outputs are then peeked or read back into a float array.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/infer/Model.h"
#include "engine/infer/Status.h"
#include "engine/infer/Tensor.h"

namespace engine::infer {

// Where a worker computes. NOTE: only the CPU exists here; a GPU request would map onto it.
enum class Backend { Cpu };

struct WorkerOptions {
    Backend backend = Backend::Cpu;
    // Threads for the heavy kernels (convolutions, matrix products), the worker's own thread
    // included. 0 uses one per core.
    int threads = 1;
    // Seed for random operators without a seed of their own. Each run restarts from it, so
    // the same inputs give the same outputs. Unset: a fresh seed per worker.
    std::optional<std::uint64_t> seed;
    // A run fails (with a message) instead of creating a tensor larger than this, which stops
    // a hostile graph from computing an absurd shape and exhausting memory.
    std::size_t maxTensorBytes = std::size_t{1} << 30;
    // Likewise for all intermediate tensors alive at once (views of one buffer count each).
    std::size_t maxLiveBytes = std::size_t{4} << 30;
    // Collect the time spent per operator type (see Worker::Profile).
    bool profile = false;
};

// An output copied to floats on the worker thread. Poll IsDone() from the caller's thread.
class Readback {
public:
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    // Valid once IsDone().
    bool ok() const { return status_.ok(); }
    const std::string& error() const { return status_.message(); }
    std::span<const float> values() const { return values_; }
    const Shape& shape() const { return shape_; }
    // Copies min(dest.size(), values().size()) floats and returns how many it copied.
    std::size_t CopyTo(std::span<float> dest) const;

private:
    friend class Worker;
    std::atomic<bool> done_{false};
    std::size_t index_ = 0;
    Status status_;
    std::vector<float> values_;
    Shape shape_;
};

struct OpTime {
    std::string op;
    double seconds = 0;
    std::int64_t calls = 0;
};

class Worker {
public:
    static Result<std::unique_ptr<Worker>> Create(std::shared_ptr<const Model> model,
                                                  WorkerOptions options = {});
    // Stops the run in progress at the next node boundary and joins the thread.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Starts a run with inputs in the model's input order. Returns at once; fails when the
    // inputs do not match the model's declared inputs or a run is still in progress.
    Status Schedule(std::vector<Tensor> inputs);
    // True once the last scheduled run has finished (or failed). Never blocks.
    bool IsCompleted() const { return completed_.load(std::memory_order_acquire); }
    // The last run's outcome; read it after IsCompleted().
    Status LastStatus() const;
    // An output of the last run; an invalid Tensor while a run is in progress or if it failed.
    Tensor PeekOutput(std::size_t index = 0) const;
    Tensor PeekOutput(std::string_view name) const;
    // Queues a copy of output `index` of the scheduled (or last) run into floats. Poll the
    // returned handle; it completes after the run does.
    std::shared_ptr<Readback> ReadOutputAsync(std::size_t index = 0);

    // For tools and tests only: blocks until the last scheduled run has completed.
    void WaitForCompletion() const;
    // Seconds the last run took on the worker thread.
    double LastRunSeconds() const;
    // Time per operator type summed over every run so far (needs options.profile).
    std::vector<OpTime> Profile() const;

    const Model& model() const { return *model_; }

private:
    struct State;
    Worker(std::shared_ptr<const Model> model, WorkerOptions options);
    void ThreadMain();

    std::shared_ptr<const Model> model_;
    WorkerOptions options_;
    std::atomic<bool> completed_{true};
    std::unique_ptr<State> state_;
};

}  // namespace engine::infer

/*
 * Runs inference on one background thread fed by a queue. Schedule checks the inputs and queues a
 * run, ReadOutputAsync queues a copy of an output, and ThreadMain takes both kinds in turn,
 * storing results in State or in the handle. The State mutex guards the queue, the stop flag and
 * the last run's results, and is released during the run itself and the conversion to floats. The
 * destructor stops and joins the thread, then fails the read-backs still queued.
 */
#include "engine/infer/Worker.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <variant>

#include "engine/infer/Executor.h"

namespace engine::infer {

std::size_t Readback::CopyTo(std::span<float> dest) const {
    std::size_t n = std::min(dest.size(), values_.size());
    std::copy_n(values_.begin(), n, dest.begin());
    return n;
}

struct Worker::State {
    struct RunJob {
        std::vector<Tensor> inputs;
    };
    using Job = std::variant<RunJob, std::shared_ptr<Readback>>;

    explicit State(std::shared_ptr<const Model> model, const WorkerOptions& options)
        : executor(std::move(model), options) {}

    detail::Executor executor;
    mutable std::mutex mutex;
    std::condition_variable wake;
    mutable std::condition_variable finished;
    // Jobs run in the order they were queued, so a read-back always sees the run before it.
    std::deque<Job> jobs;
    bool stop = false;
    // Atomic because the executor is handed its address and works without the mutex while the
    // destructor may set it.
    std::atomic<bool> cancel{false};
    std::vector<Tensor> outputs;
    Status lastStatus;
    double lastSeconds = 0;
    std::vector<OpTime> profile;
    // Started by the Worker constructor once State is complete, and joined in ~Worker; destroying
    // it while joinable would terminate the process.
    std::thread thread;
};

Result<std::unique_ptr<Worker>> Worker::Create(std::shared_ptr<const Model> model, WorkerOptions options) {
    if (!model) return Status::Error("Worker::Create needs a loaded model");
    if (options.threads < 0) return Status::Error("thread count must not be negative");
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<Worker> w(new Worker(std::move(model), options));
    return w;
}

Worker::Worker(std::shared_ptr<const Model> model, WorkerOptions options)
    : model_(std::move(model)), options_(options), state_(std::make_unique<State>(model_, options_)) {
    // Started in the body, after every member is initialized, because ThreadMain uses state_ and
    // completed_ at once.
    state_->thread = std::thread([this] { ThreadMain(); });
}

Worker::~Worker() {
    {
        std::lock_guard lock(state_->mutex);
        // Set under the mutex so that the worker cannot test its wait condition, miss the change
        // and then sleep through the notify. The cancel flag reaches a Prepack or Run already
        // under way.
        state_->stop = true;
        state_->cancel = true;
    }
    state_->wake.notify_all();
    state_->thread.join();
    // The thread has been joined, so no lock is needed. Handles are shared and can outlive the
    // worker; without this their callers would poll IsDone() forever.
    for (auto& job : state_->jobs) {
        if (auto* rb = std::get_if<std::shared_ptr<Readback>>(&job)) {
            (*rb)->status_ = Status::Error("the worker was released");
            (*rb)->done_.store(true, std::memory_order_release);
        }
    }
}

Status Worker::Schedule(std::vector<Tensor> inputs) {
    if (!IsCompleted()) return Status::Error("the worker is still running the previous inputs");
    // Checked before anything is changed, so rejected inputs leave the previous run's outputs and
    // status readable.
    Status s = state_->executor.CheckInputs(inputs);
    if (!s.ok()) return s;
    {
        std::lock_guard lock(state_->mutex);
        state_->outputs.clear();
        state_->lastStatus = Status::Ok();
        // Must be cleared before the mutex is released: the worker could otherwise finish the job
        // first and have its true overwritten. Until the run ends LastStatus() reads Ok, so it
        // means something only after IsCompleted().
        completed_.store(false, std::memory_order_release);
        state_->jobs.push_back(State::RunJob{std::move(inputs)});
    }
    state_->wake.notify_one();
    return Status::Ok();
}

void Worker::ThreadMain() {
    State& s = *state_;
    // Packing weights takes a large voice a few hundred milliseconds on one thread: done here,
    // as the worker starts, the first reply does not wait for it. A run scheduled meanwhile
    // queues behind it.
    s.executor.Prepack(&s.cancel);
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&] { return s.stop || !s.jobs.empty(); });
        // Stop wins over queued jobs, which stay in the deque for the destructor to settle.
        if (s.stop) return;
        State::Job job = std::move(s.jobs.front());
        s.jobs.pop_front();
        if (auto* run = std::get_if<State::RunJob>(&job)) {
            lock.unlock();
            std::vector<Tensor> outputs;
            // Timed from here, so LastRunSeconds leaves out Prepack and time spent in the queue.
            auto start = std::chrono::steady_clock::now();
            Status status;
            try {
                status = s.executor.Run(run->inputs, outputs, &s.cancel);
            } catch (const std::exception& e) {
                // Kernels report through Status; this is the last guard for the thread.
                status = Status::Error(std::string("run failed: ") + e.what());
                outputs.clear();
            }
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Drops the input tensors while the mutex is still free.
            run->inputs.clear();
            lock.lock();
            s.outputs = std::move(outputs);
            s.lastStatus = std::move(status);
            s.lastSeconds = seconds;
            s.profile = s.executor.Profile();
            // Set after the results and under the mutex, so that a caller who sees true finds them
            // in place and WaitForCompletion cannot miss the notify.
            completed_.store(true, std::memory_order_release);
            s.finished.notify_all();
        } else {
            auto rb = std::get<std::shared_ptr<Readback>>(std::move(job));
            std::size_t index = rb->index_;
            Status status = s.lastStatus;
            // Takes its own Tensor under the lock, so that the conversion below can run unlocked.
            // An index past the end leaves an invalid Tensor, reported as out of range.
            Tensor t = status.ok() && index < s.outputs.size() ? s.outputs[index] : Tensor();
            lock.unlock();
            if (!status.ok()) {
                rb->status_ = status;
            } else if (!t.valid()) {
                rb->status_ = Status::Error("output index " + std::to_string(index) + " is out of range");
            } else {
                try {
                    rb->values_ = t.ToFloats();
                    rb->shape_ = t.shape();
                } catch (const std::bad_alloc&) {
                    rb->status_ = Status::Error("out of memory while reading back an output");
                }
            }
            // The release store comes last: it pairs with the acquire in IsDone(), which makes the
            // values, shape and status written above visible to the polling thread.
            rb->done_.store(true, std::memory_order_release);
            lock.lock();
        }
    }
}

// The index is not checked here; a bad one shows up as the handle's error once the worker reaches
// the job.
std::shared_ptr<Readback> Worker::ReadOutputAsync(std::size_t index) {
    auto rb = std::make_shared<Readback>();
    rb->index_ = index;
    {
        std::lock_guard lock(state_->mutex);
        state_->jobs.push_back(rb);
    }
    state_->wake.notify_one();
    return rb;
}

Status Worker::LastStatus() const {
    std::lock_guard lock(state_->mutex);
    return state_->lastStatus;
}

// Running, failed and out of range all give the same invalid Tensor; LastStatus() tells a failed
// run apart.
Tensor Worker::PeekOutput(std::size_t index) const {
    if (!IsCompleted()) return Tensor();
    std::lock_guard lock(state_->mutex);
    if (!state_->lastStatus.ok() || index >= state_->outputs.size()) return Tensor();
    return state_->outputs[index];
}

Tensor Worker::PeekOutput(std::string_view name) const {
    const auto& outs = model_->outputs();
    for (std::size_t i = 0; i < outs.size(); ++i)
        if (outs[i].name == name) return PeekOutput(i);
    return Tensor();
}

void Worker::WaitForCompletion() const {
    std::unique_lock lock(state_->mutex);
    // Returns at once if nothing was ever scheduled, as completed_ starts true. Read-backs do not
    // signal finished, so some may still be pending on return.
    state_->finished.wait(lock, [&] { return IsCompleted(); });
}

double Worker::LastRunSeconds() const {
    std::lock_guard lock(state_->mutex);
    return state_->lastSeconds;
}

std::vector<OpTime> Worker::Profile() const {
    std::lock_guard lock(state_->mutex);
    return state_->profile;
}

}  // namespace engine::infer

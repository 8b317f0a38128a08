#include "engine/render/DrawingWorkers.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/PictureCache.h"

namespace engine {
namespace {

// The picture cache stops growing past this; the oldest files go first.
constexpr std::uintmax_t kCacheBytes = std::uintmax_t{128} << 20;

using Task = std::function<void()>;

struct Pool {
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Task> queue;
    std::deque<Task> held;  // submitted this frame, not hurried: after the frame is drawn
    int busy = 0;
    std::vector<std::thread> threads;
    std::atomic<bool> stop{false};
    PictureCache cache;
    std::atomic<int> drawn{0}, loaded{0}, written{0};
};

Pool& P() {
    static Pool& p = *new Pool;  // never destroyed: Stop joins the threads
    return p;
}

thread_local bool t_worker = false;

enum class When { Now, First, AfterFrame };

void Post(Task task, When when = When::Now) {
    Pool& p = P();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        if (p.threads.empty()) return;
        switch (when) {
            case When::Now: p.queue.push_back(std::move(task)); break;
            case When::First: p.queue.push_front(std::move(task)); break;
            case When::AfterFrame: p.held.push_back(std::move(task)); return;
        }
    }
    p.wake.notify_one();
}

// A full-screen picture's canvas, coverage mask and result. A fresh thread's memory costs a
// page fault every 4 KiB on first touch, slower than drawing into it: each worker touches
// this much while the game is still starting, and the allocator keeps it for its pictures.
constexpr std::size_t kWarmBytes = std::size_t{1080} * 1920 * (16 + 4 + 4);

constexpr int kWarmWorkers = 2;

void WarmUp() {
    std::vector<unsigned char> warm(kWarmBytes);
    for (std::size_t i = 0; i < warm.size(); i += 4096) warm[i] = 1;
    volatile unsigned char keep = warm[kWarmBytes / 2];
    (void)keep;
}

// Freed pictures' memory stays with the allocator for the next picture instead of going
// back to the system and faulting in again (glibc otherwise maps each large block afresh).
void KeepLargeBlocks() {
#if defined(__GLIBC__)
    static const bool once = [] {
        mallopt(M_MMAP_THRESHOLD, 64 << 20);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        return true;
    }();
    (void)once;
#endif
}

// Once the pictures of the start are drawn, the memory kept for them goes back.
void GiveBackMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void WorkerLoop(bool warm) {
    Pool& p = P();
    t_worker = true;
    Canvas::SetAbortFlag(&p.stop);
    if (warm) WarmUp();
    bool worked = false;
    std::unique_lock<std::mutex> lock(p.mutex);
    for (;;) {
        if (worked && p.queue.empty() && p.held.empty() && p.busy == 0 && !p.stop) {
            worked = false;
            lock.unlock();
            GiveBackMemory();
            lock.lock();
            continue;
        }
        p.wake.wait(lock, [&] { return p.stop || !p.queue.empty(); });
        if (p.stop) break;
        worked = true;
        Task task = std::move(p.queue.front());
        p.queue.pop_front();
        ++p.busy;
        lock.unlock();
        task();
        lock.lock();
        --p.busy;
        if (p.queue.empty() && p.busy == 0) p.idle.notify_all();
    }
    Canvas::SetAbortFlag(nullptr);
}

class Job final : public PendingPicture, public std::enable_shared_from_this<Job> {
public:
    explicit Job(std::function<Image()> work) : work_(std::move(work)) {}

    bool Ready() const override {
        std::lock_guard<std::mutex> lock(mutex_);
        return state_ == State::Done;
    }

    Image Take() override {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] { return state_ != State::Running; });
        if (state_ == State::Done) return std::move(result_);
        // Not started, or given up by a stopping worker: draw it here.
        state_ = State::Taken;
        lock.unlock();
        return work_();
    }

    void Hurry() override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (state_ != State::Queued) return;
        }
        // Its place further back is left to run as a no-op.
        Post([weak = weak_from_this()] {
            if (auto j = weak.lock()) j->RunOnWorker();
        }, When::First);
    }

    void RunOnWorker() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (state_ != State::Queued) return;
            state_ = State::Running;
        }
        Image picture = work_();
        std::lock_guard<std::mutex> lock(mutex_);
        if (P().stop) {
            state_ = State::Queued;  // perhaps cut short
        } else {
            result_ = std::move(picture);
            state_ = State::Done;
        }
        done_.notify_all();
    }

private:
    enum class State { Queued, Running, Done, Taken };
    const std::function<Image()> work_;
    mutable std::mutex mutex_;
    std::condition_variable done_;
    State state_ = State::Queued;
    Image result_;
};

}  // namespace

namespace DrawingWorkers {

int DefaultThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 2);
}

void Start(int threads, const std::string& cacheDir) {
    Stop();
    Pool& p = P();
    p.cache = PictureCache(cacheDir);
    if (threads <= 0) return;
    KeepLargeBlocks();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        // Two warm workers take the first frame's large pictures; the rest start cold.
        for (int i = 0; i < threads; ++i) p.threads.emplace_back(WorkerLoop, i < kWarmWorkers);
    }
    if (p.cache.Enabled()) Post([] { P().cache.Trim(kCacheBytes); }, When::AfterFrame);
}

void Stop() {
    Pool& p = P();
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        if (p.threads.empty()) return;
        p.stop = true;
        p.queue.clear();  // queued pictures are drawn by whoever takes them
        p.held.clear();
        threads.swap(p.threads);
    }
    p.wake.notify_all();
    for (std::thread& t : threads) t.join();
    std::lock_guard<std::mutex> lock(p.mutex);
    p.busy = 0;
    p.stop = false;
    p.idle.notify_all();
}

bool Running() {
    Pool& p = P();
    std::lock_guard<std::mutex> lock(p.mutex);
    return !p.threads.empty();
}

int Threads() {
    Pool& p = P();
    std::lock_guard<std::mutex> lock(p.mutex);
    return static_cast<int>(p.threads.size());
}

std::shared_ptr<PendingPicture> Submit(const Drawing& drawing, const Material& material, Vec2i pixels) {
    return SubmitWork([drawing, seen = DrawingInputs(drawing, material), pixels] { return Produce(drawing, seen, pixels); });
}

std::shared_ptr<PendingPicture> SubmitWork(std::function<Image()> work) {
    auto job = std::make_shared<Job>(std::move(work));
    std::weak_ptr<Job> weak = job;
    // A picture nobody holds any more (its texture was dropped) is not drawn. Until the
    // frame that asked for it is drawn, only that frame's hurried pictures keep the workers busy.
    Post([weak] {
        if (auto j = weak.lock()) j->RunOnWorker();
    }, When::AfterFrame);
    return job;
}

Image Produce(const Drawing& drawing, const Material& material, Vec2i pixels) {
    Pool& p = P();
    const Vec2i size{std::max(pixels.x, 1), std::max(pixels.y, 1)};
    std::optional<std::uint64_t> key;
    if (p.cache.Enabled()) {
        key = PictureCache::KeyOf(drawing, material, size);
        if (key) {
            if (std::optional<Image> stored = p.cache.Read(*key, size)) {
                ++p.loaded;
                return std::move(*stored);
            }
        }
    }
    Image picture = RenderDrawing(drawing, material, size);
    if (t_worker && p.stop) return picture;  // cut short: never stored
    ++p.drawn;
    if (key) {
        if (t_worker || !Running()) {
            if (p.cache.Write(*key, picture)) ++p.written;
        } else {
            // The main thread drew it because a frame waits: the file is written on a worker.
            Post([key = *key, copy = picture] {
                if (P().cache.Write(key, copy)) ++P().written;
            });
        }
    }
    return picture;
}

void FrameDrawn() {
    Pool& p = P();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        if (p.held.empty()) return;
        for (Task& task : p.held) p.queue.push_back(std::move(task));
        p.held.clear();
    }
    p.wake.notify_all();
}

DrawingWorkerStats Stats() {
    Pool& p = P();
    return {p.drawn.load(), p.loaded.load(), p.written.load()};
}

void Drain() {
    Pool& p = P();
    std::unique_lock<std::mutex> lock(p.mutex);
    for (Task& task : p.held) p.queue.push_back(std::move(task));
    p.held.clear();
    p.wake.notify_all();
    p.idle.wait(lock, [&] { return p.threads.empty() || (p.queue.empty() && p.busy == 0); });
}

}  // namespace DrawingWorkers
}  // namespace engine

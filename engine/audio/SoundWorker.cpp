/*
 * Renders queued clips one at a time on a thread that the first accepted Enqueue starts. mutex_
 * guards the queue and busy_, while the render itself runs unlocked. Stop is final: stop_ is never
 * reset, so clips enqueued later are dropped.
 */
#include "engine/audio/SoundWorker.h"

namespace engine::audio {

void SoundWorker::Enqueue(ClipPtr clip) {
    if (!clip || clip->IsRendered()) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (stop_.load(std::memory_order_relaxed)) return;
    queue_.push_back(std::move(clip));
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    wake_.notify_one();
}

void SoundWorker::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return (queue_.empty() && !busy_) || stop_.load(std::memory_order_relaxed); });
}

void SoundWorker::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_.store(true, std::memory_order_relaxed);
        queue_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SoundWorker::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !queue_.empty() || stop_.load(std::memory_order_relaxed); });
        if (stop_.load(std::memory_order_relaxed)) return;
        ClipPtr clip = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        // Unlocked, so Enqueue and Stop can take the mutex during a long render. busy_ tells
        // WaitIdle about this clip, which has already left the queue.
        clip->Render(&stop_);
        clip.reset();
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace engine::audio

#pragma once
// One background thread that renders queued clips in order, so that a launch does not wait
// for the synthesizer. A clip asked for before the worker reaches it renders on the asking
// thread (AudioClip::Render); one the worker is rendering is waited for. Stopping gives up the
// clip in progress (it stays unrendered and renders when next needed) and drops the queue, so
// quitting never waits for a whole song.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

class SoundWorker {
public:
    SoundWorker() = default;
    SoundWorker(const SoundWorker&) = delete;
    SoundWorker& operator=(const SoundWorker&) = delete;
    ~SoundWorker() { Stop(); }

    // Queues the clip unless it is rendered; starts the thread on first use.
    void Enqueue(ClipPtr clip);
    // Blocks until everything queued so far is rendered (tools and tests).
    void WaitIdle();
    void Stop();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<ClipPtr> queue_;
    bool busy_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace engine::audio

#pragma once
// How game-thread calls exclude the audio thread. The mixer takes this lock around every
// change it accepts from the game; whoever calls Mixer::RenderLocked must hold it. By default
// it is a plain mutex; the SDL output swaps in SDL_LockAudioDevice, which SDL already holds
// while it runs the callback. Held only for O(1) bookkeeping on the game side and for one
// block render on the audio side.
#include <mutex>

namespace engine::audio {

class AudioLock {
public:
    virtual ~AudioLock() = default;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

class MutexAudioLock final : public AudioLock {
public:
    void Lock() override { mutex_.lock(); }
    void Unlock() override { mutex_.unlock(); }

private:
    std::mutex mutex_;
};

class AudioLockGuard {
public:
    explicit AudioLockGuard(AudioLock& lock) : lock_(lock) { lock_.Lock(); }
    ~AudioLockGuard() { lock_.Unlock(); }
    AudioLockGuard(const AudioLockGuard&) = delete;
    AudioLockGuard& operator=(const AudioLockGuard&) = delete;

private:
    AudioLock& lock_;
};

}  // namespace engine::audio

#pragma once
// A lock-free ring of float samples between exactly one producer thread (the capture
// callback) and one consumer thread (the main loop). Neither side ever blocks or allocates:
// a full ring drops the newest samples and counts them, so a stalled game loses audio
// rather than stalling the audio thread.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class SampleRing {
public:
    // Capacity is rounded up to a power of two.
    explicit SampleRing(size_t capacity);

    // Producer side. Returns how many samples were stored (the rest were dropped).
    size_t Write(const float* samples, size_t count);

    // Consumer side.
    size_t Read(float* out, size_t count);
    size_t Available() const;
    void Discard();  // everything written so far

    size_t capacity() const { return buffer_.size(); }
    uint64_t dropped() const { return dropped_.load(std::memory_order_relaxed); }

private:
    std::vector<float> buffer_;
    size_t mask_;
    // Monotonic counts; each is written by one side only.
    alignas(64) std::atomic<uint64_t> written_{0};
    alignas(64) std::atomic<uint64_t> read_{0};
    std::atomic<uint64_t> dropped_{0};
};

}  // namespace engine

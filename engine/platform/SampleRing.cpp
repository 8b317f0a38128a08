/*
 * Copies blocks through a circular buffer using two running counts; their difference is the fill
 * level, so full and empty stay distinct without a spare slot.
 */
#include "engine/platform/SampleRing.h"

#include <algorithm>
#include <bit>

namespace engine {

SampleRing::SampleRing(size_t capacity) : buffer_(std::bit_ceil(std::max<size_t>(capacity, 2))) {
    // A capacity of 1000 becomes 1024 with mask 1023, so count 1030 lands in slot 6.
    mask_ = buffer_.size() - 1;
}

size_t SampleRing::Write(const float* samples, size_t count) {
    const uint64_t w = written_.load(std::memory_order_relaxed);
    const uint64_t r = read_.load(std::memory_order_acquire);
    const size_t room = buffer_.size() - size_t(w - r);
    const size_t n = std::min(count, room);
    const size_t at = size_t(w) & mask_;
    // Splits at the buffer's end: with 8 slots, 5 samples from slot 6 go 2 there and 3 at the
    // start.
    const size_t first = std::min(n, buffer_.size() - at);
    std::copy_n(samples, first, buffer_.data() + at);
    std::copy_n(samples + first, n - first, buffer_.data());
    // Published after the copy, so a reader that sees the count also sees the samples.
    written_.store(w + n, std::memory_order_release);
    if (n < count) dropped_.fetch_add(count - n, std::memory_order_relaxed);
    return n;
}

size_t SampleRing::Read(float* out, size_t count) {
    const uint64_t r = read_.load(std::memory_order_relaxed);
    const uint64_t w = written_.load(std::memory_order_acquire);
    const size_t n = std::min(count, size_t(w - r));
    const size_t at = size_t(r) & mask_;
    const size_t first = std::min(n, buffer_.size() - at);
    std::copy_n(buffer_.data() + at, first, out);
    std::copy_n(buffer_.data(), n - first, out + first);
    read_.store(r + n, std::memory_order_release);
    return n;
}

size_t SampleRing::Available() const {
    return size_t(written_.load(std::memory_order_acquire) - read_.load(std::memory_order_relaxed));
}

// Moves read_, so only the consumer may call it.
void SampleRing::Discard() { read_.store(written_.load(std::memory_order_acquire), std::memory_order_release); }

}  // namespace engine

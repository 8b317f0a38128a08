/*
 * Creates, converts and reshapes tensors, and recycles the memory behind them. Uninitialized
 * builds a Storage, which rounds its byte count to a size class and takes a buffer from one
 * process-wide cache. When the last Tensor sharing that Storage goes away, its destructor hands
 * the buffer back, to be kept for reuse or freed. A mutex guards the cache's lists, so tensors may
 * be created and dropped on different threads.
 */
#include "engine/infer/Tensor.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <sstream>

namespace engine::infer {

std::size_t ElementSize(DType type) {
    switch (type) {
        case DType::Float32: return 4;
        case DType::Int64: return 8;
        case DType::Int32: return 4;
        case DType::Bool: return 1;
    }
    return 1;
}

const char* DTypeName(DType type) {
    switch (type) {
        case DType::Float32: return "float32";
        case DType::Int64: return "int64";
        case DType::Int32: return "int32";
        case DType::Bool: return "bool";
    }
    return "?";
}

std::int64_t ElementCount(const Shape& shape) {
    std::int64_t n = 1;
    for (std::int64_t d : shape) {
        assert(d >= 0 && "ElementCount: negative dim.");
        n *= d;
    }
    return n;
}

std::string ShapeToString(const Shape& shape) {
    std::ostringstream out;
    out << '[';
    for (std::size_t i = 0; i < shape.size(); ++i) out << (i ? ", " : "") << shape[i];
    out << ']';
    return out.str();
}

namespace {

// Large buffers are kept for reuse instead of going back to the system: a run allocates and
// drops the same few activation sizes hundreds of times, and fresh pages from the kernel
// cost a page fault each. Small ones go to malloc, which already recycles them well.
class BufferCache {
public:
    static constexpr std::size_t kMinCached = 64 * 1024;
    static constexpr std::size_t kMaxCachedTotal = std::size_t{256} << 20;

    // Sizes are rounded to four classes per power of two, wasting at most a fifth.
    static std::size_t SizeClass(std::size_t bytes) {
        // Small sizes round up to a multiple of 64, as 100 becomes 128. Zero also ends here, which
        // keeps it away from __builtin_clzll, undefined for 0.
        if (bytes < kMinCached) return (bytes + 63) / 64 * 64;
        // top is the highest power of two not above bytes. For 100000 it is 65536, the step is
        // 16384, and the result is 7 steps, 114688.
        std::size_t top = std::size_t{1} << (63 - __builtin_clzll(bytes));
        std::size_t step = top / 4;
        return (bytes + step - 1) / step * step;
    }

    // The size must come from SizeClass, because the lookup matches it exactly. A reused buffer
    // still holds its old contents.
    void* Acquire(std::size_t size) {
        if (size >= kMinCached) {
            std::lock_guard lock(mutex_);
            auto it = free_.find(size);
            if (it != free_.end() && !it->second.empty()) {
                void* p = it->second.back();
                it->second.pop_back();
                cached_ -= size;
                return p;
            }
        }
        // A size of 0 still gets 64 bytes, so an empty tensor has a non-null buffer.
        void* p = std::aligned_alloc(64, size == 0 ? 64 : size);
        if (!p) {
            // Idle buffers of other classes may free enough memory for a second try. The lock
            // above is already released here, which matters because Trim takes the same
            // non-recursive mutex.
            Trim();
            p = std::aligned_alloc(64, size == 0 ? 64 : size);
            if (!p) throw std::bad_alloc();
        }
        return p;
    }

    // Needs the same size that was given to Acquire, since it picks the list the buffer is reused
    // from.
    void Release(void* p, std::size_t size) {
        if (size >= kMinCached) {
            std::lock_guard lock(mutex_);
            // A buffer that would push the idle total past 256 MiB is freed instead.
            if (cached_ + size <= kMaxCachedTotal) {
                free_[size].push_back(p);
                cached_ += size;
                return;
            }
        }
        std::free(p);
    }

    void Trim() {
        std::lock_guard lock(mutex_);
        for (auto& [size, list] : free_)
            for (void* p : list) std::free(p);
        free_.clear();
        cached_ = 0;
    }

private:
    std::mutex mutex_;
    std::map<std::size_t, std::vector<void*>> free_;
    // Total bytes of the idle buffers in free_; buffers in use are not counted.
    std::size_t cached_ = 0;
};

BufferCache& Cache() {
    static BufferCache* cache = new BufferCache();  // never destroyed: tensors may outlive statics
    return *cache;
}

}  // namespace

void ReleaseCachedMemory() { Cache().Trim(); }

// 64-byte alignment suits the BLAS kernels and keeps vector loads on cache lines.
Tensor::Storage::Storage(std::size_t bytes) : capacity(BufferCache::SizeClass(bytes)) {
    // If this throws, the destructor does not run, so nothing is released twice.
    data = Cache().Acquire(capacity);
}

Tensor::Storage::~Storage() { Cache().Release(data, capacity); }

Tensor Tensor::Uninitialized(DType type, Shape shape) {
    Tensor t;
    t.dtype_ = type;
    t.size_ = ElementCount(shape);
    t.shape_ = std::move(shape);
    // bytes() reads dtype_ and size_, so both are set before this. A [2, 3] float32 tensor asks
    // for 24 bytes and gets a capacity of 64.
    t.storage_ = std::make_shared<Storage>(t.bytes());
    return t;
}

Tensor Tensor::Zeros(DType type, Shape shape) {
    Tensor t = Uninitialized(type, std::move(shape));
    std::memset(t.mutable_raw(), 0, t.bytes());
    return t;
}

std::vector<float> Tensor::ToFloats() const {
    std::vector<float> out(static_cast<std::size_t>(size_));
    if (!valid()) return out;
    switch (dtype_) {
        case DType::Float32:
            // An empty vector may have a null data pointer, which memcpy must not be given.
            if (!out.empty()) std::memcpy(out.data(), raw(), bytes());
            break;
        case DType::Int64:
            // Integers beyond 2^24 in magnitude may be rounded, as a float cannot hold them all.
            for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(data<std::int64_t>()[i]);
            break;
        case DType::Int32:
            for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(data<std::int32_t>()[i]);
            break;
        case DType::Bool:
            for (std::size_t i = 0; i < out.size(); ++i) out[i] = data<bool>()[i] ? 1.f : 0.f;
            break;
    }
    return out;
}

Tensor Tensor::Reshaped(Shape shape) const {
    assert(ElementCount(shape) == size_ && "Reshaped: element count must not change.");
    // The copy shares the Storage, so SoleOwner is false for both tensors while both exist.
    Tensor t = *this;
    t.shape_ = std::move(shape);
    return t;
}

}  // namespace engine::infer

#pragma once
// A dense, row-major tensor. The element buffer is shared: copying a Tensor is cheap and both
// copies see the same elements, which is how reshapes and graph outputs avoid copies. Write
// only into tensors you have just created.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace engine::infer {

enum class DType : std::uint8_t { Float32, Int64, Int32, Bool };

std::size_t ElementSize(DType type);
const char* DTypeName(DType type);

template <typename T> struct DTypeTraits;
template <> struct DTypeTraits<float> { static constexpr DType kType = DType::Float32; };
template <> struct DTypeTraits<std::int64_t> { static constexpr DType kType = DType::Int64; };
template <> struct DTypeTraits<std::int32_t> { static constexpr DType kType = DType::Int32; };
template <> struct DTypeTraits<bool> { static constexpr DType kType = DType::Bool; };
template <typename T> inline constexpr DType kDTypeOf = DTypeTraits<T>::kType;

using Shape = std::vector<std::int64_t>;

// Tensor buffers are recycled between runs; this returns the idle ones to the system.
void ReleaseCachedMemory();

// Product of the dims; 1 for a scalar. Dims must be non-negative and the product must fit.
std::int64_t ElementCount(const Shape& shape);
std::string ShapeToString(const Shape& shape);

class Tensor {
public:
    Tensor() = default;

    // Elements are left uninitialized; the caller fills every one.
    static Tensor Uninitialized(DType type, Shape shape);
    static Tensor Zeros(DType type, Shape shape);

    template <typename T>
    static Tensor FromData(Shape shape, std::span<const T> values) {
        Tensor t = Uninitialized(kDTypeOf<T>, std::move(shape));
        assert(static_cast<std::size_t>(t.size()) == values.size() &&
               "FromData: the value count must equal the shape's element count.");
        std::copy(values.begin(), values.end(), t.mutable_data<T>());
        return t;
    }
    static Tensor FromFloats(Shape shape, std::span<const float> values) {
        return FromData<float>(std::move(shape), values);
    }
    static Tensor FromInt64(Shape shape, std::span<const std::int64_t> values) {
        return FromData<std::int64_t>(std::move(shape), values);
    }
    template <typename T>
    static Tensor Scalar(T value) {
        return FromData<T>({}, std::span<const T>(&value, 1));
    }

    // False for a default-constructed tensor (no value).
    bool valid() const { return storage_ != nullptr; }
    DType dtype() const { return dtype_; }
    const Shape& shape() const { return shape_; }
    std::size_t rank() const { return shape_.size(); }
    std::int64_t dim(std::size_t axis) const { return shape_[axis]; }
    std::int64_t size() const { return size_; }
    std::size_t bytes() const { return static_cast<std::size_t>(size_) * ElementSize(dtype_); }

    const void* raw() const { return storage_ ? storage_->data : nullptr; }
    void* mutable_raw() { return storage_ ? storage_->data : nullptr; }

    template <typename T>
    const T* data() const {
        assert(valid() && dtype_ == kDTypeOf<T> && "Tensor::data: element type mismatch.");
        return static_cast<const T*>(raw());
    }
    template <typename T>
    T* mutable_data() {
        assert(valid() && dtype_ == kDTypeOf<T> && "Tensor::mutable_data: element type mismatch.");
        return static_cast<T*>(mutable_raw());
    }
    template <typename T>
    std::span<const T> values() const {
        return std::span<const T>(data<T>(), static_cast<std::size_t>(size_));
    }

    // Every element converted to float (bools as 0/1), whatever the element type.
    std::vector<float> ToFloats() const;
    // Same elements, another shape of the same element count; shares the buffer.
    Tensor Reshaped(Shape shape) const;
    // True when no other Tensor shares this buffer, so it may be overwritten in place.
    bool SoleOwner() const { return storage_ && storage_.use_count() == 1; }

private:
    struct Storage {
        explicit Storage(std::size_t bytes);
        ~Storage();
        Storage(const Storage&) = delete;
        Storage& operator=(const Storage&) = delete;
        std::size_t capacity;
        void* data = nullptr;
    };

    std::shared_ptr<Storage> storage_;
    DType dtype_ = DType::Float32;
    Shape shape_;
    std::int64_t size_ = 0;
};

}  // namespace engine::infer

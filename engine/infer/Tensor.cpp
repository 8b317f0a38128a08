#include "engine/infer/Tensor.h"

#include <cstdlib>
#include <cstring>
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

// 64-byte alignment suits the BLAS kernels and keeps vector loads on cache lines.
Tensor::Storage::Storage(std::size_t bytes) {
    std::size_t rounded = (bytes + 63) / 64 * 64;
    if (rounded == 0) rounded = 64;
    data = std::aligned_alloc(64, rounded);
    if (!data) throw std::bad_alloc();
}

Tensor::Storage::~Storage() { std::free(data); }

Tensor Tensor::Uninitialized(DType type, Shape shape) {
    Tensor t;
    t.dtype_ = type;
    t.size_ = ElementCount(shape);
    t.shape_ = std::move(shape);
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
        case DType::Float32: std::memcpy(out.data(), raw(), bytes()); break;
        case DType::Int64:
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
    Tensor t = *this;
    t.shape_ = std::move(shape);
    return t;
}

}  // namespace engine::infer

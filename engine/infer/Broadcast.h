#pragma once
// NumPy-style broadcasting for elementwise kernels: the output shape of several inputs and a
// walk over the output one innermost row at a time, with each input's offset and step.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/infer/OpContext.h"

namespace engine::infer::detail {

Shape BroadcastShapes(const Shape& a, const Shape& b);

// Strides of `in` seen in the rank of `out`; 0 along dims that broadcast.
std::vector<std::int64_t> BroadcastStrides(const Shape& in, const Shape& out);

// Calls row(count, offsets, steps) for each innermost run of the output, where offsets[k] is
// input k's element offset at the start of the run and steps[k] its step (0 or more) along
// it. Output elements are visited in order, so the output offset is a running total.
template <std::size_t N, typename Row>
void ForEachRow(const Shape& out, const std::array<const Shape*, N>& ins, Row&& row) {
    std::size_t rank = out.size();
    std::array<std::vector<std::int64_t>, N> strides;
    for (std::size_t k = 0; k < N; ++k) strides[k] = BroadcastStrides(*ins[k], out);
    // Merge neighbouring dims that every input walks contiguously, so that rows are long.
    std::vector<std::int64_t> dims;
    std::array<std::vector<std::int64_t>, N> st;
    for (std::size_t d = 0; d < rank; ++d) {
        if (out[d] == 1) continue;
        bool merge = !dims.empty();
        for (std::size_t k = 0; merge && k < N; ++k) merge = st[k].back() == strides[k][d] * out[d];
        if (merge) {
            dims.back() *= out[d];
            for (std::size_t k = 0; k < N; ++k) st[k].back() = strides[k][d];
        } else {
            dims.push_back(out[d]);
            for (std::size_t k = 0; k < N; ++k) st[k].push_back(strides[k][d]);
        }
    }
    std::array<std::int64_t, N> steps{};
    std::array<std::int64_t, N> offsets{};
    if (dims.empty()) {
        for (std::size_t k = 0; k < N; ++k) steps[k] = 0;
        row(std::int64_t{1}, offsets, steps);
        return;
    }
    for (std::int64_t d : dims)
        if (d == 0) return;
    std::size_t r = dims.size();
    std::int64_t inner = dims[r - 1];
    for (std::size_t k = 0; k < N; ++k) steps[k] = st[k][r - 1];
    std::vector<std::int64_t> counter(r, 0);
    for (;;) {
        row(inner, offsets, steps);
        std::size_t d = r - 1;
        for (;;) {
            if (d == 0) return;
            --d;
            ++counter[d];
            for (std::size_t k = 0; k < N; ++k) offsets[k] += st[k][d];
            if (counter[d] < dims[d]) break;
            for (std::size_t k = 0; k < N; ++k) offsets[k] -= st[k][d] * dims[d];
            counter[d] = 0;
        }
    }
}

// Applies dtype-generic code: calls f(T{}) with T the C++ type of `type`.
template <typename F>
decltype(auto) VisitType(DType type, F&& f) {
    switch (type) {
        case DType::Float32: return f(float{});
        case DType::Int64: return f(std::int64_t{});
        case DType::Int32: return f(std::int32_t{});
        case DType::Bool: return f(bool{});
    }
    return f(float{});
}

}  // namespace engine::infer::detail

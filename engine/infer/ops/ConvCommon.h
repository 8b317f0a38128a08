#pragma once
// What Conv and ConvTranspose share: 1-D attributes and operands, read and checked once.
#include <cstdint>
#include <vector>

#include "engine/infer/OpContext.h"

namespace engine::infer::detail {

struct Conv1dParams {
    std::int64_t stride = 1, dilation = 1, padBegin = 0, padEnd = 0, group = 1, outputPadding = 0;
};

struct Operands {
    const Tensor* x;
    const Tensor* w;
    const float* bias;
    std::int64_t n, c, l, k;
};

// The one value of a 1-D list attribute such as strides; fails on a 2-D convolution.
std::int64_t SingleInt(const OpContext& ctx, const char* name, std::int64_t fallback);
Conv1dParams ReadParams(const OpContext& ctx);
// Checks x [n, c, l], w and the optional bias (biasCount values).
Operands ReadOperands(OpContext& ctx, std::int64_t biasCount, bool transposed, std::int64_t group);
void FillBias(float* y, const float* bias, std::int64_t channels, std::int64_t length);

// The node's packed weights in a layout of `size` floats: those packed when the worker started
// (or by an earlier run) when they have that size, else packed now by pack(float* out) and
// kept when the weight is a constant of the model. The executor packs through the same
// functions ahead of the first run, so both see one layout.
template <class Pack>
Tensor PackedWeights(OpContext& ctx, std::int64_t size, Pack&& pack) {
    const bool constant = ctx.IsConstant(1);
    if (constant && ctx.Cache().valid() && ctx.Cache().size() == size) return ctx.Cache();
    Tensor packed = ctx.NewTensor(DType::Float32, {size});
    pack(packed.mutable_data<float>());
    if (constant) ctx.Cache() = packed;
    return packed;
}

// A buffer per thread that outlives the call; slot 0 holds padded or im2col inputs, slot 1
// an activated input.
std::vector<float>& Scratch(std::size_t n, int slot);

}  // namespace engine::infer::detail

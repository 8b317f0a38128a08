/*
 * Turns a convolution node's attributes and tensors into checked values that a 1-D kernel can use
 * without testing them again. ReadParams comes first, because ReadOperands divides by a group
 * count that must already be known to be positive. Bad input ends in Fail, while a missing
 * attribute takes its default. Scratch and FillBias serve the computation itself, with reusable
 * working memory and the starting values of the output.
 */
#include "engine/infer/ops/ConvCommon.h"

#include <algorithm>

namespace engine::infer::detail {

// The buffer only grows, so it may be longer than n and still hold values from an earlier call.
// Asking for the same slot again on one thread returns the same vector, and a larger n can move
// its storage and invalidate pointers already taken.
std::vector<float>& Scratch(std::size_t n, int slot) {
    thread_local std::vector<float> buffers[2];
    std::vector<float>& buffer = buffers[slot];
    if (buffer.size() < n) buffer.resize(n);
    return buffer;
}

std::int64_t SingleInt(const OpContext& ctx, const char* name, std::int64_t fallback) {
    std::vector<std::int64_t> v = ctx.AttrInts(name);
    if (v.empty()) return fallback;
    if (v.size() != 1) Fail(Str("only 1-D convolution is supported ('", name, "' has ", v.size(), " values)"));
    return v[0];
}

Conv1dParams ReadParams(const OpContext& ctx) {
    Conv1dParams p;
    p.stride = SingleInt(ctx, "strides", 1);
    p.dilation = SingleInt(ctx, "dilations", 1);
    p.group = ctx.AttrInt("group", 1);
    p.outputPadding = SingleInt(ctx, "output_padding", 0);
    std::vector<std::int64_t> pads = ctx.AttrInts("pads");
    if (!pads.empty() && pads.size() != 2) Fail("only 1-D convolution is supported (pads)");
    if (pads.size() == 2) {
        p.padBegin = pads[0];
        p.padEnd = pads[1];
    }
    if (p.stride < 1 || p.dilation < 1 || p.group < 1) Fail("strides, dilations and group must be positive");
    if (p.padBegin < 0 || p.padEnd < 0 || p.outputPadding < 0) Fail("pads must not be negative");
    // These caps bound later length arithmetic: both pads together add at most 2^25 columns.
    if (p.stride > (1 << 20) || p.dilation > (1 << 20) || p.padBegin > (1 << 24) || p.padEnd > (1 << 24) ||
        p.outputPadding > (1 << 20))
        Fail("strides, dilations or pads are out of range");
    return p;
}

Operands ReadOperands(OpContext& ctx, std::int64_t biasCount, bool transposed, std::int64_t group) {
    const Tensor& x = ctx.Input(0);
    const Tensor& w = ctx.Input(1);
    if (x.dtype() != DType::Float32 || w.dtype() != DType::Float32) Fail("inputs must be float32");
    if (x.rank() != 3 || w.rank() != 3)
        Fail(Str("only 1-D convolution is supported (input ", ShapeToString(x.shape()), ", weight ",
                 ShapeToString(w.shape()), ")"));
    Operands o{&x, &w, nullptr, x.dim(0), x.dim(1), x.dim(2), w.dim(2)};
    if (o.k < 1) Fail("kernel size must be positive");
    // The fallback is the weight's own length, so a node without kernel_shape passes.
    std::int64_t kernelAttr = SingleInt(ctx, "kernel_shape", o.k);
    if (kernelAttr != o.k) Fail("kernel_shape does not match the weight");
    if (o.c % group != 0) Fail(Str("channels ", o.c, " do not divide into ", group, " groups"));
    // A plain weight stores input channels per group: with dim(1) = 2 and group = 2, x must have 4
    // channels.
    if (!transposed && w.dim(1) * group != o.c)
        Fail(Str("weight ", ShapeToString(w.shape()), " does not fit ", o.c, " input channels in ", group, " groups"));
    if (transposed && w.dim(0) != o.c)
        Fail(Str("weight ", ShapeToString(w.shape()), " does not fit ", o.c, " input channels"));
    if (ctx.HasInput(2)) {
        const Tensor& b = ctx.Input(2);
        if (b.dtype() != DType::Float32 || b.size() != biasCount)
            Fail(Str("bias must be float32 with ", biasCount, " values"));
        o.bias = b.data<float>();
    }
    return o;
}

void FillBias(float* y, const float* bias, std::int64_t channels, std::int64_t length) {
    // Rows lie back to back, so channel m starts at m * length; a null bias clears them.
    for (std::int64_t m = 0; m < channels; ++m)
        std::fill_n(y + m * length, length, bias ? bias[m] : 0.f);
}

// Internal attribute set by the executor when it folds a LeakyRelu into the next Conv.

}  // namespace engine::infer::detail

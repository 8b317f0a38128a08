// 1-D Conv and ConvTranspose. Dense groups go through im2col (col2im) and one sgemm per group;
// depthwise convolution, where a product would be one row long, runs a direct loop.
#include <cblas.h>

#include <algorithm>
#include <cstring>

#include "engine/infer/Kernels.h"
#include "engine/infer/OpContext.h"

namespace engine::infer::detail {
namespace {

// Reused between calls on one worker thread; im2col buffers are the largest temporaries.
std::vector<float>& Scratch(std::size_t n) {
    thread_local std::vector<float> buffer;
    if (buffer.size() < n) buffer.resize(n);
    return buffer;
}

struct Conv1dParams {
    std::int64_t stride = 1, dilation = 1, padBegin = 0, padEnd = 0, group = 1, outputPadding = 0;
};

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
    if (p.stride > (1 << 20) || p.dilation > (1 << 20) || p.padBegin > (1 << 24) || p.padEnd > (1 << 24) ||
        p.outputPadding > (1 << 20))
        Fail("strides, dilations or pads are out of range");
    return p;
}

struct Operands {
    const Tensor* x;
    const Tensor* w;
    const float* bias;
    std::int64_t n, c, l, k;
};

Operands ReadOperands(OpContext& ctx, std::int64_t biasCount, bool transposed, std::int64_t group) {
    const Tensor& x = ctx.Input(0);
    const Tensor& w = ctx.Input(1);
    if (x.dtype() != DType::Float32 || w.dtype() != DType::Float32) Fail("inputs must be float32");
    if (x.rank() != 3 || w.rank() != 3)
        Fail(Str("only 1-D convolution is supported (input ", ShapeToString(x.shape()), ", weight ",
                 ShapeToString(w.shape()), ")"));
    Operands o{&x, &w, nullptr, x.dim(0), x.dim(1), x.dim(2), w.dim(2)};
    if (o.k < 1) Fail("kernel size must be positive");
    std::int64_t kernelAttr = SingleInt(ctx, "kernel_shape", o.k);
    if (kernelAttr != o.k) Fail("kernel_shape does not match the weight");
    if (o.c % group != 0) Fail(Str("channels ", o.c, " do not divide into ", group, " groups"));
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
    for (std::int64_t m = 0; m < channels; ++m)
        std::fill_n(y + m * length, length, bias ? bias[m] : 0.f);
}

void ConvKernel(OpContext& ctx) {
    Conv1dParams p = ReadParams(ctx);
    const Tensor& wt = ctx.Input(1);
    if (wt.rank() != 3) Fail(Str("only 1-D convolution is supported (weight ", ShapeToString(wt.shape()), ")"));
    const std::int64_t m = wt.dim(0);
    Operands o = ReadOperands(ctx, m, false, p.group);
    if (m % p.group != 0) Fail(Str("output channels ", m, " do not divide into ", p.group, " groups"));
    const std::int64_t span = p.dilation * (o.k - 1) + 1;
    std::string autoPad = ctx.AttrString("auto_pad", "NOTSET");
    if (autoPad == "SAME_UPPER" || autoPad == "SAME_LOWER") {
        std::int64_t out = (o.l + p.stride - 1) / p.stride;
        std::int64_t total = std::max<std::int64_t>(0, (out - 1) * p.stride + span - o.l);
        p.padBegin = autoPad == "SAME_UPPER" ? total / 2 : total - total / 2;
        p.padEnd = total - p.padBegin;
    } else if (autoPad == "VALID") {
        p.padBegin = p.padEnd = 0;
    } else if (autoPad != "NOTSET") {
        Fail("unknown auto_pad " + autoPad);
    }
    const std::int64_t padded = o.l + p.padBegin + p.padEnd;
    if (padded < span) Fail(Str("input length ", o.l, " is shorter than the kernel span ", span));
    const std::int64_t lout = (padded - span) / p.stride + 1;
    Tensor y = ctx.NewTensor(DType::Float32, {o.n, m, lout});

    const std::int64_t cg = o.c / p.group, mg = m / p.group, ck = cg * o.k;
    const float* xd = o.x->data<float>();
    const float* wd = o.w->data<float>();
    float* yd = y.mutable_data<float>();
    // Valid output range [t0, t1) for tap k: 0 <= t*stride + k*dilation - padBegin < l.
    auto range = [&](std::int64_t k, std::int64_t& t0, std::int64_t& t1) {
        std::int64_t off = k * p.dilation - p.padBegin;
        t0 = off >= 0 ? 0 : (-off + p.stride - 1) / p.stride;
        t1 = o.l - off <= 0 ? 0 : std::min(lout, (o.l - off + p.stride - 1) / p.stride);
        t0 = std::min(t0, t1);
    };
    for (std::int64_t b = 0; b < o.n; ++b) {
        const float* xb = xd + b * o.c * o.l;
        float* yb = yd + b * m * lout;
        FillBias(yb, o.bias, m, lout);
        if (cg == 1) {
            // Depthwise (or channel-multiplier) convolution: one input row per output row.
            for (std::int64_t oc = 0; oc < m; ++oc) {
                const float* xr = xb + (oc / mg) * o.l;
                float* yr = yb + oc * lout;
                for (std::int64_t k = 0; k < o.k; ++k) {
                    float wv = wd[oc * o.k + k];
                    std::int64_t t0, t1;
                    range(k, t0, t1);
                    std::int64_t off = k * p.dilation - p.padBegin;
                    if (p.stride == 1) {
                        const float* xs = xr + off;
                        for (std::int64_t t = t0; t < t1; ++t) yr[t] += wv * xs[t];
                    } else {
                        for (std::int64_t t = t0; t < t1; ++t) yr[t] += wv * xr[t * p.stride + off];
                    }
                }
            }
            continue;
        }
        const bool direct = o.k == 1 && p.stride == 1 && p.padBegin == 0 && lout == o.l;
        float* col = nullptr;
        if (!direct) {
            ctx.CheckShape({ck, lout}, DType::Float32);
            col = Scratch(static_cast<std::size_t>(ck * lout)).data();
        }
        for (std::int64_t g = 0; g < p.group; ++g) {
            const float* xg = xb + g * cg * o.l;
            const float* src = xg;
            if (!direct) {
                for (std::int64_t c = 0; c < cg; ++c) {
                    for (std::int64_t k = 0; k < o.k; ++k) {
                        float* row = col + (c * o.k + k) * lout;
                        std::int64_t t0, t1;
                        range(k, t0, t1);
                        std::int64_t off = k * p.dilation - p.padBegin;
                        std::fill(row, row + t0, 0.f);
                        if (p.stride == 1) {
                            std::memcpy(row + t0, xg + c * o.l + t0 + off, sizeof(float) * (t1 - t0));
                        } else {
                            for (std::int64_t t = t0; t < t1; ++t) row[t] = xg[c * o.l + t * p.stride + off];
                        }
                        std::fill(row + t1, row + lout, 0.f);
                    }
                }
                src = col;
            }
            cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, static_cast<int>(mg), static_cast<int>(lout),
                        static_cast<int>(ck), 1.f, wd + g * mg * ck, static_cast<int>(ck), src,
                        static_cast<int>(lout), 1.f, yb + g * mg * lout, static_cast<int>(lout));
        }
    }
    ctx.SetOutput(0, std::move(y));
}

void ConvTransposeKernel(OpContext& ctx) {
    Conv1dParams p = ReadParams(ctx);
    const Tensor& wt = ctx.Input(1);
    if (wt.rank() != 3) Fail(Str("only 1-D convolution is supported (weight ", ShapeToString(wt.shape()), ")"));
    const std::int64_t m = wt.dim(1) * p.group;
    Operands o = ReadOperands(ctx, m, true, p.group);
    const std::int64_t span = p.dilation * (o.k - 1) + 1;
    const std::int64_t full = p.stride * (o.l - 1) + p.outputPadding + span;
    std::string autoPad = ctx.AttrString("auto_pad", "NOTSET");
    std::int64_t outShape = SingleInt(ctx, "output_shape", -1);
    if (outShape >= 0 || autoPad == "SAME_UPPER" || autoPad == "SAME_LOWER") {
        std::int64_t target = outShape >= 0 ? outShape : o.l * p.stride;
        std::int64_t total = full - target;
        if (total < 0) Fail("output_shape is larger than the convolution produces");
        p.padBegin = autoPad == "SAME_UPPER" ? total / 2 : total - total / 2;
        p.padEnd = total - p.padBegin;
    } else if (autoPad == "VALID") {
        p.padBegin = p.padEnd = 0;
    }
    const std::int64_t lout = full - p.padBegin - p.padEnd;
    if (lout < 0) Fail("pads are larger than the output");
    Tensor y = ctx.NewTensor(DType::Float32, {o.n, m, lout});

    const std::int64_t cg = o.c / p.group, mg = m / p.group, mk = mg * o.k;
    ctx.CheckShape({mk, o.l}, DType::Float32);
    float* col = Scratch(static_cast<std::size_t>(mk * o.l)).data();
    const float* xd = o.x->data<float>();
    const float* wd = o.w->data<float>();
    float* yd = y.mutable_data<float>();
    for (std::int64_t b = 0; b < o.n; ++b) {
        float* yb = yd + b * m * lout;
        FillBias(yb, o.bias, m, lout);
        for (std::int64_t g = 0; g < p.group; ++g) {
            // col[mg*k, l] = W_g^T x_g, then each column adds into the output at its tap.
            cblas_sgemm(CblasRowMajor, CblasTrans, CblasNoTrans, static_cast<int>(mk), static_cast<int>(o.l),
                        static_cast<int>(cg), 1.f, wd + g * cg * mk, static_cast<int>(mk),
                        xd + (b * o.c + g * cg) * o.l, static_cast<int>(o.l), 0.f, col, static_cast<int>(o.l));
            for (std::int64_t oc = 0; oc < mg; ++oc) {
                float* yr = yb + (g * mg + oc) * lout;
                for (std::int64_t k = 0; k < o.k; ++k) {
                    const float* cr = col + (oc * o.k + k) * o.l;
                    std::int64_t off = k * p.dilation - p.padBegin;
                    // 0 <= i*stride + off < lout
                    std::int64_t i0 = off >= 0 ? 0 : (-off + p.stride - 1) / p.stride;
                    std::int64_t i1 = lout - off <= 0 ? 0 : std::min(o.l, (lout - off + p.stride - 1) / p.stride);
                    for (std::int64_t i = i0; i < i1; ++i) yr[i * p.stride + off] += cr[i];
                }
            }
        }
    }
    ctx.SetOutput(0, std::move(y));
}

}  // namespace

void AddConvKernels(KernelTable& t) {
    t["Conv"] = ConvKernel;
    t["ConvTranspose"] = ConvTransposeKernel;
}

}  // namespace engine::infer::detail

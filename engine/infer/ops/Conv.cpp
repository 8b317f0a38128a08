// 1-D Conv. Stride 1 with dense groups runs on the register kernel (ConvTaps.h) or, on
// older CPUs, one BLAS product per tap; strided convolution goes through im2col; depthwise
// convolution, where a product would be one row long, runs a direct loop.
#include "engine/infer/Blas.h"

#include <algorithm>
#include <cstring>

#include "engine/infer/Broadcast.h"
#include "engine/infer/Kernels.h"
#include "engine/infer/ThreadPool.h"
#include "engine/infer/ops/ConvCommon.h"
#include "engine/infer/ops/ConvTaps.h"
#include "engine/infer/ops/ConvWinograd.h"

namespace engine::infer::detail {
namespace {

constexpr const char* kPreLeakyAlpha = "pofo.pre_leaky_alpha";

void AddResidual(OpContext& ctx, const Tensor& r, Tensor& y) {
    if (r.dtype() != DType::Float32) Fail("the residual must be float32");
    Shape shape = BroadcastShapes(r.shape(), y.shape());
    if (shape != y.shape()) {
        // The sum is larger than the convolution's output: materialize it.
        Tensor z = ctx.NewTensor(DType::Float32, shape);
        float* pz = z.mutable_data<float>();
        const float* pa = y.data<float>();
        const float* pb = r.data<float>();
        std::int64_t at = 0;
        ForEachRow<2>(shape, {&y.shape(), &r.shape()}, [&](std::int64_t n, auto off, auto step) {
            for (std::int64_t i = 0; i < n; ++i) pz[at + i] = pa[off[0] + i * step[0]] + pb[off[1] + i * step[1]];
            at += n;
        });
        y = std::move(z);
        return;
    }
    const float* pr = r.data<float>();
    float* py = y.mutable_data<float>();
    if (r.shape() == y.shape()) {
        ctx.pool().ParallelFor(y.size(), 1 << 14, [&](std::int64_t i0, std::int64_t i1) {
            for (std::int64_t i = i0; i < i1; ++i) py[i] += pr[i];
        });
        return;
    }
    std::int64_t at = 0;
    ForEachRow<1>(y.shape(), {&r.shape()}, [&](std::int64_t n, auto off, auto step) {
        for (std::int64_t i = 0; i < n; ++i) py[at + i] += pr[off[0] + i * step[0]];
        at += n;
    });
}

// Valid output range [t0, t1) for tap k: 0 <= t*stride + k*dilation - padBegin < l.
void TapRange(const Conv1dParams& p, std::int64_t l, std::int64_t lout, std::int64_t k, std::int64_t& t0,
              std::int64_t& t1) {
    std::int64_t off = k * p.dilation - p.padBegin;
    t0 = off >= 0 ? 0 : (-off + p.stride - 1) / p.stride;
    t1 = l - off <= 0 ? 0 : std::min(lout, (l - off + p.stride - 1) / p.stride);
    t0 = std::min(t0, t1);
}

// One input row per output row (depthwise or channel multiplier): a direct loop per tap.
void DepthwiseConv(ThreadPool& pool, const Conv1dParams& p, const float* xd, const Operands& o, std::int64_t m,
                   std::int64_t mg, std::int64_t lout, float* yd) {
    const float* wd = o.w->data<float>();
    for (std::int64_t b = 0; b < o.n; ++b) {
        const float* xb = xd + b * o.c * o.l;
        float* yb = yd + b * m * lout;
        pool.ParallelFor(m, 4, [&](std::int64_t m0, std::int64_t m1) {
            for (std::int64_t oc = m0; oc < m1; ++oc) {
                const float* xr = xb + (oc / mg) * o.l;
                float* yr = yb + oc * lout;
                for (std::int64_t k = 0; k < o.k; ++k) {
                    const float wv = wd[oc * o.k + k];
                    std::int64_t t0, t1;
                    TapRange(p, o.l, lout, k, t0, t1);
                    const std::int64_t off = k * p.dilation - p.padBegin;
                    if (p.stride == 1) {
                        const float* xs = xr + off;
                        for (std::int64_t t = t0; t < t1; ++t) yr[t] += wv * xs[t];
                    } else {
                        for (std::int64_t t = t0; t < t1; ++t) yr[t] += wv * xr[t * p.stride + off];
                    }
                }
            }
        });
    }
}

// Strided convolution: im2col of the whole input, one product per group.
void StridedConv(OpContext& ctx, const Conv1dParams& p, const float* xd, const Operands& o, std::int64_t m,
                 std::int64_t lout, float* yd) {
    const std::int64_t cg = o.c / p.group, mg = m / p.group, ck = cg * o.k;
    const float* wd = o.w->data<float>();
    ctx.CheckShape({ck, lout}, DType::Float32);
    float* col = Scratch(static_cast<std::size_t>(ck * lout), 0).data();
    for (std::int64_t b = 0; b < o.n; ++b) {
        for (std::int64_t g = 0; g < p.group; ++g) {
            const float* xg = xd + (b * o.c + g * cg) * o.l;
            for (std::int64_t c = 0; c < cg; ++c)
                for (std::int64_t k = 0; k < o.k; ++k) {
                    float* row = col + (c * o.k + k) * lout;
                    std::int64_t t0, t1;
                    TapRange(p, o.l, lout, k, t0, t1);
                    const std::int64_t off = k * p.dilation - p.padBegin;
                    std::fill(row, row + t0, 0.f);
                    for (std::int64_t t = t0; t < t1; ++t) row[t] = xg[c * o.l + t * p.stride + off];
                    std::fill(row + t1, row + lout, 0.f);
                }
            Sgemm(CblasNoTrans, CblasNoTrans, static_cast<int>(mg), static_cast<int>(lout),
                        static_cast<int>(ck), 1.f, wd + g * mg * ck, static_cast<int>(ck), col,
                        static_cast<int>(lout), 1.f, yd + (b * m + g * mg) * lout, static_cast<int>(lout));
        }
    }
}

// [group][tap][mg][cg], so each tap's matrix is contiguous for the BLAS path.
Tensor TapMajorWeights(OpContext& ctx, const Tensor& wt, std::int64_t group) {
    const std::int64_t mg = wt.dim(0) / group, cg = wt.dim(1), kk = wt.dim(2);
    const float* w = wt.data<float>();
    return PackedWeights(ctx, wt.size(), [&](float* dst) {
        for (std::int64_t g = 0; g < group; ++g)
            for (std::int64_t k = 0; k < kk; ++k)
                for (std::int64_t oc = 0; oc < mg; ++oc)
                    for (std::int64_t c = 0; c < cg; ++c)
                        dst[((g * kk + k) * mg + oc) * cg + c] = w[((g * mg + oc) * cg + c) * kk + k];
    });
}

// Each group's rows packed for the register kernel.
Tensor RegisterWeights(OpContext& ctx, const Tensor& wt, std::int64_t group) {
    const std::int64_t mg = wt.dim(0) / group, cg = wt.dim(1), kk = wt.dim(2);
    const std::int64_t groupPacked = PackedConvWeightsSize(mg, cg, kk);
    return PackedWeights(ctx, groupPacked * group, [&](float* dst) {
        for (std::int64_t g = 0; g < group; ++g)
            PackConvWeights(wt.data<float>() + g * mg * cg * kk, mg, cg, kk, dst + g * groupPacked);
    });
}

// Stride 1: y += W_k x_padded[:, t + k*dilation] for each tap k, one product per tap over
// the padded input, with no im2col copy. The time axis is cut into column blocks, which
// keeps each block of y in cache across the taps and spreads the blocks over the threads.
// One row of the padded input: zeros, x (activated when a LeakyRelu was folded in), zeros.
// dst = LeakyRelu(src): plain locals and restrict pointers, so that it vectorizes (a captured
// alpha may alias the output and is reloaded on every element).
void LeakyCopy(const float* __restrict src, float* __restrict dst, std::int64_t n, float alpha) {
    for (std::int64_t i = 0; i < n; ++i) dst[i] = src[i] >= 0 ? src[i] : src[i] * alpha;
}

void PadRow(const float* x, std::int64_t l, std::int64_t before, std::int64_t length, bool leaky, float alpha,
            float* row) {
    std::fill_n(row, before, 0.f);
    if (leaky) {
        LeakyCopy(x, row + before, l, alpha);
    } else {
        std::memcpy(row + before, x, sizeof(float) * l);
    }
    std::fill(row + before + l, row + length, 0.f);
}

void ShiftedTapConv(OpContext& ctx, const Conv1dParams& p, const float* xd, const Operands& o, std::int64_t m,
                    std::int64_t lout, float* yd, bool leaky, float alpha) {
    const std::int64_t cg = o.c / p.group, mg = m / p.group, kk = o.k;
    const bool direct = kk == 1 && p.padBegin == 0 && lout == o.l && !leaky;
    // One tap: [group][mg][cg] is the weight's own layout, nothing to pack.
    Tensor packed = kk == 1 ? *o.w : TapMajorWeights(ctx, *o.w, p.group);
    const float* wp = packed.data<float>();
    const std::int64_t lp = direct ? o.l : p.padBegin + o.l + p.padEnd;
    const float* src = xd;
    ThreadPool& pool = ctx.pool();
    for (std::int64_t b = 0; b < o.n; ++b) {
        const float* xb = xd + b * o.c * o.l;
        if (!direct) {
            ctx.CheckShape({o.c, lp}, DType::Float32);
            float* xp = Scratch(static_cast<std::size_t>(o.c * lp), 0).data();
            pool.ParallelFor(o.c, 4, [&](std::int64_t c0, std::int64_t c1) {
                for (std::int64_t c = c0; c < c1; ++c) PadRow(xb + c * o.l, o.l, p.padBegin, lp, leaky, alpha, xp + c * lp);
            });
            src = xp;
        } else {
            src = xb;
        }
        float* yb = yd + b * m * lout;
        // Tasks are (group, row chunk, column block); short sequences are cut finer so that
        // every thread gets work.
        const std::int64_t want = 2 * pool.size();
        std::int64_t block = 1024;
        if ((lout + block - 1) / block * p.group < want)
            block = std::max<std::int64_t>(256, ((lout + want - 1) / want + 63) / 64 * 64);
        const std::int64_t blocks = (lout + block - 1) / block;
        std::int64_t split = 1;
        while (blocks * p.group * split < want && mg / (split * 2) >= 32) split *= 2;
        const std::int64_t rows = (mg + split - 1) / split;
        pool.ParallelFor(blocks * p.group * split, 1, [&](std::int64_t j0, std::int64_t j1) {
            for (std::int64_t j = j0; j < j1; ++j) {
                const std::int64_t g = j % p.group, r0 = (j / p.group) % split * rows;
                const std::int64_t t0 = j / (p.group * split) * block;
                const std::int64_t n = std::min(block, lout - t0), mr = std::min(rows, mg - r0);
                if (mr <= 0) continue;
                for (std::int64_t k = 0; k < kk; ++k)
                    Sgemm(CblasNoTrans, CblasNoTrans, static_cast<int>(mr), static_cast<int>(n),
                                static_cast<int>(cg), 1.f, wp + ((g * kk + k) * mg + r0) * cg, static_cast<int>(cg),
                                src + g * cg * lp + t0 + k * p.dilation, static_cast<int>(lp), 1.f,
                                yb + (g * mg + r0) * lout + t0, static_cast<int>(lout));
            }
        });
    }
}

// Stride 1 on the register kernel. Each task copies the input columns its output block
// needs (zero-padded, activated when a LeakyRelu was folded in) into a buffer of its own
// thread, which then stays in cache while every row of the block is computed; bias and
// residual are added as the results are stored, so y is written once.
void RegisterTapConv(OpContext& ctx, const Conv1dParams& p, const Operands& o, std::int64_t m, std::int64_t lout,
                     float* yd, bool leaky, float alpha, const float* residual) {
    const std::int64_t cg = o.c / p.group, mg = m / p.group, kk = o.k;
    const std::int64_t groupPacked = PackedConvWeightsSize(mg, cg, kk);
    Tensor packed = RegisterWeights(ctx, *o.w, p.group);
    const float* wp = packed.data<float>();
    const float* xd = o.x->data<float>();
    const std::int64_t span = p.dilation * (kk - 1);
    ThreadPool& pool = ctx.pool();
    const std::int64_t want = 2 * pool.size();
    // About 480 columns: a task's input block (channels x columns) stays within L2.
    std::int64_t block = 10 * kTapCols;
    if ((lout + block - 1) / block * p.group < want)
        block = std::max<std::int64_t>(2 * kTapCols, ((lout + want - 1) / want + kTapCols - 1) / kTapCols * kTapCols);
    const std::int64_t blocks = (lout + block - 1) / block;
    std::int64_t split = 1;
    while (blocks * p.group * split < want && mg / (split * 2) >= 32) split *= 2;
    const std::int64_t rows = ((mg + split - 1) / split + kTapRows - 1) / kTapRows * kTapRows;
    const std::int64_t ls = block + span + kTapCols;  // row stride of a task's input block
    ctx.CheckShape({cg, ls}, DType::Float32);
    for (std::int64_t b = 0; b < o.n; ++b) {
        const float* xb = xd + b * o.c * o.l;
        float* yb = yd + b * m * lout;
        const float* rb = residual ? residual + b * m * lout : nullptr;
        pool.ParallelFor(blocks * p.group * split, 1, [&](std::int64_t j0, std::int64_t j1) {
            thread_local std::vector<float> local;
            if (local.size() < static_cast<std::size_t>(cg * ls)) local.resize(static_cast<std::size_t>(cg * ls));
            for (std::int64_t j = j0; j < j1; ++j) {
                const std::int64_t g = j % p.group, r0 = (j / p.group) % split * rows;
                const std::int64_t t0 = j / (p.group * split) * block;
                const std::int64_t n = std::min(block, lout - t0), mr = std::min(rows, mg - r0);
                if (mr <= 0) continue;
                // Input columns t0 - padBegin .. t0 - padBegin + n + span, zero outside x.
                const std::int64_t first = t0 - p.padBegin;
                for (std::int64_t c = 0; c < cg; ++c) {
                    const float* xr = xb + (g * cg + c) * o.l;
                    float* row = local.data() + c * ls;
                    const std::int64_t lo = std::clamp<std::int64_t>(-first, 0, ls);
                    const std::int64_t hi = std::clamp<std::int64_t>(o.l - first, lo, ls);
                    std::fill(row, row + lo, 0.f);
                    if (leaky) {
                        LeakyCopy(xr + first + lo, row + lo, hi - lo, alpha);
                    } else {
                        std::memcpy(row + lo, xr + first + lo, sizeof(float) * (hi - lo));
                    }
                    std::fill(row + hi, row + ls, 0.f);
                }
                const std::int64_t yoff = g * mg * lout + t0;
                ConvTaps(wp + g * groupPacked, cg, kk, p.dilation, local.data(), ls, yb + yoff, lout,
                         o.bias ? o.bias + g * mg : nullptr, rb ? rb + yoff : nullptr, r0, r0 + mr, n);
            }
        });
    }
}

// auto_pad into explicit pads, for an input of length l.
void ResolvePads(const OpContext& ctx, std::int64_t l, std::int64_t span, Conv1dParams& p) {
    std::string autoPad = ctx.AttrString("auto_pad", "NOTSET");
    if (autoPad == "SAME_UPPER" || autoPad == "SAME_LOWER") {
        std::int64_t out = (l + p.stride - 1) / p.stride;
        std::int64_t total = std::max<std::int64_t>(0, (out - 1) * p.stride + span - l);
        p.padBegin = autoPad == "SAME_UPPER" ? total / 2 : total - total / 2;
        p.padEnd = total - p.padBegin;
    } else if (autoPad == "VALID") {
        p.padBegin = p.padEnd = 0;
    } else if (autoPad != "NOTSET") {
        Fail("unknown auto_pad " + autoPad);
    }
}

enum class ConvPath { Depthwise, Strided, ShiftedTaps, RegisterTaps, Winograd };

// The kernel a convolution runs on. Only stride-1 paths pack weights, and for stride 1 the
// pads do not depend on the input's length, so this is known before the first run.
ConvPath ChoosePath(const Conv1dParams& p, std::int64_t c, std::int64_t m, std::int64_t k, bool leaky) {
    const std::int64_t cg = c / p.group;
    // A 1x1 convolution with no pads is a product over x as it is.
    const bool direct = k == 1 && p.padBegin == 0 && p.padEnd == 0 && !leaky;
    if (cg > 1 && p.stride == 1 && !direct && ConvTapsSupported())
        return p.group == 1 && WinogradFits(c, m, k, p.dilation) ? ConvPath::Winograd : ConvPath::RegisterTaps;
    if (cg == 1) return ConvPath::Depthwise;
    return p.stride != 1 ? ConvPath::Strided : ConvPath::ShiftedTaps;
}

// Packs a constant weight in the layout its path uses, ahead of the first run. A node the
// run would reject is left alone: the run names the fault.
void ConvPack(OpContext& ctx) {
    if (!ctx.IsConstant(1)) return;
    const Tensor& wt = ctx.Input(1);
    if (wt.dtype() != DType::Float32 || wt.rank() != 3 || wt.size() == 0) return;
    Conv1dParams p = ReadParams(ctx);
    const std::int64_t m = wt.dim(0), k = wt.dim(2);
    if (m % p.group != 0 || p.stride != 1) return;
    const std::int64_t span = p.dilation * (k - 1) + 1;
    ResolvePads(ctx, span, span, p);  // stride 1: any length gives the same pads
    switch (ChoosePath(p, wt.dim(1) * p.group, m, k, ctx.Attr(kPreLeakyAlpha) != nullptr)) {
    case ConvPath::Winograd: WinogradWeights(ctx, wt); break;
    case ConvPath::RegisterTaps: RegisterWeights(ctx, wt, p.group); break;
    case ConvPath::ShiftedTaps:
        if (k > 1) TapMajorWeights(ctx, wt, p.group);
        break;
    default: break;
    }
}

void ConvKernel(OpContext& ctx) {
    Conv1dParams p = ReadParams(ctx);
    const Tensor& wt = ctx.Input(1);
    if (wt.rank() != 3) Fail(Str("only 1-D convolution is supported (weight ", ShapeToString(wt.shape()), ")"));
    const std::int64_t m = wt.dim(0);
    Operands o = ReadOperands(ctx, m, false, p.group);
    if (m % p.group != 0) Fail(Str("output channels ", m, " do not divide into ", p.group, " groups"));
    const std::int64_t span = p.dilation * (o.k - 1) + 1;
    ResolvePads(ctx, o.l, span, p);
    const std::int64_t padded = o.l + p.padBegin + p.padEnd;
    if (padded < span) Fail(Str("input length ", o.l, " is shorter than the kernel span ", span));
    const std::int64_t lout = (padded - span) / p.stride + 1;
    Tensor y = ctx.NewTensor(DType::Float32, {o.n, m, lout});
    float* yd = y.mutable_data<float>();
    ThreadPool& pool = ctx.pool();

    // Fused by the executor: a LeakyRelu on the input and an Add of a residual on the output.
    const Attribute* pre = ctx.Attr(kPreLeakyAlpha);
    const float alpha = pre ? pre->f : 1.f;
    const ConvPath path = ChoosePath(p, o.c, m, o.k, pre != nullptr);
    // A residual of the output's shape joins the products as they are stored (or, on the
    // BLAS paths, before they accumulate onto y).
    const bool residualFirst = ctx.HasInput(3) && ctx.Input(3).shape() == y.shape();
    if (path == ConvPath::Winograd || path == ConvPath::RegisterTaps) {
        const float* residual = residualFirst ? ctx.Input(3).data<float>() : nullptr;
        if (path == ConvPath::Winograd)
            WinogradConv(ctx, p, o, m, lout, yd, pre != nullptr, alpha, residual);
        else
            RegisterTapConv(ctx, p, o, m, lout, yd, pre != nullptr, alpha, residual);
        if (ctx.HasInput(3) && !residualFirst) AddResidual(ctx, ctx.Input(3), y);
        ctx.SetOutput(0, std::move(y));
        return;
    }
    for (std::int64_t b = 0; b < o.n; ++b) {
        float* yb = yd + b * m * lout;
        pool.ParallelFor(m, 16, [&](std::int64_t m0, std::int64_t m1) {
            for (std::int64_t oc = m0; oc < m1; ++oc) std::fill_n(yb + oc * lout, lout, o.bias ? o.bias[oc] : 0.f);
        });
    }
    if (residualFirst) AddResidual(ctx, ctx.Input(3), y);

    const float* xd = o.x->data<float>();
    if (pre && path != ConvPath::ShiftedTaps) {
        // These paths read x directly; give them the activated input.
        {
            ctx.CheckShape(o.x->shape(), DType::Float32);
            float* act = Scratch(static_cast<std::size_t>(o.x->size()), 1).data();
            const std::int64_t total = o.x->size();
            pool.ParallelFor(total, 1 << 14, [&](std::int64_t i0, std::int64_t i1) {
                for (std::int64_t i = i0; i < i1; ++i) act[i] = xd[i] >= 0 ? xd[i] : xd[i] * alpha;
            });
            xd = act;
        }
    }
    if (path == ConvPath::Depthwise) {
        DepthwiseConv(pool, p, xd, o, m, m / p.group, lout, yd);
    } else if (path == ConvPath::Strided) {
        StridedConv(ctx, p, xd, o, m, lout, yd);
    } else {
        ShiftedTapConv(ctx, p, xd, o, m, lout, yd, pre != nullptr, alpha);
    }
    if (ctx.HasInput(3) && !residualFirst) AddResidual(ctx, ctx.Input(3), y);
    ctx.SetOutput(0, std::move(y));
}

}  // namespace

void AddConvKernels(KernelTable& t) { t["Conv"] = ConvKernel; }
void AddConvPackers(PackerTable& t) { t["Conv"] = ConvPack; }

}  // namespace engine::infer::detail

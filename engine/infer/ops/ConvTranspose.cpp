// 1-D ConvTranspose. With the register kernel (ConvTaps.h) it runs as `stride` ordinary
// convolutions, one per output phase: output t = q * stride + r gets only the taps
// k = r + j * stride, from inputs q - j. Otherwise, per group, col = W^T x with one BLAS
// product and col2im adds each column into the output at its tap.
#include "engine/infer/Blas.h"

#include <algorithm>

#include "engine/infer/Kernels.h"
#include "engine/infer/ThreadPool.h"
#include "engine/infer/ops/ConvCommon.h"
#include "engine/infer/ops/ConvTaps.h"

namespace engine::infer::detail {
namespace {

// Taps of phase r: k = r, r + stride, ... below the kernel size.
std::int64_t PhaseTaps(std::int64_t k, std::int64_t stride, std::int64_t r) { return r < k ? (k - r + stride - 1) / stride : 0; }

// Weights per group and phase, each as a convolution [mg, cg, taps] with its taps reversed
// (input q - j is column q - (taps - 1) + (taps - 1 - j) of a shifted input), then packed.
Tensor PackPhases(OpContext& ctx, const Tensor& wt, const Conv1dParams& p, std::vector<std::int64_t>& offsets) {
    const std::int64_t cg = wt.dim(0) / p.group, mg = wt.dim(1), k = wt.dim(2);
    offsets.clear();
    std::int64_t total = 0;
    for (std::int64_t g = 0; g < p.group; ++g)
        for (std::int64_t r = 0; r < p.stride; ++r) {
            offsets.push_back(total);
            total += PackedConvWeightsSize(mg, cg, PhaseTaps(k, p.stride, r));
        }
    const float* w = wt.data<float>();  // [c, mg, k]
    return PackedWeights(ctx, std::max<std::int64_t>(total, 1), [&](float* dst) {
        std::vector<float> phase;
        for (std::int64_t g = 0; g < p.group; ++g)
            for (std::int64_t r = 0; r < p.stride; ++r) {
                const std::int64_t taps = PhaseTaps(k, p.stride, r);
                if (taps == 0) continue;
                phase.assign(static_cast<std::size_t>(mg * cg * taps), 0.f);
                for (std::int64_t oc = 0; oc < mg; ++oc)
                    for (std::int64_t c = 0; c < cg; ++c)
                        for (std::int64_t j = 0; j < taps; ++j)
                            phase[(oc * cg + c) * taps + (taps - 1 - j)] = w[((g * cg + c) * mg + oc) * k + r + j * p.stride];
                PackConvWeights(phase.data(), mg, cg, taps, dst + offsets[g * p.stride + r]);
            }
    });
}

// The phase path runs on the register kernel for dilation 1 and kernels of sane size.
bool PhasePathFits(const Conv1dParams& p, std::int64_t k) {
    return p.dilation == 1 && k <= (std::int64_t{1} << 16) && ConvTapsSupported();
}

// Packs a constant weight for the phase path ahead of the first run; the run checks the rest.
void ConvTransposePack(OpContext& ctx) {
    if (!ctx.IsConstant(1)) return;
    const Tensor& wt = ctx.Input(1);
    if (wt.dtype() != DType::Float32 || wt.rank() != 3 || wt.size() == 0) return;
    const Conv1dParams p = ReadParams(ctx);
    if (wt.dim(0) % p.group != 0 || !PhasePathFits(p, wt.dim(2))) return;
    std::vector<std::int64_t> offsets;
    PackPhases(ctx, wt, p, offsets);
}

void PhaseConvTranspose(OpContext& ctx, const Operands& o, const Conv1dParams& p, std::int64_t m, std::int64_t lout,
                        float* yd) {
    const std::int64_t cg = o.c / p.group, mg = m / p.group;
    std::vector<std::int64_t> offsets;
    Tensor packed = PackPhases(ctx, *o.w, p, offsets);
    const float* wp = packed.data<float>();
    const float* xd = o.x->data<float>();
    ThreadPool& pool = ctx.pool();
    // Output t = q * stride + r - padBegin, for the q that land inside [0, lout).
    auto qRange = [&](std::int64_t r, std::int64_t& q0, std::int64_t& q1) {
        const std::int64_t lo = p.padBegin - r, hi = lout - 1 + p.padBegin - r;  // q * stride in [lo, hi]
        q0 = lo <= 0 ? 0 : (lo + p.stride - 1) / p.stride;
        if (lo < 0) q0 = -((-lo) / p.stride);
        q1 = hi < 0 ? q0 : hi / p.stride + 1;
        q1 = std::max(q1, q0);
    };
    // Tasks are (group, block of q); each computes every phase of its block, so the output
    // columns it interleaves stay in cache until they are complete.
    const std::int64_t block = 10 * kTapCols;
    std::int64_t qLow = 0, qHigh = 0;
    for (std::int64_t r = 0; r < p.stride; ++r) {
        std::int64_t q0, q1;
        qRange(r, q0, q1);
        if (q1 > q0) {
            qLow = qHigh > qLow ? std::min(qLow, q0) : q0;
            qHigh = std::max(qHigh, q1);
        }
    }
    const std::int64_t blocks = (qHigh - qLow + block - 1) / block;
    const std::int64_t maxTaps = PhaseTaps(o.k, p.stride, 0);
    const std::int64_t ls = block + maxTaps + kTapCols;
    ctx.CheckShape({cg, ls}, DType::Float32);
    ctx.CheckShape({mg, block}, DType::Float32);
    for (std::int64_t b = 0; b < o.n; ++b) {
        const float* xb = xd + b * o.c * o.l;
        float* yb = yd + b * m * lout;
        pool.ParallelFor(blocks * p.group, 1, [&](std::int64_t j0, std::int64_t j1) {
            thread_local std::vector<float> local, out;
            if (local.size() < static_cast<std::size_t>(cg * ls)) local.resize(static_cast<std::size_t>(cg * ls));
            if (out.size() < static_cast<std::size_t>(mg * block)) out.resize(static_cast<std::size_t>(mg * block));
            for (std::int64_t j = j0; j < j1; ++j) {
                const std::int64_t g = j % p.group, blockStart = qLow + (j / p.group) * block;
                const float* bias = o.bias ? o.bias + g * mg : nullptr;
                // One copy of the inputs the block needs, q - (maxTaps - 1) .. q + block - 1
                // (+ slack), zero outside x; each phase reads it from its own offset.
                const std::int64_t first = blockStart - (maxTaps - 1);
                for (std::int64_t c = 0; c < cg; ++c) {
                    const float* xr = xb + (g * cg + c) * o.l;
                    float* row = local.data() + c * ls;
                    const std::int64_t lo = std::clamp<std::int64_t>(-first, 0, ls);
                    const std::int64_t hi = std::clamp<std::int64_t>(o.l - first, lo, ls);
                    std::fill(row, row + lo, 0.f);
                    std::copy(xr + first + lo, xr + first + hi, row + lo);
                    std::fill(row + hi, row + ls, 0.f);
                }
                for (std::int64_t r = 0; r < p.stride; ++r) {
                    std::int64_t q0, q1;
                    qRange(r, q0, q1);
                    const std::int64_t start = std::max(q0, blockStart), stop = std::min(q1, blockStart + block);
                    const std::int64_t n = stop - start;
                    if (n <= 0) continue;
                    const std::int64_t taps = PhaseTaps(o.k, p.stride, r);
                    if (taps == 0) {
                        for (std::int64_t oc = 0; oc < mg; ++oc)
                            for (std::int64_t i = 0; i < n; ++i) out[oc * block + i] = bias ? bias[oc] : 0.f;
                    } else {
                        const std::int64_t offset = (start - (taps - 1)) - first;
                        ConvTaps(wp + offsets[g * p.stride + r], cg, taps, 1, local.data() + offset, ls, out.data(),
                                 block, bias, nullptr, 0, mg, n);
                    }
                    for (std::int64_t oc = 0; oc < mg; ++oc) {
                        float* yr = yb + (g * mg + oc) * lout + (start * p.stride + r - p.padBegin);
                        const float* src = out.data() + oc * block;
                        for (std::int64_t i = 0; i < n; ++i) yr[i * p.stride] = src[i];
                    }
                }
            }
        });
    }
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

    if (PhasePathFits(p, o.k)) {
        PhaseConvTranspose(ctx, o, p, m, lout, y.mutable_data<float>());
        ctx.SetOutput(0, std::move(y));
        return;
    }
    const std::int64_t cg = o.c / p.group, mg = m / p.group, mk = mg * o.k;
    ctx.CheckShape({mk, o.l}, DType::Float32);
    const float* xd = o.x->data<float>();
    const float* wd = o.w->data<float>();
    float* yd = y.mutable_data<float>();
    ThreadPool& pool = ctx.pool();
    // Tasks are (group, chunk of output channels): each computes its rows of
    // col[mg*k, l] = W_g^T x_g into a buffer of its own and adds every column into the output
    // at its tap, so no two tasks write the same output row.
    const std::int64_t chunk = std::max<std::int64_t>(1, mg / std::max<std::int64_t>(1, 2 * pool.size()));
    const std::int64_t chunks = (mg + chunk - 1) / chunk;
    for (std::int64_t b = 0; b < o.n; ++b) {
        float* yb = yd + b * m * lout;
        pool.ParallelFor(p.group * chunks, 1, [&](std::int64_t j0, std::int64_t j1) {
            thread_local std::vector<float> col;
            for (std::int64_t j = j0; j < j1; ++j) {
                const std::int64_t g = j / chunks, c0 = (j % chunks) * chunk, c1 = std::min(mg, c0 + chunk);
                const std::int64_t rows = (c1 - c0) * o.k;
                if (col.size() < static_cast<std::size_t>(rows * o.l)) col.resize(static_cast<std::size_t>(rows * o.l));
                FillBias(yb + (g * mg + c0) * lout, o.bias ? o.bias + g * mg + c0 : nullptr, c1 - c0, lout);
                Sgemm(CblasTrans, CblasNoTrans, static_cast<int>(rows), static_cast<int>(o.l),
                            static_cast<int>(cg), 1.f, wd + g * cg * mk + c0 * o.k, static_cast<int>(mk),
                            xd + (b * o.c + g * cg) * o.l, static_cast<int>(o.l), 0.f, col.data(), static_cast<int>(o.l));
                for (std::int64_t oc = c0; oc < c1; ++oc) {
                    float* yr = yb + (g * mg + oc) * lout;
                    for (std::int64_t k = 0; k < o.k; ++k) {
                        const float* cr = col.data() + ((oc - c0) * o.k + k) * o.l;
                        const std::int64_t off = k * p.dilation - p.padBegin;
                        // 0 <= i*stride + off < lout
                        const std::int64_t i0 = off >= 0 ? 0 : (-off + p.stride - 1) / p.stride;
                        const std::int64_t i1 = lout - off <= 0 ? 0 : std::min(o.l, (lout - off + p.stride - 1) / p.stride);
                        for (std::int64_t i = i0; i < i1; ++i) yr[i * p.stride + off] += cr[i];
                    }
                }
            }
        });
    }
    ctx.SetOutput(0, std::move(y));
}

}  // namespace

void AddConvTransposeKernels(KernelTable& t) { t["ConvTranspose"] = ConvTransposeKernel; }
void AddConvTransposePackers(PackerTable& t) { t["ConvTranspose"] = ConvTransposePack; }

}  // namespace engine::infer::detail

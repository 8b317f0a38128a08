// 1-D ConvTranspose: per group, col = W^T x with one product, then col2im adds each column
// into the output at its tap.
#include <cblas.h>

#include <algorithm>

#include "engine/infer/Kernels.h"
#include "engine/infer/ThreadPool.h"
#include "engine/infer/ops/ConvCommon.h"

namespace engine::infer::detail {
namespace {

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
                cblas_sgemm(CblasRowMajor, CblasTrans, CblasNoTrans, static_cast<int>(rows), static_cast<int>(o.l),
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

}  // namespace engine::infer::detail

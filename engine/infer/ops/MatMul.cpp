// MatMul (batched, broadcasting, 1-D promotion) and Gemm on sgemm.
#include "engine/infer/Blas.h"

#include "engine/infer/Broadcast.h"
#include "engine/infer/Kernels.h"

namespace engine::infer::detail {
namespace {

// The product is taken over the last two dims of each operand, and the leading dims broadcast as a
// batch. A 1-D operand becomes a matrix for the computation only and loses its extra dim again in
// the result.
void MatMulKernel(OpContext& ctx) {
    const Tensor& a = ctx.Input(0);
    const Tensor& b = ctx.Input(1);
    if (a.dtype() != DType::Float32 || b.dtype() != DType::Float32) Fail("inputs must be float32");
    if (a.rank() == 0 || b.rank() == 0) Fail("inputs must have rank 1 or more");
    Shape as = a.shape(), bs = b.shape();
    const bool vecA = as.size() == 1, vecB = bs.size() == 1;
    // Only the local shape copies change: a left vector {3} is handled as {1, 3} and a right
    // vector {3} as {3, 1}, with the same data.
    if (vecA) as.insert(as.begin(), 1);
    if (vecB) bs.push_back(1);
    const std::int64_t m = as[as.size() - 2], k = as.back(), n = bs.back();
    if (bs[bs.size() - 2] != k)
        Fail(Str("shapes ", ShapeToString(a.shape()), " and ", ShapeToString(b.shape()), " do not multiply"));
    Shape batchA(as.begin(), as.end() - 2), batchB(bs.begin(), bs.end() - 2);
    Shape batch = BroadcastShapes(batchA, batchB);
    Shape outShape = batch;
    // The dims added for vectors are left out here, so {2, 3} times {3} gives {2}, and two vectors
    // give a rank 0 result.
    if (!vecA) outShape.push_back(m);
    if (!vecB) outShape.push_back(n);
    Tensor y = ctx.NewTensor(DType::Float32, outShape);
    const float* pa = a.data<float>();
    const float* pb = b.data<float>();
    float* py = y.mutable_data<float>();
    if (y.size() == 0) {
        ctx.SetOutput(0, std::move(y));
        return;
    }
    // A sum over no terms is 0. It is written directly because BLAS rejects a leading dimension of
    // 0, which k would be here.
    if (k == 0) {
        std::fill_n(py, y.size(), 0.f);
        ctx.SetOutput(0, std::move(y));
        return;
    }
    // The zero beta makes each product overwrite out. The row count is a parameter so that one
    // call can cover a whole batch.
    auto gemm = [&](const float* x, const float* w, float* out, std::int64_t rows) {
        Sgemm(CblasNoTrans, CblasNoTrans, static_cast<int>(rows), static_cast<int>(n),
                    static_cast<int>(k), 1.f, x, static_cast<int>(k), w, static_cast<int>(n), 0.f, out,
                    static_cast<int>(n));
    };
    const std::int64_t batches = ElementCount(batch);
    // A must hold its own matrix for each output batch, or the rows would not line up. For {8, 2,
    // 3} times {3, 4} this is one product of 16 rows instead of eight of 2.
    if (ElementCount(batchB) == 1 && ElementCount(batchA) == batches) {
        // One shared right-hand matrix: fold the batch into the rows of a single product.
        gemm(pa, pb, py, batches * m);
    } else {
        std::int64_t index = 0;
        // Offsets and steps count whole matrices, hence the factors m * k and k * n. A step of 0
        // reuses a broadcast matrix, while index moves on through the dense output.
        ForEachRow<2>(batch, {&batchA, &batchB}, [&](std::int64_t count, auto off, auto step) {
            for (std::int64_t i = 0; i < count; ++i, ++index)
                gemm(pa + (off[0] + i * step[0]) * m * k, pb + (off[1] + i * step[1]) * k * n, py + index * m * n, m);
        });
    }
    ctx.SetOutput(0, std::move(y));
}

// Computes alpha * A * B + beta * C, with A and B optionally transposed. The scaled C goes into
// the output first and the product is then added on top.
void GemmKernel(OpContext& ctx) {
    const Tensor& a = ctx.Input(0);
    const Tensor& b = ctx.Input(1);
    if (a.dtype() != DType::Float32 || b.dtype() != DType::Float32) Fail("inputs must be float32");
    if (a.rank() != 2 || b.rank() != 2) Fail("inputs must be matrices");
    const bool ta = ctx.AttrInt("transA", 0) != 0, tb = ctx.AttrInt("transB", 0) != 0;
    const float alpha = ctx.AttrFloat("alpha", 1.f), beta = ctx.AttrFloat("beta", 1.f);
    // Sizes are taken after transposing: a {3, 2} input with transA set gives m = 2 and k = 3.
    const std::int64_t m = ta ? a.dim(1) : a.dim(0), k = ta ? a.dim(0) : a.dim(1);
    const std::int64_t kb = tb ? b.dim(1) : b.dim(0), n = tb ? b.dim(0) : b.dim(1);
    if (k != kb) Fail(Str("shapes ", ShapeToString(a.shape()), " and ", ShapeToString(b.shape()), " do not multiply"));
    Tensor y = ctx.NewTensor(DType::Float32, {m, n});
    float* py = y.mutable_data<float>();
    float cBeta = 0.f;
    if (ctx.HasInput(2)) {
        const Tensor& c = ctx.Input(2);
        if (c.dtype() != DType::Float32) Fail("C must be float32");
        // Broadcasting must leave the output shape unchanged. For a {2, 3} output, C may be {3} or
        // {2, 1}, but {4, 2, 3} would enlarge it and is refused.
        if (BroadcastShapes(c.shape(), y.shape()) != y.shape()) Fail("C does not broadcast to the output");
        const float* pc = c.data<float>();
        std::int64_t o = 0;
        ForEachRow<1>(y.shape(), {&c.shape()}, [&](std::int64_t count, auto off, auto step) {
            for (std::int64_t i = 0; i < count; ++i) py[o + i] = beta * pc[off[0] + i * step[0]];
            o += count;
        });
        // Beta is already applied to the copy of C, so Sgemm must add to the output at weight 1.
        // Without C the weight stays 0 and the old buffer contents are ignored.
        cBeta = 1.f;
    }
    if (m > 0 && n > 0) {
        // With no inner terms the product is zero, so beta * C already in the output is the whole
        // result, and only an output without C needs filling.
        if (k == 0) {
            if (cBeta == 0.f) std::fill_n(py, y.size(), 0.f);
        } else {
            // Leading dimensions describe the matrices as stored, so they stay dim(1) even when a
            // transpose flag is set.
            Sgemm(ta ? CblasTrans : CblasNoTrans, tb ? CblasTrans : CblasNoTrans,
                        static_cast<int>(m), static_cast<int>(n), static_cast<int>(k), alpha, a.data<float>(),
                        static_cast<int>(a.dim(1)), b.data<float>(), static_cast<int>(b.dim(1)), cBeta, py,
                        static_cast<int>(n));
        }
    }
    ctx.SetOutput(0, std::move(y));
}

}  // namespace

void AddMatMulKernels(KernelTable& t) {
    t["MatMul"] = MatMulKernel;
    t["Gemm"] = GemmKernel;
}

}  // namespace engine::infer::detail

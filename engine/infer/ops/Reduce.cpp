// Reductions over axes (ReduceSum/Mean/Max/Min/Prod), Softmax, LogSoftmax and CumSum.
#include <cmath>
#include <limits>

#include "engine/infer/Broadcast.h"
#include "engine/infer/Kernels.h"

namespace engine::infer::detail {
namespace {

// Used as a template argument, so the choice of operation is settled at compile time and not
// tested for each element.
enum class Red { Sum, Mean, Max, Min, Prod };

// Fills the output with the operation's starting value, then walks the input once in storage order
// and folds each element into its output slot. Broadcasting keepShape against the input finds that
// slot, since a reduced dim of size 1 has step 0.
template <Red op>
void ReduceKernel(OpContext& ctx) {
    const Tensor& x = ctx.Input(0);
    const std::int64_t rank = static_cast<std::int64_t>(x.rank());
    // Axes are an input for ReduceSum from opset 13 and for the others from opset 18.
    std::vector<std::int64_t> axes = ctx.HasInput(1) ? ReadInts(ctx.Input(1), "axes") : ctx.AttrInts("axes");
    const bool keep = ctx.AttrInt("keepdims", 1) != 0;
    // An empty axes list normally means reducing over every dim. This attribute turns that case
    // into a pass-through of the input.
    if (axes.empty() && ctx.AttrInt("noop_with_empty_axes", 0) != 0) {
        ctx.SetOutput(0, x);
        return;
    }
    // Flags make a repeated axis harmless, and they all start true when no axes are given.
    std::vector<bool> reduced(static_cast<std::size_t>(rank), axes.empty());
    for (std::int64_t a : axes) reduced[static_cast<std::size_t>(NormalizeAxis(a, rank))] = true;
    Shape keepShape = x.shape(), outShape;
    std::int64_t count = 1;
    for (std::size_t d = 0; d < x.rank(); ++d) {
        if (reduced[d]) {
            // count is the number of inputs behind each output. For {2, 3, 4} over axes 0 and 2 it
            // is 8, with keepShape {1, 3, 1} and, without keepdims, outShape {3}. Both shapes hold
            // the same number of elements, so offsets from one are valid in the other.
            count *= x.dim(d);
            keepShape[d] = 1;
            if (keep) outShape.push_back(1);
        } else {
            outShape.push_back(x.dim(d));
        }
    }
    Tensor y = ctx.NewTensor(x.dtype(), outShape);
    VisitType(x.dtype(), [&](auto tag) {
        using T = decltype(tag);
        if constexpr (std::is_same_v<T, bool>) {
            Fail("reductions of bool tensors are not supported");
        } else {
            // lowest() is needed because min() of a float type is the smallest positive normal
            // value, which would beat every negative input.
            T init = op == Red::Max ? std::numeric_limits<T>::lowest()
                     : op == Red::Min ? std::numeric_limits<T>::max()
                     : op == Red::Prod ? T(1) : T(0);
            // Infinity replaces the finite limit so that a slice holding nothing but -inf reduces
            // to -inf.
            if constexpr (op == Red::Max && std::is_floating_point_v<T>) init = -std::numeric_limits<T>::infinity();
            if constexpr (op == Red::Min && std::is_floating_point_v<T>) init = std::numeric_limits<T>::infinity();
            // Sum and product have a natural result for an empty set, 0 and 1, but max and min do
            // not. If the output is empty too, no value is needed and nothing fails.
            if ((op == Red::Max || op == Red::Min) && count == 0 && y.size() > 0)
                Fail("cannot take the max or min of an empty set");
            T* out = y.mutable_data<T>();
            std::fill_n(out, y.size(), init);
            const T* in = x.data<T>();
            std::int64_t pos = 0;
            ForEachRow<1>(x.shape(), {&keepShape}, [&](std::int64_t n, auto off, auto step) {
                const T* src = in + pos;
                T* dst = out + off[0];
                // The whole row lands in one output element, so it is gathered in a local. That
                // starts from *dst because earlier rows may already have contributed.
                if (step[0] == 0) {
                    T acc = *dst;
                    for (std::int64_t i = 0; i < n; ++i) {
                        if constexpr (op == Red::Sum || op == Red::Mean) acc += src[i];
                        if constexpr (op == Red::Prod) acc *= src[i];
                        // A NaN input is taken explicitly, since comparing with it is false. Once
                        // acc is NaN, later comparisons are false as well, so it stays to the end.
                        if constexpr (op == Red::Max) acc = src[i] > acc || std::isnan(double(src[i])) ? src[i] : acc;
                        if constexpr (op == Red::Min) acc = src[i] < acc || std::isnan(double(src[i])) ? src[i] : acc;
                    }
                    *dst = acc;
                } else {
                    // The row's own dim is kept, so each element has its own slot. Reducing {2, 3}
                    // over axis 0 adds both rows into the same three outputs.
                    for (std::int64_t i = 0; i < n; ++i) {
                        T& d = dst[i * step[0]];
                        if constexpr (op == Red::Sum || op == Red::Mean) d += src[i];
                        if constexpr (op == Red::Prod) d *= src[i];
                        if constexpr (op == Red::Max) d = src[i] > d || std::isnan(double(src[i])) ? src[i] : d;
                        if constexpr (op == Red::Min) d = src[i] < d || std::isnan(double(src[i])) ? src[i] : d;
                    }
                }
                pos += n;
            });
            // The division waits until all rows are summed. Integer types truncate, so a sum of 7
            // over 2 elements gives 3, and the guard avoids an integer division by zero.
            if constexpr (op == Red::Mean) {
                if (count > 0)
                    for (std::int64_t i = 0; i < y.size(); ++i) out[i] = static_cast<T>(out[i] / T(count));
            }
        }
    });
    ctx.SetOutput(0, std::move(y));
}

// Views the input as outer blocks of dim by inner elements and normalizes each line of dim values
// spaced inner apart.
template <bool log>
void SoftmaxKernel(OpContext& ctx) {
    const Tensor& x = ctx.Input(0);
    if (x.dtype() != DType::Float32) Fail("input must be float32");
    const std::int64_t rank = static_cast<std::int64_t>(x.rank());
    // Before opset 13 all dims from axis on form one distribution. For {2, 3, 4} with axis 1 that
    // gives dim 12 and inner 1, where later opsets give dim 3 and inner 4.
    const bool legacy = ctx.opset() < 13;
    const std::int64_t axis = NormalizeAxis(ctx.AttrInt("axis", legacy ? 1 : -1), std::max<std::int64_t>(rank, 1));
    std::int64_t outer = 1, dim = 1, inner = 1;
    for (std::int64_t d = 0; d < rank; ++d) {
        if (d < axis) outer *= x.dim(d);
        else if (d == axis || legacy) dim *= x.dim(d);
        else inner *= x.dim(d);
    }
    // Working in place is possible because a line's maximum is found before any write to it, and
    // each element is read before its own slot is overwritten.
    Tensor y = ctx.CanOverwrite(0) ? x : ctx.NewTensor(DType::Float32, x.shape());
    const float* in = x.data<float>();
    float* out = y.mutable_data<float>();
    for (std::int64_t o = 0; o < outer; ++o)
        for (std::int64_t i = 0; i < inner; ++i) {
            const float* src = in + o * dim * inner + i;
            float* dst = out + o * dim * inner + i;
            float mx = -std::numeric_limits<float>::infinity();
            for (std::int64_t d = 0; d < dim; ++d) mx = std::max(mx, src[d * inner]);
            float sum = 0;
            for (std::int64_t d = 0; d < dim; ++d) {
                // Subtracting the maximum makes the largest exponent 0. Values 1000 and 1001
                // become e^-1 and 1, where the direct exponentials would overflow.
                float e = std::exp(src[d * inner] - mx);
                sum += e;
                if (!log) dst[d * inner] = e;
                else dst[d * inner] = src[d * inner] - mx;
            }
            // The log is formed as (x - mx) - log(sum) and not from the quotient. An element 200
            // below the maximum has an exponential of 0 in float, whose log would be -inf, but
            // here it stays finite.
            if (log) {
                float ls = std::log(sum);
                for (std::int64_t d = 0; d < dim; ++d) dst[d * inner] -= ls;
            } else {
                float inv = 1.f / sum;
                for (std::int64_t d = 0; d < dim; ++d) dst[d * inner] *= inv;
            }
        }
    ctx.SetOutput(0, std::move(y));
}

// Runs one accumulator along each line of the axis, restarting it at 0 for every outer and inner
// position.
void CumSumKernel(OpContext& ctx) {
    const Tensor& x = ctx.Input(0);
    const std::int64_t rank = static_cast<std::int64_t>(x.rank());
    if (rank == 0) Fail("input must have rank 1 or more");
    const std::int64_t axis = NormalizeAxis(static_cast<std::int64_t>(ReadScalar(ctx.Input(1), "axis")), rank);
    const bool exclusive = ctx.AttrInt("exclusive", 0) != 0, reverse = ctx.AttrInt("reverse", 0) != 0;
    std::int64_t outer = 1, dim = x.dim(static_cast<std::size_t>(axis)), inner = 1;
    for (std::int64_t d = 0; d < rank; ++d) {
        if (d < axis) outer *= x.dim(d);
        if (d > axis) inner *= x.dim(d);
    }
    Tensor y = ctx.NewTensor(x.dtype(), x.shape());
    VisitType(x.dtype(), [&](auto tag) {
        using T = decltype(tag);
        if constexpr (std::is_same_v<T, bool>) {
            Fail("CumSum of bool tensors is not supported");
        } else {
            const T* in = x.data<T>();
            T* out = y.mutable_data<T>();
            for (std::int64_t o = 0; o < outer; ++o)
                for (std::int64_t i = 0; i < inner; ++i) {
                    T acc = 0;
                    for (std::int64_t s = 0; s < dim; ++s) {
                        // Reversing changes the order of the walk but not where results are
                        // stored: 1, 2, 3 gives 6, 5, 3.
                        std::int64_t d = reverse ? dim - 1 - s : s;
                        std::int64_t at = (o * dim + d) * inner + i;
                        // Storing before adding leaves out the element itself: 1, 2, 3 gives 0, 1,
                        // 3, or 5, 3, 0 when also reversed.
                        if (exclusive) {
                            out[at] = acc;
                            acc += in[at];
                        } else {
                            acc += in[at];
                            out[at] = acc;
                        }
                    }
                }
        }
    });
    ctx.SetOutput(0, std::move(y));
}

// Scans each line along the axis for its best element and stores that element's position on the
// axis, not its offset in the tensor.
void ArgKernel(OpContext& ctx, bool max) {
    const Tensor& x = ctx.Input(0);
    const std::int64_t rank = static_cast<std::int64_t>(x.rank());
    if (rank == 0) Fail("input must have rank 1 or more");
    const std::int64_t axis = NormalizeAxis(ctx.AttrInt("axis", 0), rank);
    const bool keep = ctx.AttrInt("keepdims", 1) != 0, last = ctx.AttrInt("select_last_index", 0) != 0;
    std::int64_t outer = 1, dim = x.dim(static_cast<std::size_t>(axis)), inner = 1;
    Shape outShape;
    for (std::int64_t d = 0; d < rank; ++d) {
        if (d < axis) outer *= x.dim(d);
        if (d > axis) inner *= x.dim(d);
        if (d != axis) outShape.push_back(x.dim(d));
        else if (keep) outShape.push_back(1);
    }
    // The scan below starts with position 0 as the best, which must exist.
    if (dim == 0) Fail("cannot take the arg max or min of an empty axis");
    Tensor y = ctx.NewTensor(DType::Int64, outShape);
    VisitType(x.dtype(), [&](auto tag) {
        using T = decltype(tag);
        const T* in = x.data<T>();
        std::int64_t* out = y.mutable_data<std::int64_t>();
        for (std::int64_t o = 0; o < outer; ++o)
            for (std::int64_t i = 0; i < inner; ++i) {
                std::int64_t best = 0;
                for (std::int64_t d = 1; d < dim; ++d) {
                    T v = in[(o * dim + d) * inner + i], b = in[(o * dim + best) * inner + i];
                    // The strict comparison keeps the first of equal values and the other one
                    // moves to the last: for 3, 5, 5 the max is at 1, or at 2 with
                    // select_last_index.
                    bool better = max ? (last ? v >= b : v > b) : (last ? v <= b : v < b);
                    if (better) best = d;
                }
                // A kept axis has size 1 and adds nothing to the offset, so this index fits both
                // output shapes.
                out[o * inner + i] = best;
            }
    });
    ctx.SetOutput(0, std::move(y));
}

// These wrappers fix the direction so that the table entries take only the context.
void ArgMax(OpContext& ctx) { ArgKernel(ctx, true); }
void ArgMin(OpContext& ctx) { ArgKernel(ctx, false); }

}  // namespace

void AddReduceKernels(KernelTable& t) {
    t["ReduceSum"] = ReduceKernel<Red::Sum>;
    t["ReduceMean"] = ReduceKernel<Red::Mean>;
    t["ReduceMax"] = ReduceKernel<Red::Max>;
    t["ReduceMin"] = ReduceKernel<Red::Min>;
    t["ReduceProd"] = ReduceKernel<Red::Prod>;
    t["Softmax"] = SoftmaxKernel<false>;
    t["LogSoftmax"] = SoftmaxKernel<true>;
    t["CumSum"] = CumSumKernel;
    t["ArgMax"] = ArgMax;
    t["ArgMin"] = ArgMin;
}

}  // namespace engine::infer::detail

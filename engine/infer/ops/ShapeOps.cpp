// Operators that change how elements are viewed or typed without moving them around: Shape,
// Size, Reshape, Flatten, Squeeze, Unsqueeze, Identity, Dropout, Cast, CastLike and Expand.
// View changes share the input's buffer.
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/infer/Broadcast.h"
#include "engine/infer/Kernels.h"

namespace engine::infer::detail {
namespace {

// Returns the dims from start up to but not including end. Bounds outside the rank are clamped
// instead of refused, and a start at or past end gives an empty list.
void ShapeKernel(OpContext& ctx) {
    const Tensor& x = ctx.Input(0);
    const std::int64_t rank = static_cast<std::int64_t>(x.rank());
    // Negative values count from the back before clamping: with rank 4, -1 becomes 3, -9 becomes 0
    // and 7 becomes 4.
    auto clampDim = [rank](std::int64_t v) {
        if (v < 0) v += rank;
        return std::clamp<std::int64_t>(v, 0, rank);
    };
    std::int64_t start = clampDim(ctx.AttrInt("start", 0));
    std::int64_t end = ctx.HasAttr("end") ? clampDim(ctx.AttrInt("end", rank)) : rank;
    std::vector<std::int64_t> dims;
    for (std::int64_t d = start; d < end; ++d) dims.push_back(x.dim(static_cast<std::size_t>(d)));
    ctx.SetOutput(0, Tensor::FromInt64({static_cast<std::int64_t>(dims.size())}, dims));
}

void SizeKernel(OpContext& ctx) { ctx.SetOutput(0, Tensor::Scalar<std::int64_t>(ctx.Input(0).size())); }

// Resolves the requested shape in one pass, multiplying the explicit dims into known and
// remembering where a -1 stands. The -1 is worked out afterwards, when known is complete.
void ReshapeKernel(OpContext& ctx) {
    const Tensor& x = ctx.Input(0);
    std::vector<std::int64_t> wanted = ctx.HasInput(1) ? ReadInts(ctx.Input(1), "shape") : ctx.AttrInts("shape");
    const bool allowZero = ctx.AttrInt("allowzero", 0) != 0;
    Shape out(wanted.size());
    std::int64_t known = 1;
    int inferred = -1;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        std::int64_t d = wanted[i];
        // A 0 copies the input dim at the same index unless allowzero makes it a real size. For
        // {2, 3, 4} and a request of {0, -1}, known is 2 and the result {2, 12}.
        if (d == 0 && !allowZero) {
            if (i >= x.rank()) Fail("a 0 in the shape has no input dim to copy");
            d = x.dim(i);
        }
        if (d == -1) {
            if (inferred >= 0) Fail("the shape has more than one -1");
            inferred = static_cast<int>(i);
            continue;
        }
        if (d < 0) Fail(Str("invalid dim ", d, " in the shape"));
        out[i] = d;
        // Dividing the limit tests for overflow before the multiplication can happen. A zero dim
        // is skipped, as it cannot overflow and must not be a divisor.
        if (d != 0 && known > (std::numeric_limits<std::int64_t>::max() / d)) Fail("the shape is too large");
        known *= d;
    }
    if (inferred >= 0) {
        // With a known product of 0 any value would fit the -1, so there is no answer. A remainder
        // means no whole dim fits, as with 24 elements and {5, -1}.
        if (known == 0 || x.size() % known != 0)
            Fail(Str("cannot reshape ", ShapeToString(x.shape()), " to ", ShapeToString(wanted)));
        out[static_cast<std::size_t>(inferred)] = x.size() / known;
    } else if (known != x.size()) {
        Fail(Str("cannot reshape ", ShapeToString(x.shape()), " to ", ShapeToString(wanted)));
    }
    ctx.CheckShape(out, x.dtype());
    ctx.SetOutput(0, x.Reshaped(out));
}

// Multiplies the dims before axis into the first output dim and leaves the rest for the second:
// {2, 3, 4} with axis 2 becomes {6, 4}.
void FlattenKernel(OpContext& ctx) {
    const Tensor& x = ctx.Input(0);
    const std::int64_t rank = static_cast<std::int64_t>(x.rank());
    std::int64_t axis = ctx.AttrInt("axis", 1);
    // An axis equal to the rank is allowed. It puts everything in the first dim, so {2, 3, 4}
    // gives {24, 1}, while axis 0 gives {1, 24}.
    if (axis < -rank || axis > rank) Fail("axis is out of range");
    if (axis < 0) axis += rank;
    std::int64_t outer = 1;
    for (std::int64_t d = 0; d < axis; ++d) outer *= x.dim(static_cast<std::size_t>(d));
    ctx.SetOutput(0, x.Reshaped({outer, outer == 0 ? 0 : x.size() / outer}));
}

// Axes come as an input from opset 13 on, as an attribute before.
std::vector<std::int64_t> AxesOf(OpContext& ctx) {
    return ctx.HasInput(1) ? ReadInts(ctx.Input(1), "axes") : ctx.AttrInts("axes");
}

// Without axes every dim of size 1 goes, so {1, 3, 1} becomes {3}. With axes only the named dims
// go, so axis 0 alone leaves {3, 1}, and a named dim of another size is an error.
void SqueezeKernel(OpContext& ctx) {
    const Tensor& x = ctx.Input(0);
    const std::int64_t rank = static_cast<std::int64_t>(x.rank());
    std::vector<std::int64_t> axes = AxesOf(ctx);
    std::vector<bool> drop(x.rank(), false);
    if (axes.empty()) {
        for (std::size_t d = 0; d < x.rank(); ++d) drop[d] = x.dim(d) == 1;
    }
    for (std::int64_t a : axes) {
        std::size_t d = static_cast<std::size_t>(NormalizeAxis(a, rank));
        if (x.dim(d) != 1) Fail(Str("cannot squeeze dim ", a, " of size ", x.dim(d)));
        drop[d] = true;
    }
    Shape out;
    for (std::size_t d = 0; d < x.rank(); ++d)
        if (!drop[d]) out.push_back(x.dim(d));
    ctx.SetOutput(0, x.Reshaped(out));
}

// Axes refer to positions in the result, so its rank has to be known before they are normalized.
// For {3, 4} with axes 0 and -1 the rank is 4 and the result {1, 3, 4, 1}.
void UnsqueezeKernel(OpContext& ctx) {
    const Tensor& x = ctx.Input(0);
    std::vector<std::int64_t> axes = AxesOf(ctx);
    const std::int64_t rank = static_cast<std::int64_t>(x.rank() + axes.size());
    if (static_cast<std::size_t>(rank) > kMaxRank) Fail("the result's rank is too large");
    std::vector<bool> inserted(static_cast<std::size_t>(rank), false);
    for (std::int64_t a : axes) {
        std::size_t d = static_cast<std::size_t>(NormalizeAxis(a, rank));
        // A repeat would set fewer flags than the rank allows for, and src would then run past the
        // last input dim in the loop below.
        if (inserted[d]) Fail("an axis is listed twice");
        inserted[d] = true;
    }
    Shape out;
    std::size_t src = 0;
    // src advances only at positions that were not inserted, which keeps the input dims in order.
    for (std::size_t d = 0; d < inserted.size(); ++d) out.push_back(inserted[d] ? 1 : x.dim(src++));
    ctx.SetOutput(0, x.Reshaped(out));
}

void IdentityKernel(OpContext& ctx) { ctx.SetOutput(0, ctx.Input(0)); }

// Inference never drops: the output is the input and the mask all true.
void DropoutKernel(OpContext& ctx) {
    const Tensor& x = ctx.Input(0);
    ctx.SetOutput(0, x);
    // The mask costs an allocation, so it is built only when the second output is requested.
    if (ctx.WantsOutput(1)) {
        Tensor mask = ctx.NewTensor(DType::Bool, x.shape());
        std::fill_n(mask.mutable_data<bool>(), mask.size(), true);
        ctx.SetOutput(1, std::move(mask));
    }
}

// Codes without a case fail here, before CastTo allocates a result.
DType CastTarget(std::int64_t onnxType) {
    switch (onnxType) {
        case 1: return DType::Float32;
        case 6: return DType::Int32;
        case 7: return DType::Int64;
        case 9: return DType::Bool;
        default: Fail(Str("casting to ONNX element type ", onnxType, " is not supported"));
    }
}

// Converts one element, with the rule chosen at compile time from the two types. Integer narrowing
// takes the last branch and keeps the low bits, so 2^32 + 5 becomes 5 as an int32.
template <typename To, typename From>
To Convert(From v) {
    // This must precede the integral branch, because bool counts as integral and 0.5 would be
    // truncated to 0 instead of becoming true. NaN also becomes true.
    if constexpr (std::is_same_v<To, bool>) {
        return v != From(0);
    } else if constexpr (std::is_floating_point_v<From> && std::is_integral_v<To>) {
        // Out-of-range float to int conversion is undefined in C++; saturate instead.
        if (std::isnan(v)) return To(0);
        if (v <= static_cast<From>(std::numeric_limits<To>::lowest())) return std::numeric_limits<To>::lowest();
        // The comparison includes equality because the int64 maximum rounds up to 2^63 as a float,
        // and that value itself no longer fits.
        if (v >= static_cast<From>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
        return static_cast<To>(v);
    } else {
        return static_cast<To>(v);
    }
}

// Returns the input tensor itself when the type already matches. Otherwise the nested visits pick
// one conversion loop for the pair of source and target types.
Tensor CastTo(OpContext& ctx, const Tensor& x, DType to) {
    if (x.dtype() == to) return x;
    Tensor y = ctx.NewTensor(to, x.shape());
    VisitType(x.dtype(), [&](auto from) {
        using F = decltype(from);
        VisitType(to, [&](auto target) {
            using T = decltype(target);
            const F* src = x.data<F>();
            T* dst = y.mutable_data<T>();
            for (std::int64_t i = 0; i < x.size(); ++i) dst[i] = Convert<T>(src[i]);
        });
    });
    return y;
}

void CastKernel(OpContext& ctx) {
    ctx.SetOutput(0, CastTo(ctx, ctx.Input(0), CastTarget(ctx.AttrInt("to", 1))));
}

void CastLikeKernel(OpContext& ctx) { ctx.SetOutput(0, CastTo(ctx, ctx.Input(0), ctx.Input(1).dtype())); }

// Broadcasting works both ways, so a requested 1 keeps a larger input dim: {3, 1} expanded to {2,
// 1, 4} gives {2, 3, 4}.
void ExpandKernel(OpContext& ctx) {
    const Tensor& x = ctx.Input(0);
    std::vector<std::int64_t> wanted = ReadInts(ctx.Input(1), "shape");
    if (wanted.size() > kMaxRank) Fail("the shape's rank is too large");
    for (std::int64_t d : wanted)
        if (d < 0) Fail(Str("invalid dim ", d, " in the shape"));
    Shape shape = BroadcastShapes(x.shape(), Shape(wanted.begin(), wanted.end()));
    if (shape == x.shape()) {
        ctx.SetOutput(0, x);
        return;
    }
    Tensor y = ctx.NewTensor(x.dtype(), shape);
    // Elements are copied as raw bytes, so one loop serves every type and offsets are scaled by
    // the element size.
    const std::size_t es = ElementSize(x.dtype());
    const auto* src = static_cast<const std::uint8_t*>(x.raw());
    auto* dst = static_cast<std::uint8_t*>(y.mutable_raw());
    std::int64_t o = 0;
    ForEachRow<1>(shape, {&x.shape()}, [&](std::int64_t n, auto off, auto step) {
        // A step of 1 means the source row is contiguous and can be copied at once. Otherwise the
        // row is broadcast and one source element is repeated n times.
        if (step[0] == 1) {
            std::memcpy(dst + o * es, src + off[0] * es, n * es);
        } else {
            for (std::int64_t i = 0; i < n; ++i) std::memcpy(dst + (o + i) * es, src + off[0] * es, es);
        }
        o += n;
    });
    ctx.SetOutput(0, std::move(y));
}

}  // namespace

void AddShapeKernels(KernelTable& t) {
    t["Shape"] = ShapeKernel;
    t["Size"] = SizeKernel;
    t["Reshape"] = ReshapeKernel;
    t["Flatten"] = FlattenKernel;
    t["Squeeze"] = SqueezeKernel;
    t["Unsqueeze"] = UnsqueezeKernel;
    t["Identity"] = IdentityKernel;
    t["Dropout"] = DropoutKernel;
    t["Cast"] = CastKernel;
    t["CastLike"] = CastLikeKernel;
    t["Expand"] = ExpandKernel;
}

}  // namespace engine::infer::detail

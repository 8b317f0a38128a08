// Operators that make new values: ConstantOfShape, Range and the random generators. Random
// operators draw from the run's generator unless they carry a seed of their own.
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/infer/Broadcast.h"
#include "engine/infer/Kernels.h"

namespace engine::infer::detail {
namespace {

// Fills new tensors from a constant, an arithmetic sequence or random draws, and hands each one
// over as output 0. The random operators are thin wrappers: they work out a shape, from input 0 or
// from an attribute, and a type, and pass both to Generate. Without a seed attribute they draw
// from the generator held by the context, so a node's values depend on the draws made before it.
void ConstantOfShapeKernel(OpContext& ctx) {
    std::vector<std::int64_t> wanted = ReadInts(ctx.Input(0), "shape");
    Shape shape(wanted.begin(), wanted.end());
    Tensor value = Tensor::Scalar<float>(0.f);
    if (const Attribute* a = ctx.Attr("value")) {
        if (a->kind != Attribute::Kind::Tensor || a->t.size() != 1) Fail("value must be a one-element tensor");
        value = a->t;
    }
    // The output takes its type from value, so an int64 attribute gives an int64 tensor; without
    // the attribute the result is float32 zeros.
    Tensor y = ctx.NewTensor(value.dtype(), shape);
    const std::size_t es = ElementSize(value.dtype());
    auto* dst = static_cast<std::uint8_t*>(y.mutable_raw());
    for (std::int64_t i = 0; i < y.size(); ++i) std::memcpy(dst + i * es, value.raw(), es);
    ctx.SetOutput(0, std::move(y));
}

void RangeKernel(OpContext& ctx) {
    const Tensor& s = ctx.Input(0);
    const Tensor& l = ctx.Input(1);
    const Tensor& d = ctx.Input(2);
    if (s.dtype() != l.dtype() || s.dtype() != d.dtype()) Fail("start, limit and delta differ in type");
    const double start = ReadScalar(s, "start"), limit = ReadScalar(l, "limit"), delta = ReadScalar(d, "delta");
    if (delta == 0 || !std::isfinite(start) || !std::isfinite(limit) || !std::isfinite(delta))
        Fail("delta must be non-zero and all bounds finite");
    // The limit is exclusive: 0 to 5 by 2 gives ceil(2.5) = 3 values 0, 2, 4, and 5 to 0 by -2
    // gives 5, 3, 1. A delta that points away from the limit makes the quotient negative, and max
    // turns that into an empty output.
    const double count = std::max(0.0, std::ceil((limit - start) / delta));
    // Must come before the cast, since converting a double that int64 cannot hold is undefined. A
    // quotient that overflowed to infinity is stopped here too.
    if (count > static_cast<double>(std::numeric_limits<std::int32_t>::max())) Fail("the range is too long");
    const std::int64_t n = static_cast<std::int64_t>(count);
    Tensor y = ctx.NewTensor(s.dtype(), {n});
    VisitType(s.dtype(), [&](auto tag) {
        using T = decltype(tag);
        if constexpr (std::is_same_v<T, bool>) {
            Fail("Range of bool is not supported");
        } else {
            T* out = y.mutable_data<T>();
            const T first = s.data<T>()[0], step = d.data<T>()[0];
            // Each value is computed from its index instead of by repeated addition, so float
            // rounding errors do not pile up along the sequence.
            for (std::int64_t i = 0; i < n; ++i) out[i] = static_cast<T>(first + static_cast<T>(i) * step);
        }
    });
    ctx.SetOutput(0, std::move(y));
}

// Uniform in (0, 1]: never 0, so log() in Box-Muller stays finite.
double Uniform01(std::mt19937_64& g) { return (static_cast<double>(g() >> 11) + 1.0) * (1.0 / 9007199254740992.0); }

enum class Dist { Normal, Uniform };

template <Dist dist>
void Generate(OpContext& ctx, const Shape& shape, DType type) {
    if (type != DType::Float32) Fail("only float32 random values are supported");
    std::mt19937_64 own;
    std::mt19937_64* g = &ctx.rng();
    if (ctx.HasAttr("seed")) {
        // The local generator is seeded afresh on each call, so a seeded node repeats its values
        // and leaves the shared generator untouched. Going through int64 first keeps a negative
        // seed defined; a fraction is cut off.
        own.seed(static_cast<std::uint64_t>(static_cast<std::int64_t>(ctx.AttrFloat("seed", 0))));
        g = &own;
    }
    Tensor y = ctx.NewTensor(DType::Float32, shape);
    float* out = y.mutable_data<float>();
    const std::int64_t n = y.size();
    if constexpr (dist == Dist::Normal) {
        const float mean = ctx.AttrFloat("mean", 0.f), scale = ctx.AttrFloat("scale", 1.f);
        // Box-Muller turns two uniform draws into two normal values, a radius and an angle giving
        // a cosine and a sine. An odd n drops the last sine but still uses both draws: n = 5 takes
        // 6.
        for (std::int64_t i = 0; i < n; i += 2) {
            double r = std::sqrt(-2.0 * std::log(Uniform01(*g))), a = 6.283185307179586 * Uniform01(*g);
            out[i] = static_cast<float>(mean + scale * r * std::cos(a));
            if (i + 1 < n) out[i + 1] = static_cast<float>(mean + scale * r * std::sin(a));
        }
    } else {
        const float lo = ctx.AttrFloat("low", 0.f), hi = ctx.AttrFloat("high", 1.f);
        // Uniform01 excludes 0 and includes 1; subtracting it from 1 flips that, so the factor can
        // be 0 but stays below 1.
        for (std::int64_t i = 0; i < n; ++i) out[i] = static_cast<float>(lo + (hi - lo) * (1.0 - Uniform01(*g)));
    }
    ctx.SetOutput(0, std::move(y));
}

// Without a dtype attribute the input's own type is used, and Generate then rejects anything but
// float32.
DType LikeType(OpContext& ctx) {
    if (!ctx.HasAttr("dtype")) return ctx.Input(0).dtype();
    return ctx.AttrInt("dtype", 1) == 1 ? DType::Float32 : DType::Int64;  // non-float fails in Generate
}

void RandomNormalLike(OpContext& ctx) { Generate<Dist::Normal>(ctx, ctx.Input(0).shape(), LikeType(ctx)); }
void RandomUniformLike(OpContext& ctx) { Generate<Dist::Uniform>(ctx, ctx.Input(0).shape(), LikeType(ctx)); }

Shape AttrShape(OpContext& ctx) {
    std::vector<std::int64_t> s = ctx.AttrInts("shape");
    return Shape(s.begin(), s.end());
}
DType AttrType(OpContext& ctx) { return ctx.AttrInt("dtype", 1) == 1 ? DType::Float32 : DType::Int64; }

void RandomNormal(OpContext& ctx) { Generate<Dist::Normal>(ctx, AttrShape(ctx), AttrType(ctx)); }
void RandomUniform(OpContext& ctx) { Generate<Dist::Uniform>(ctx, AttrShape(ctx), AttrType(ctx)); }

}  // namespace

void AddGeneratorKernels(KernelTable& t) {
    t["ConstantOfShape"] = ConstantOfShapeKernel;
    t["Range"] = RangeKernel;
    t["RandomNormalLike"] = RandomNormalLike;
    t["RandomUniformLike"] = RandomUniformLike;
    t["RandomNormal"] = RandomNormal;
    t["RandomUniform"] = RandomUniform;
}

}  // namespace engine::infer::detail

// Elementwise functions of one tensor: math, activations, rounding, Not and Clip. Results go
// into the input's buffer when it dies here.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/infer/Broadcast.h"
#include "engine/infer/Kernels.h"
#include "engine/infer/ThreadPool.h"

namespace engine::infer::detail {
namespace {

// Below this many elements a map is cheaper than waking the other threads.
constexpr std::int64_t kParallelGrain = 1 << 15;

Tensor SameShapeOutput(OpContext& ctx, const Tensor& x) {
    if (ctx.CanOverwrite(0)) return x;
    return ctx.NewTensor(x.dtype(), x.shape());
}

template <typename F>
void FloatMap(OpContext& ctx, F f) {
    const Tensor& x = ctx.Input(0);
    if (x.dtype() != DType::Float32) Fail(Str("input must be float32, got ", DTypeName(x.dtype())));
    Tensor out = SameShapeOutput(ctx, x);
    const float* px = x.data<float>();
    float* po = out.mutable_data<float>();
    ctx.pool().ParallelFor(x.size(), kParallelGrain, [&](std::int64_t i0, std::int64_t i1) {
        for (std::int64_t i = i0; i < i1; ++i) po[i] = f(px[i]);
    });
    ctx.SetOutput(0, std::move(out));
}

// Functions defined on every numeric type (float and integers).
template <typename F>
void NumericMap(OpContext& ctx, F f) {
    const Tensor& x = ctx.Input(0);
    Tensor out = SameShapeOutput(ctx, x);
    VisitType(x.dtype(), [&](auto tag) {
        using T = decltype(tag);
        if constexpr (std::is_same_v<T, bool>) {
            Fail("input must be numeric, got bool");
        } else {
            const T* px = x.data<T>();
            T* po = out.mutable_data<T>();
            for (std::int64_t i = 0, n = x.size(); i < n; ++i) po[i] = f(px[i]);
        }
    });
    ctx.SetOutput(0, std::move(out));
}

// e^x for |x| < 88 to about one ulp, as straight-line code the compiler can vectorize
// (libm's expf and tanhf are calls per element). x = n ln2 + r, |r| <= ln2 / 2, and e^r
// from its Taylor series to r^6 (the r^7 term is below 1.3e-7 relative).
inline float FastExp(float x) {
    x = x > 88.f ? 88.f : x;
    x = x < -87.f ? -87.f : x;
    const float t = x * 1.44269504f;
    const float n = (t + 12582912.f) - 12582912.f;  // round to nearest: 1.5 * 2^23
    const float r = (x - n * 0.693145752f) - n * 1.42860677e-6f;
    float p = 1.f / 720;
    p = p * r + 1.f / 120;
    p = p * r + 1.f / 24;
    p = p * r + 1.f / 6;
    p = p * r + 0.5f;
    p = p * r + 1.f;
    p = p * r + 1.f;
    const std::int32_t bits = (static_cast<std::int32_t>(n) + 127) << 23;
    return p * std::bit_cast<float>(bits);
}

// tanh from e^(2|x|) away from 0, and from its odd series near 0 where 1 - 2 / (e + 1)
// would cancel.
inline float FastTanh(float v) {
    float a = std::fabs(v);
    a = a > 9.f ? 9.f : a;
    const float e = FastExp(2.f * a);
    const float far = 1.f - 2.f / (e + 1.f);
    const float a2 = a * a;
    const float near = a * (1.f + a2 * (-1.f / 3 + a2 * (2.f / 15 + a2 * (-17.f / 315 + a2 * (62.f / 2835)))));
    return std::copysign(a < 0.25f ? near : far, v);
}

float Sigmoid(float v) { return 1.f / (1.f + FastExp(-v)); }

// log(1 + e^x) without overflow for large x.
float Softplus(float v) { return v > 0 ? v + std::log1p(std::exp(-v)) : std::log1p(std::exp(v)); }

void Neg(OpContext& c) { NumericMap(c, [](auto v) { return decltype(v)(-v); }); }
void Abs(OpContext& c) { NumericMap(c, [](auto v) { return v < 0 ? decltype(v)(-v) : v; }); }
void Sign(OpContext& c) { NumericMap(c, [](auto v) { return decltype(v)((v > 0) - (v < 0)); }); }
void Relu(OpContext& c) { NumericMap(c, [](auto v) { return v > 0 ? v : decltype(v)(0); }); }
void Exp(OpContext& c) { FloatMap(c, [](float v) { return std::exp(v); }); }
void Log(OpContext& c) { FloatMap(c, [](float v) { return std::log(v); }); }
void Sqrt(OpContext& c) { FloatMap(c, [](float v) { return std::sqrt(v); }); }
void Reciprocal(OpContext& c) { FloatMap(c, [](float v) { return 1.f / v; }); }
void Erf(OpContext& c) { FloatMap(c, [](float v) { return std::erf(v); }); }
void Tanh(OpContext& c) { FloatMap(c, [](float v) { return FastTanh(v); }); }
void SigmoidK(OpContext& c) { FloatMap(c, [](float v) { return Sigmoid(v); }); }
void SoftplusK(OpContext& c) { FloatMap(c, [](float v) { return Softplus(v); }); }
void Softsign(OpContext& c) { FloatMap(c, [](float v) { return v / (1.f + std::fabs(v)); }); }
void Ceil(OpContext& c) { FloatMap(c, [](float v) { return std::ceil(v); }); }
void Floor(OpContext& c) { FloatMap(c, [](float v) { return std::floor(v); }); }
void Round(OpContext& c) { FloatMap(c, [](float v) { return std::nearbyint(v); }); }  // halves to even
void Sin(OpContext& c) { FloatMap(c, [](float v) { return std::sin(v); }); }
void Cos(OpContext& c) { FloatMap(c, [](float v) { return std::cos(v); }); }

void LeakyRelu(OpContext& c) {
    float alpha = c.AttrFloat("alpha", 0.01f);
    FloatMap(c, [alpha](float v) { return v >= 0 ? v : v * alpha; });
}

void Elu(OpContext& c) {
    float alpha = c.AttrFloat("alpha", 1.f);
    FloatMap(c, [alpha](float v) { return v >= 0 ? v : alpha * (std::exp(v) - 1.f); });
}

void Gelu(OpContext& c) {
    if (c.AttrString("approximate", "none") == "tanh") {
        FloatMap(c, [](float v) {
            return 0.5f * v * (1.f + std::tanh(0.7978845608f * (v + 0.044715f * v * v * v)));
        });
    } else {
        FloatMap(c, [](float v) { return 0.5f * v * (1.f + std::erf(v * 0.70710678f)); });
    }
}

void Not(OpContext& c) {
    const Tensor& x = c.Input(0);
    if (x.dtype() != DType::Bool) Fail("input must be bool");
    Tensor out = SameShapeOutput(c, x);
    for (std::int64_t i = 0; i < x.size(); ++i) out.mutable_data<bool>()[i] = !x.data<bool>()[i];
    c.SetOutput(0, std::move(out));
}

// Clip takes its bounds as optional inputs from opset 11 on, as attributes before.
void Clip(OpContext& c) {
    const Tensor& x = c.Input(0);
    VisitType(x.dtype(), [&](auto tag) {
        using T = decltype(tag);
        if constexpr (std::is_same_v<T, bool>) {
            Fail("input must be numeric, got bool");
        } else {
            T lo = std::numeric_limits<T>::lowest();
            T hi = std::numeric_limits<T>::max();
            if (c.HasInput(1)) lo = static_cast<T>(ReadScalar(c.Input(1), "min"));
            else if (c.HasAttr("min")) lo = static_cast<T>(c.AttrFloat("min", 0));
            if (c.HasInput(2)) hi = static_cast<T>(ReadScalar(c.Input(2), "max"));
            else if (c.HasAttr("max")) hi = static_cast<T>(c.AttrFloat("max", 0));
            NumericMap(c, [lo, hi](auto v) {
                using V = decltype(v);
                V r = v < V(lo) ? V(lo) : v;
                return r > V(hi) ? V(hi) : r;
            });
        }
    });
}

}  // namespace

void AddActivationKernels(KernelTable& t) {
    t["Neg"] = Neg;
    t["Abs"] = Abs;
    t["Sign"] = Sign;
    t["Relu"] = Relu;
    t["Exp"] = Exp;
    t["Log"] = Log;
    t["Sqrt"] = Sqrt;
    t["Reciprocal"] = Reciprocal;
    t["Erf"] = Erf;
    t["Tanh"] = Tanh;
    t["Sigmoid"] = SigmoidK;
    t["Softplus"] = SoftplusK;
    t["Softsign"] = Softsign;
    t["Ceil"] = Ceil;
    t["Floor"] = Floor;
    t["Round"] = Round;
    t["Sin"] = Sin;
    t["Cos"] = Cos;
    t["LeakyRelu"] = LeakyRelu;
    t["Elu"] = Elu;
    t["Gelu"] = Gelu;
    t["Not"] = Not;
    t["Clip"] = Clip;
}

}  // namespace engine::infer::detail

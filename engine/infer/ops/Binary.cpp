// Broadcasting binary operators: arithmetic, comparisons, logic, Where and the variadic
// Max/Min/Sum. Results are written into a dying input of the output's shape when possible.
#include <cmath>

#include "engine/infer/Broadcast.h"
#include "engine/infer/Kernels.h"
#include "engine/infer/ThreadPool.h"

namespace engine::infer::detail {
namespace {

// Output tensor for a result of `shape`; reuses input 0 or 1 when it dies here and fits.
Tensor OutputFor(OpContext& ctx, DType type, const Shape& shape) {
    // An input qualifies only with the output's exact dtype and shape, so that element i is
    // written where just element i was read. For shapes {2,3} and {3} only the first can be
    // reused: the second's values are read again for the next row.
    for (std::size_t i = 0; i < 2 && i < ctx.inputCount(); ++i)
        if (ctx.CanOverwrite(i) && ctx.Input(i).dtype() == type && ctx.Input(i).shape() == shape)
            return ctx.Input(i);
    return ctx.NewTensor(type, shape);
}

// T is the element type of both inputs and R that of the result, which differ for comparisons.
// Equal shapes take one flat parallel loop; otherwise ForEachRow walks the broadcast shape and
// gives an offset and a step per input for each row. The caller must have checked the dtypes and
// sized out to the broadcast shape.
template <typename T, typename R, typename F>
void Apply(OpContext& ctx, const Tensor& a, const Tensor& b, Tensor& out, F f) {
    const T* pa = a.data<T>();
    const T* pb = b.data<T>();
    R* po = out.mutable_data<R>();
    if (a.shape() == b.shape()) {
        // Each output element depends only on the inputs at the same index, so the chunks are
        // independent and out may share a buffer with a or b.
        ctx.pool().ParallelFor(a.size(), 1 << 15, [&](std::int64_t i0, std::int64_t i1) {
            for (std::int64_t i = i0; i < i1; ++i) po[i] = f(pa[i], pb[i]);
        });
        return;
    }
    // Counts the elements written so far. The output has no offset from ForEachRow, so this relies
    // on rows arriving one after another in output order.
    std::int64_t o = 0;
    ForEachRow<2>(out.shape(), {&a.shape(), &b.shape()}, [&](std::int64_t n, auto off, auto step) {
        const T* x = pa + off[0];
        const T* y = pb + off[1];
        R* z = po + o;
        // The three common step patterns get loops without a multiply per index. A step of 0 means
        // the input repeats one value along the row, as {2,1} does against {2,3}.
        if (step[0] == 1 && step[1] == 1) {
            for (std::int64_t i = 0; i < n; ++i) z[i] = f(x[i], y[i]);
        } else if (step[0] == 1 && step[1] == 0) {
            // Held in a local so that writes through z cannot force a reload of the repeated
            // value.
            T v = *y;
            for (std::int64_t i = 0; i < n; ++i) z[i] = f(x[i], v);
        } else if (step[0] == 0 && step[1] == 1) {
            T v = *x;
            for (std::int64_t i = 0; i < n; ++i) z[i] = f(v, y[i]);
        } else {
            for (std::int64_t i = 0; i < n; ++i) z[i] = f(x[i * step[0]], y[i * step[1]]);
        }
        o += n;
    });
}

// There is no implicit promotion: an int64 tensor with a float32 one fails here instead of being
// converted. The kernels visit only one dtype and read both inputs as that type, so they depend on
// this check.
void CheckSameType(const Tensor& a, const Tensor& b) {
    if (a.dtype() != b.dtype())
        Fail(Str("input types differ: ", DTypeName(a.dtype()), " and ", DTypeName(b.dtype())));
}

// Used as a template argument: if constexpr keeps one lambda per kernel, so the element loops
// carry no branch on the operator.
enum class Arith { Add, Sub, Mul, Div, Max, Min };

template <Arith op>
void ArithKernel(OpContext& ctx) {
    const Tensor& a = ctx.Input(0);
    const Tensor& b = ctx.Input(1);
    CheckSameType(a, b);
    Shape shape = BroadcastShapes(a.shape(), b.shape());
    // The output takes a's dtype, which stands for both inputs only because CheckSameType ran
    // first.
    Tensor out = OutputFor(ctx, a.dtype(), shape);
    VisitType(a.dtype(), [&](auto tag) {
        using T = decltype(tag);
        if constexpr (std::is_same_v<T, bool>) {
            Fail("arithmetic on bool tensors is not supported");
        } else {
            // The cast brings the result back to T, since operands narrower than int are promoted
            // to int by the arithmetic.
            if constexpr (op == Arith::Add) Apply<T, T>(ctx, a, b, out, [](T x, T y) { return T(x + y); });
            if constexpr (op == Arith::Sub) Apply<T, T>(ctx, a, b, out, [](T x, T y) { return T(x - y); });
            if constexpr (op == Arith::Mul) Apply<T, T>(ctx, a, b, out, [](T x, T y) { return T(x * y); });
            if constexpr (op == Arith::Max) Apply<T, T>(ctx, a, b, out, [](T x, T y) { return x > y || std::isnan(double(x)) ? x : y; });
            if constexpr (op == Arith::Min) Apply<T, T>(ctx, a, b, out, [](T x, T y) { return x < y || std::isnan(double(x)) ? x : y; });
            if constexpr (op == Arith::Div) {
                // Integer division by zero is undefined in C++, so the whole divisor is scanned
                // before any element is computed. Floating-point types skip the scan and yield
                // infinity or NaN.
                if constexpr (std::is_integral_v<T>) {
                    for (T v : b.values<T>())
                        if (v == 0) Fail("integer division by zero");
                }
                Apply<T, T>(ctx, a, b, out, [](T x, T y) { return T(x / y); });
            }
        }
    });
    ctx.SetOutput(0, std::move(out));
}

// Max, Min and Sum take any number of inputs; fold them pairwise.
template <Arith op>
void VariadicKernel(OpContext& ctx) {
    if (ctx.inputCount() == 0) Fail("needs at least one input");
    // A single input skips the loop and becomes the output as it is.
    Tensor acc = ctx.Input(0);
    for (std::size_t i = 1; i < ctx.inputCount(); ++i) {
        const Tensor& b = ctx.Input(i);
        CheckSameType(acc, b);
        // The shape can grow with each step: inputs {3}, {2,1} and {4,1,1} give {2,3} and then
        // {4,2,3}. Each step therefore gets a new tensor sized for the partial result.
        Tensor out = ctx.NewTensor(acc.dtype(), BroadcastShapes(acc.shape(), b.shape()));
        VisitType(acc.dtype(), [&](auto tag) {
            using T = decltype(tag);
            if constexpr (std::is_same_v<T, bool>) {
                Fail("arithmetic on bool tensors is not supported");
            } else {
                // Only Add, Max and Min have a branch here. Another Arith value would compile and
                // leave out unfilled, so a new variadic operator needs its own line.
                if constexpr (op == Arith::Add) Apply<T, T>(ctx, acc, b, out, [](T x, T y) { return T(x + y); });
                // NaN wins from either side: for (NaN, 1) the isnan test returns x, and for (1,
                // NaN) the comparison is false, so y, the NaN, is returned. The cast to double
                // lets the same test compile for integer types.
                if constexpr (op == Arith::Max) Apply<T, T>(ctx, acc, b, out, [](T x, T y) { return x > y || std::isnan(double(x)) ? x : y; });
                if constexpr (op == Arith::Min) Apply<T, T>(ctx, acc, b, out, [](T x, T y) { return x < y || std::isnan(double(x)) ? x : y; });
            }
        });
        acc = std::move(out);
    }
    ctx.SetOutput(0, std::move(acc));
}

// A float32 base with a one-element exponent takes the fast path with its special cases; other
// combinations go through std::pow in double. Unlike the other arithmetic kernels it accepts
// inputs of different dtypes, and the result has the base's.
void PowKernel(OpContext& ctx) {
    const Tensor& a = ctx.Input(0);
    const Tensor& b = ctx.Input(1);
    Shape shape = BroadcastShapes(a.shape(), b.shape());
    if (a.dtype() == DType::Float32 && b.size() == 1) {
        // Exponents 2 and 0.5 are the common cases (variance, norms): avoid std::pow.
        float e = static_cast<float>(ReadScalar(b, "exponent"));
        // The exponent has to be read before this: when both inputs hold one element, out may be
        // the exponent's own buffer.
        Tensor out = OutputFor(ctx, DType::Float32, shape);
        const float* x = a.data<float>();
        float* y = out.mutable_data<float>();
        std::int64_t n = out.size();
        if (a.size() != n) {
            // Scalar base broadcast against a one-element exponent of higher rank.
            float v = std::pow(x[0], e);
            for (std::int64_t i = 0; i < n; ++i) y[i] = v;
        } else if (e == 2.f) {
            for (std::int64_t i = 0; i < n; ++i) y[i] = x[i] * x[i];
        } else if (e == 0.5f) {
            for (std::int64_t i = 0; i < n; ++i) y[i] = std::sqrt(x[i]);
        } else if (e == 1.f) {
            for (std::int64_t i = 0; i < n; ++i) y[i] = x[i];
        } else {
            for (std::int64_t i = 0; i < n; ++i) y[i] = std::pow(x[i], e);
        }
        ctx.SetOutput(0, std::move(out));
        return;
    }
    if (a.dtype() == DType::Bool || b.dtype() == DType::Bool) Fail("Pow on bool tensors is not supported");
    // General case: compute in double, exponent converted to the base's type afterwards.
    Tensor bf = b;
    // Apply reads both operands as one type, so a differing exponent is first copied into a tensor
    // of the base's dtype. The nested VisitType calls resolve the two element types separately.
    if (b.dtype() != a.dtype()) {
        bf = ctx.NewTensor(a.dtype(), b.shape());
        VisitType(a.dtype(), [&](auto ta) {
            using TA = decltype(ta);
            VisitType(b.dtype(), [&](auto tb) {
                using TB = decltype(tb);
                for (std::int64_t i = 0; i < b.size(); ++i)
                    bf.mutable_data<TA>()[i] = static_cast<TA>(b.data<TB>()[i]);
            });
        });
    }
    Tensor out = ctx.NewTensor(a.dtype(), shape);
    VisitType(a.dtype(), [&](auto tag) {
        using T = decltype(tag);
        // The cast drops any fraction for an integer base: 2 to the power -1 gives 0.5, stored as
        // 0.
        Apply<T, T>(ctx, a, bf, out, [](T x, T y) { return static_cast<T>(std::pow(double(x), double(y))); });
    });
    ctx.SetOutput(0, std::move(out));
}

void ModKernel(OpContext& ctx) {
    const Tensor& a = ctx.Input(0);
    const Tensor& b = ctx.Input(1);
    CheckSameType(a, b);
    // With fmod 0 the result takes the divisor's sign, otherwise the dividend's, as the C++
    // remainder does.
    bool fmod = ctx.AttrInt("fmod", 0) != 0;
    Tensor out = ctx.NewTensor(a.dtype(), BroadcastShapes(a.shape(), b.shape()));
    VisitType(a.dtype(), [&](auto tag) {
        using T = decltype(tag);
        if constexpr (std::is_same_v<T, bool>) {
            Fail("Mod on bool tensors is not supported");
        } else if constexpr (std::is_floating_point_v<T>) {
            Apply<T, T>(ctx, a, b, out, [fmod](T x, T y) {
                T r = std::fmod(x, y);
                // Moves the remainder to the divisor's sign when the two differ. A zero remainder
                // is left alone, or an exact multiple would return y instead of 0.
                if (!fmod && r != 0 && ((r < 0) != (y < 0))) r += y;
                return r;
            });
        } else {
            // Integer remainder by zero is undefined, so the divisor is scanned first; the
            // floating-point branch gets NaN from std::fmod instead.
            for (T v : b.values<T>())
                if (v == 0) Fail("integer modulo by zero");
            Apply<T, T>(ctx, a, b, out, [fmod](T x, T y) {
                T r = x % y;
                // For -7 and 3, x % y is -1; the signs differ, so 3 is added and the result is 2.
                // For 7 and -3, 1 becomes -2. With fmod set they stay -1 and 1.
                if (!fmod && r != 0 && ((r < 0) != (y < 0))) r += y;
                return r;
            });
        }
    });
    ctx.SetOutput(0, std::move(out));
}

enum class Cmp { Equal, Less, LessOrEqual, Greater, GreaterOrEqual };

template <Cmp op>
void CompareKernel(OpContext& ctx) {
    const Tensor& a = ctx.Input(0);
    const Tensor& b = ctx.Input(1);
    CheckSameType(a, b);
    // The result is bool whatever the input type, so an input buffer can be reused only when bool
    // tensors are compared.
    Tensor out = OutputFor(ctx, DType::Bool, BroadcastShapes(a.shape(), b.shape()));
    VisitType(a.dtype(), [&](auto tag) {
        using T = decltype(tag);
        if constexpr (op == Cmp::Equal) Apply<T, bool>(ctx, a, b, out, [](T x, T y) { return x == y; });
        if constexpr (op == Cmp::Less) Apply<T, bool>(ctx, a, b, out, [](T x, T y) { return x < y; });
        // Spelled out instead of negating Greater: with a NaN operand x <= y is false, while !(x >
        // y) would be true.
        if constexpr (op == Cmp::LessOrEqual) Apply<T, bool>(ctx, a, b, out, [](T x, T y) { return x <= y; });
        if constexpr (op == Cmp::Greater) Apply<T, bool>(ctx, a, b, out, [](T x, T y) { return x > y; });
        if constexpr (op == Cmp::GreaterOrEqual) Apply<T, bool>(ctx, a, b, out, [](T x, T y) { return x >= y; });
    });
    ctx.SetOutput(0, std::move(out));
}

enum class Logic { And, Or, Xor };

template <Logic op>
void LogicKernel(OpContext& ctx) {
    const Tensor& a = ctx.Input(0);
    const Tensor& b = ctx.Input(1);
    // Both dtypes are fixed here, so Apply is called for bool directly, without VisitType.
    if (a.dtype() != DType::Bool || b.dtype() != DType::Bool) Fail("inputs must be bool");
    Tensor out = OutputFor(ctx, DType::Bool, BroadcastShapes(a.shape(), b.shape()));
    if constexpr (op == Logic::And) Apply<bool, bool>(ctx, a, b, out, [](bool x, bool y) { return x && y; });
    if constexpr (op == Logic::Or) Apply<bool, bool>(ctx, a, b, out, [](bool x, bool y) { return x || y; });
    if constexpr (op == Logic::Xor) Apply<bool, bool>(ctx, a, b, out, [](bool x, bool y) { return x != y; });
    ctx.SetOutput(0, std::move(out));
}

void WhereKernel(OpContext& ctx) {
    const Tensor& c = ctx.Input(0);
    const Tensor& x = ctx.Input(1);
    const Tensor& y = ctx.Input(2);
    if (c.dtype() != DType::Bool) Fail("condition must be bool");
    CheckSameType(x, y);
    // Broadcasting is applied twice to cover three inputs: a condition {2,1}, x {3} and a scalar y
    // give {2,3}.
    Shape shape = BroadcastShapes(BroadcastShapes(c.shape(), x.shape()), y.shape());
    Tensor out = ctx.NewTensor(x.dtype(), shape);
    VisitType(x.dtype(), [&](auto tag) {
        using T = decltype(tag);
        const bool* pc = c.data<bool>();
        const T* px = x.data<T>();
        const T* py = y.data<T>();
        T* po = out.mutable_data<T>();
        std::int64_t o = 0;
        // Offsets and steps come in the order condition, x, y. With condition 1, 0, 1, x 10, 20,
        // 30 and a scalar y of 5, y has step 0 and the row becomes 10, 5, 30.
        ForEachRow<3>(shape, {&c.shape(), &x.shape(), &y.shape()}, [&](std::int64_t n, auto off, auto step) {
            for (std::int64_t i = 0; i < n; ++i)
                po[o + i] = pc[off[0] + i * step[0]] ? px[off[1] + i * step[1]] : py[off[2] + i * step[2]];
            o += n;
        });
    });
    ctx.SetOutput(0, std::move(out));
}

}  // namespace

void AddElementwiseKernels(KernelTable& t) {
    t["Add"] = ArithKernel<Arith::Add>;
    t["Sub"] = ArithKernel<Arith::Sub>;
    t["Mul"] = ArithKernel<Arith::Mul>;
    t["Div"] = ArithKernel<Arith::Div>;
    t["Pow"] = PowKernel;
    t["Mod"] = ModKernel;
    // Max, Min and Sum use the folding kernel because they accept any number of inputs;
    // ArithKernel reads exactly two. Sum is the fold over Add.
    t["Max"] = VariadicKernel<Arith::Max>;
    t["Min"] = VariadicKernel<Arith::Min>;
    t["Sum"] = VariadicKernel<Arith::Add>;
    t["Equal"] = CompareKernel<Cmp::Equal>;
    t["Less"] = CompareKernel<Cmp::Less>;
    t["LessOrEqual"] = CompareKernel<Cmp::LessOrEqual>;
    t["Greater"] = CompareKernel<Cmp::Greater>;
    t["GreaterOrEqual"] = CompareKernel<Cmp::GreaterOrEqual>;
    t["And"] = LogicKernel<Logic::And>;
    t["Or"] = LogicKernel<Logic::Or>;
    t["Xor"] = LogicKernel<Logic::Xor>;
    t["Where"] = WhereKernel;
}

}  // namespace engine::infer::detail

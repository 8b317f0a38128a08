// Operators that move elements: Transpose, Concat, Split, Slice, Pad and Tile.
#include <cstring>
#include <limits>

#include "engine/infer/Broadcast.h"
#include "engine/infer/Kernels.h"

namespace engine::infer::detail {
namespace {

// Copies elements from `src` walked with per-dim strides `srcStrides` (in elements) over
// `shape` into `dst` in row-major order.
void StridedCopy(const std::uint8_t* src, const std::vector<std::int64_t>& srcStrides, const Shape& shape,
                 std::uint8_t* dst, std::size_t es) {
    const std::size_t rank = shape.size();
    // The loop below copies a row before it tests any position, so an empty shape has to leave
    // here.
    for (std::int64_t d : shape)
        if (d == 0) return;
    // A scalar has no last dim to take as the row, so its single element is copied directly.
    if (rank == 0) {
        std::memcpy(dst, src, es);
        return;
    }
    const std::int64_t inner = shape[rank - 1], step = srcStrides[rank - 1];
    std::vector<std::int64_t> pos(rank, 0);
    std::int64_t off = 0;
    for (;;) {
        // A contiguous row is one memcpy, 4-byte elements are moved as words, and other sizes go
        // one element at a time. step may be negative, in which case the row is read backwards
        // from off.
        if (step == 1) {
            std::memcpy(dst, src + off * static_cast<std::int64_t>(es), inner * es);
            dst += inner * es;
        } else if (es == 4) {
            auto* d = reinterpret_cast<std::uint32_t*>(dst);
            const auto* s = reinterpret_cast<const std::uint32_t*>(src) + off;
            for (std::int64_t i = 0; i < inner; ++i) d[i] = s[i * step];
            dst += inner * 4;
        } else {
            // The element size is cast to a signed type because the offset can be negative when a
            // caller passes negative strides.
            for (std::int64_t i = 0; i < inner; ++i, dst += es)
                std::memcpy(dst, src + (off + i * step) * static_cast<std::int64_t>(es), es);
        }
        // Moves to the next row by an odometer over the outer dims, keeping off in step with pos.
        // A dim that reaches its end has its whole advance taken back before the carry. For a [2,
        // 3] input transposed to [3, 2] the strides are 1 and 3: rows start at 0, 1 and 2 and read
        // (0, 3), (1, 4), (2, 5). When dim 0 is exhausted the copy is complete.
        std::size_t d = rank - 1;
        for (;;) {
            if (d == 0) return;
            --d;
            off += srcStrides[d];
            if (++pos[d] < shape[d]) break;
            off -= srcStrides[d] * shape[d];
            pos[d] = 0;
        }
    }
}

void TransposeKernel(OpContext& ctx) {
    const Tensor& x = ctx.Input(0);
    const std::size_t rank = x.rank();
    std::vector<std::int64_t> perm = ctx.AttrInts("perm");
    // An absent perm reverses the dims.
    if (perm.empty())
        for (std::size_t d = 0; d < rank; ++d) perm.push_back(static_cast<std::int64_t>(rank - 1 - d));
    if (perm.size() != rank) Fail("perm does not match the input's rank");
    // With the length already equal to the rank, being in range and free of duplicates is enough
    // to make perm a permutation. Negative entries are rejected, not wrapped.
    std::vector<bool> seen(rank, false);
    for (std::int64_t p : perm) {
        if (p < 0 || p >= static_cast<std::int64_t>(rank) || seen[p]) Fail("perm is not a permutation");
        seen[p] = true;
    }
    std::vector<std::int64_t> in = Strides(x.shape()), st(rank);
    Shape out(rank);
    // Output dim d walks input dim perm[d], so it takes both the size and the stride of that dim.
    // No data moves until StridedCopy reads the input through the permuted strides.
    for (std::size_t d = 0; d < rank; ++d) {
        out[d] = x.dim(static_cast<std::size_t>(perm[d]));
        st[d] = in[static_cast<std::size_t>(perm[d])];
    }
    Tensor y = ctx.NewTensor(x.dtype(), out);
    StridedCopy(static_cast<const std::uint8_t*>(x.raw()), st, out, static_cast<std::uint8_t*>(y.mutable_raw()),
                ElementSize(x.dtype()));
    ctx.SetOutput(0, std::move(y));
}

void ConcatKernel(OpContext& ctx) {
    std::vector<const Tensor*> ins;
    // Absent optional inputs are skipped, so the first one present sets the type, rank and
    // off-axis dims that the others must match.
    for (std::size_t i = 0; i < ctx.inputCount(); ++i)
        if (ctx.HasInput(i)) ins.push_back(&ctx.Input(i));
    if (ins.empty()) Fail("needs at least one input");
    const Tensor& first = *ins[0];
    const std::int64_t rank = static_cast<std::int64_t>(first.rank());
    if (rank == 0) Fail("inputs must have rank 1 or more");
    const std::size_t axis = static_cast<std::size_t>(NormalizeAxis(ctx.AttrInt("axis", 0), rank));
    Shape out = first.shape();
    out[axis] = 0;
    for (const Tensor* t : ins) {
        if (t->dtype() != first.dtype() || t->rank() != first.rank()) Fail("inputs differ in type or rank");
        for (std::size_t d = 0; d < first.rank(); ++d)
            if (d != axis && t->dim(d) != first.dim(d))
                Fail(Str("shapes ", ShapeToString(first.shape()), " and ", ShapeToString(t->shape()),
                         " differ off the concat axis"));
        out[axis] += t->dim(axis);
    }
    Tensor y = ctx.NewTensor(first.dtype(), out);
    // outer counts the rows before the axis, inner is the byte size of one step along it. Taking
    // both from the first input is enough, as the dims off the axis were just found equal.
    std::int64_t outer = 1, inner = static_cast<std::int64_t>(ElementSize(first.dtype()));
    for (std::size_t d = 0; d < first.rank(); ++d) {
        if (d < axis) outer *= first.dim(d);
        if (d > axis) inner *= first.dim(d);
    }
    auto* dst = static_cast<std::uint8_t*>(y.mutable_raw());
    // For each outer row the inputs add their blocks in turn. Float32 inputs [2, 3] and [2, 1] on
    // axis 1 have inner = 4 and write 12 and 4 bytes, twice. An input with an axis dim of 0 adds
    // nothing.
    for (std::int64_t o = 0; o < outer; ++o)
        for (const Tensor* t : ins) {
            std::int64_t block = t->dim(axis) * inner;
            std::memcpy(dst, static_cast<const std::uint8_t*>(t->raw()) + o * block, block);
            dst += block;
        }
    ctx.SetOutput(0, std::move(y));
}

void SplitKernel(OpContext& ctx) {
    const Tensor& x = ctx.Input(0);
    const std::int64_t rank = static_cast<std::int64_t>(x.rank());
    if (rank == 0) Fail("input must have rank 1 or more");
    const std::size_t axis = static_cast<std::size_t>(NormalizeAxis(ctx.AttrInt("axis", 0), rank));
    const std::int64_t dim = x.dim(axis);
    const std::int64_t parts = static_cast<std::int64_t>(ctx.outputCount());
    // Sizes come from input 1 if it is present, otherwise from the attribute; if that leaves none,
    // the number of outputs decides.
    std::vector<std::int64_t> sizes = ctx.HasInput(1) ? ReadInts(ctx.Input(1), "split") : ctx.AttrInts("split");
    if (sizes.empty()) {
        // Equal parts; the last one is smaller when the dim does not divide (opset 18).
        std::int64_t each = (dim + parts - 1) / parts;
        // A dim of 7 in 3 parts has each = 3 and gives 3, 3, 1. A dim of 2 in 4 parts gives 1, 1,
        // 0, 0: the last remainder is 2 - 3 = -1, which max lifts to 0.
        for (std::int64_t i = 0; i < parts; ++i) sizes.push_back(std::max<std::int64_t>(0, std::min(each, dim - i * each)));
    }
    if (static_cast<std::int64_t>(sizes.size()) != parts) Fail("split sizes do not match the output count");
    std::int64_t total = 0;
    for (std::int64_t s : sizes) {
        // Checked one by one, since sizes such as 6 and -1 would still add up to a dim of 5.
        if (s < 0) Fail("split sizes must not be negative");
        total += s;
    }
    if (total != dim) Fail(Str("split sizes add up to ", total, ", the axis has ", dim));
    std::int64_t outer = 1, inner = static_cast<std::int64_t>(ElementSize(x.dtype()));
    for (std::size_t d = 0; d < x.rank(); ++d) {
        if (d < axis) outer *= x.dim(d);
        if (d > axis) inner *= x.dim(d);
    }
    const auto* src = static_cast<const std::uint8_t*>(x.raw());
    // start is the sum of the sizes already handed out. Part p reads its block from offset start
    // within each outer row, so the parts must be visited in output order.
    std::int64_t start = 0;
    for (std::int64_t p = 0; p < parts; ++p) {
        Shape shape = x.shape();
        shape[axis] = sizes[p];
        Tensor y = ctx.NewTensor(x.dtype(), shape);
        auto* dst = static_cast<std::uint8_t*>(y.mutable_raw());
        const std::int64_t block = sizes[p] * inner;
        for (std::int64_t o = 0; o < outer; ++o) std::memcpy(dst + o * block, src + (o * dim + start) * inner, block);
        start += sizes[p];
        ctx.SetOutput(static_cast<std::size_t>(p), std::move(y));
    }
}

void SliceKernel(OpContext& ctx) {
    const Tensor& x = ctx.Input(0);
    const std::int64_t rank = static_cast<std::int64_t>(x.rank());
    std::vector<std::int64_t> starts, ends, axes, steps;
    // Below opset 10 the bounds are attributes and there are no steps; from 10 on they are inputs,
    // of which axes and steps may be absent.
    if (ctx.opset() < 10) {
        starts = ctx.AttrInts("starts");
        ends = ctx.AttrInts("ends");
        axes = ctx.AttrInts("axes");
    } else {
        starts = ReadInts(ctx.Input(1), "starts");
        ends = ReadInts(ctx.Input(2), "ends");
        if (ctx.HasInput(3)) axes = ReadInts(ctx.Input(3), "axes");
        if (ctx.HasInput(4)) steps = ReadInts(ctx.Input(4), "steps");
    }
    if (starts.size() != ends.size()) Fail("starts and ends differ in length");
    // Missing axes mean the leading dims in order, and missing steps mean 1. Dims that are not
    // listed keep their full range.
    if (axes.empty())
        for (std::size_t i = 0; i < starts.size(); ++i) axes.push_back(static_cast<std::int64_t>(i));
    if (steps.empty()) steps.assign(starts.size(), 1);
    if (axes.size() != starts.size() || steps.size() != starts.size()) Fail("axes or steps differ in length");

    Shape out = x.shape();
    std::vector<std::int64_t> begin(x.rank(), 0), step(x.rank(), 1);
    std::vector<bool> seen(x.rank(), false);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        std::size_t a = static_cast<std::size_t>(NormalizeAxis(axes[i], rank));
        if (seen[a]) Fail("an axis is listed twice");
        seen[a] = true;
        const std::int64_t dim = x.dim(a), s = steps[i];
        if (s == 0) Fail("steps must not be 0");
        // Bounds may be ±INT64_MAX ("to the end"); clamp before any arithmetic can overflow.
        std::int64_t lo = std::clamp<std::int64_t>(starts[i], -dim - 1, dim + 1);
        // The lower bound is -dim - 1 and not -dim, so that an end far below zero becomes -1 after
        // the wrap. A backward slice needs that value to mean "past element 0", whereas an end
        // given as -1 wraps to dim - 1.
        std::int64_t hi = std::clamp<std::int64_t>(ends[i], -dim - 1, dim + 1);
        if (lo < 0) lo += dim;
        if (hi < 0) hi += dim;
        std::int64_t len;
        if (s > 0) {
            lo = std::clamp<std::int64_t>(lo, 0, dim);
            hi = std::clamp<std::int64_t>(hi, 0, dim);
            // Rounds up, so a partial last step still counts: dim 10 from 1 to the end by 3 has hi
            // = 10 and (10 - 1 + 3 - 1) / 3 = 3 elements, at 1, 4 and 7.
            len = hi > lo ? (hi - lo + s - 1) / s : 0;
        } else {
            lo = std::clamp<std::int64_t>(lo, 0, dim - 1);
            // hi is exclusive here too, and -1 lets the walk include element 0. For a dim of 5,
            // start -1, a very low end and step -2, lo = 4 and hi = -1 give (4 + 1 + 2 - 1) / 2 =
            // 3 elements, at 4, 2 and 0.
            hi = std::clamp<std::int64_t>(hi, -1, dim - 1);
            len = lo > hi ? (lo - hi + (-s) - 1) / (-s) : 0;
        }
        out[a] = len;
        // An empty range can leave lo one past the end, so its start is put at 0.
        begin[a] = len > 0 ? lo : 0;
        step[a] = s;
    }
    Tensor y = ctx.NewTensor(x.dtype(), out);
    // The slice becomes a strided view: the starts add up to one base offset and each step scales
    // its dim's stride. For shape [2, 5] with the last axis taken backwards by 2 from 4, base is 4
    // and the strides are 5 and -2, so the rows read 4, 2, 0 and 9, 7, 5.
    std::vector<std::int64_t> in = Strides(x.shape()), st(x.rank());
    std::int64_t base = 0;
    for (std::size_t d = 0; d < x.rank(); ++d) {
        base += begin[d] * in[d];
        st[d] = step[d] * in[d];
    }
    const std::size_t es = ElementSize(x.dtype());
    if (y.size() > 0)
        StridedCopy(static_cast<const std::uint8_t*>(x.raw()) + base * static_cast<std::int64_t>(es), st, out,
                    static_cast<std::uint8_t*>(y.mutable_raw()), es);
    ctx.SetOutput(0, std::move(y));
}

void PadKernel(OpContext& ctx) {
    const Tensor& x = ctx.Input(0);
    const std::int64_t rank = static_cast<std::int64_t>(x.rank());
    std::vector<std::int64_t> pads = ctx.HasInput(1) ? ReadInts(ctx.Input(1), "pads") : ctx.AttrInts("pads");
    std::vector<std::int64_t> axes;
    if (ctx.HasInput(3)) axes = ReadInts(ctx.Input(3), "axes");
    else for (std::int64_t d = 0; d < rank; ++d) axes.push_back(d);
    if (pads.size() != 2 * axes.size()) Fail(Str("pads has ", pads.size(), " values for ", axes.size(), " axes"));
    std::vector<std::int64_t> before(x.rank(), 0), after(x.rank(), 0);
    // pads lists all leading amounts, then all trailing ones. For two axes, 1, 2, 3, 4 puts 1
    // before and 3 after the first, 2 before and 4 after the second. Dims not named in axes get no
    // padding.
    for (std::size_t i = 0; i < axes.size(); ++i) {
        std::size_t a = static_cast<std::size_t>(NormalizeAxis(axes[i], rank));
        before[a] = pads[i];
        after[a] = pads[i + axes.size()];
    }
    const std::string mode = ctx.AttrString("mode", "constant");
    if (mode != "constant" && mode != "edge" && mode != "reflect") Fail("unknown pad mode " + mode);
    Shape out(x.rank());
    for (std::size_t d = 0; d < x.rank(); ++d) {
        // Bounding the pads at 2^40 keeps the sum below from overflowing for any dim a tensor in
        // memory can have. Negative pads are allowed and crop the input.
        const std::int64_t limit = std::int64_t{1} << 40;
        if (before[d] < -limit || before[d] > limit || after[d] < -limit || after[d] > limit) Fail("pads are out of range");
        out[d] = x.dim(d) + before[d] + after[d];
        if (out[d] < 0) Fail(Str("negative pads remove more than dim ", d, " holds"));
        // These modes repeat existing elements, and an empty dim has none to repeat.
        if (mode != "constant" && out[d] > 0 && x.dim(d) == 0) Fail("cannot edge- or reflect-pad an empty dim");
        // Reflection folds only once and does not repeat the border element, so at most dim - 1
        // elements can be mirrored. With a dim of 4, a pad of 3 maps -3 to 3, but a pad of 4 would
        // map -4 to 4, beyond the end.
        if (mode == "reflect" && (before[d] >= x.dim(d) || after[d] >= x.dim(d)) && (before[d] > 0 || after[d] > 0))
            Fail("reflect pads must be smaller than the dim");
    }
    Tensor y = ctx.NewTensor(x.dtype(), out);
    VisitType(x.dtype(), [&](auto tag) {
        using T = decltype(tag);
        T fill = T(0);
        // The input takes precedence over the attribute, and with neither the fill is 0. Only
        // constant mode ever writes it.
        if (ctx.HasInput(2)) fill = static_cast<T>(ReadScalar(ctx.Input(2), "constant_value"));
        else if (ctx.HasAttr("value")) fill = static_cast<T>(ctx.AttrFloat("value", 0));
        const T* src = x.data<T>();
        T* dst = y.mutable_data<T>();
        std::vector<std::int64_t> in = Strides(x.shape());
        const std::size_t r = x.rank();
        if (y.size() == 0) return;
        if (r == 0) {
            dst[0] = src[0];
            return;
        }
        // Maps an output coordinate to the input's, or -1 outside it in constant mode.
        auto map = [&](std::size_t d, std::int64_t o) -> std::int64_t {
            // With a dim of 4 and pads of 2 on both sides, i runs from -2 to 5. Reflect maps the
            // ends to 2, 1 and 2, 1, as 2 * 3 - 4 = 2 and 2 * 3 - 5 = 1; edge maps them to 0, 0
            // and 3, 3.
            std::int64_t i = o - before[d], n = x.dim(d);
            if (i >= 0 && i < n) return i;
            if (mode == "constant") return -1;
            if (mode == "edge") return i < 0 ? 0 : n - 1;
            return i < 0 ? -i : 2 * (n - 1) - i;
        };
        std::vector<std::int64_t> pos(r, 0);
        const std::int64_t inner = out[r - 1];
        // Works one output row at a time, so the outer coordinates are mapped once per row. If one
        // of them lies outside the input, the whole row is fill and the partly summed off is not
        // used.
        for (std::int64_t o = 0; o < y.size(); o += inner) {
            std::int64_t off = 0;
            bool inside = true;
            for (std::size_t d = 0; d + 1 < r; ++d) {
                std::int64_t i = map(d, pos[d]);
                if (i < 0) inside = false;
                else off += i * in[d];
            }
            for (std::int64_t j = 0; j < inner; ++j) {
                std::int64_t i = inside ? map(r - 1, j) : -1;
                dst[o + j] = i < 0 ? fill : src[off + i];
            }
            // Advances the outer dims only; the decrement in the test skips the last dim, which
            // the loop over j has already covered.
            for (std::size_t d = r - 1; d-- > 0;) {
                if (++pos[d] < out[d]) break;
                pos[d] = 0;
            }
        }
    });
    ctx.SetOutput(0, std::move(y));
}

void TileKernel(OpContext& ctx) {
    const Tensor& x = ctx.Input(0);
    std::vector<std::int64_t> reps = ReadInts(ctx.Input(1), "repeats");
    if (reps.size() != x.rank()) Fail("repeats must have one value per dim");
    Shape out(x.rank());
    for (std::size_t d = 0; d < x.rank(); ++d) {
        if (reps[d] < 0) Fail("repeats must not be negative");
        // Dividing the maximum by the repeat tests the product for overflow without computing it.
        // A repeat of 0 is let through and gives an empty dim.
        if (reps[d] > 0 && x.dim(d) > std::numeric_limits<std::int64_t>::max() / reps[d]) Fail("repeats are too large");
        out[d] = x.dim(d) * reps[d];
    }
    ctx.CheckShape(out, x.dtype());
    // Tiling is expanding a view [r0, d0, r1, d1, ...] of the input with stride 0 on each r.
    Shape view;
    std::vector<std::int64_t> in = Strides(x.shape()), st;
    // A stride of 0 makes the copy read the same input again for each repeat. A [2, 3] input with
    // repeats 2 and 2 becomes the view [2, 2, 2, 3] with strides 0, 3, 0, 1. Each repeat dim must
    // come just before its data dim, so that the view in row-major order lists the elements in the
    // order of the [4, 6] output.
    for (std::size_t d = 0; d < x.rank(); ++d) {
        view.push_back(reps[d]);
        st.push_back(0);
        view.push_back(x.dim(d));
        st.push_back(in[d]);
    }
    Tensor y = ctx.NewTensor(x.dtype(), out);
    if (y.size() > 0)
        StridedCopy(static_cast<const std::uint8_t*>(x.raw()), st, view, static_cast<std::uint8_t*>(y.mutable_raw()),
                    ElementSize(x.dtype()));
    ctx.SetOutput(0, std::move(y));
}

}  // namespace

// The kernels have internal linkage, so this table is how code outside reaches them, and a new
// operator needs an entry here. Transpose, Slice and Tile depend on StridedCopy, so a change to it
// affects all three.
void AddLayoutKernels(KernelTable& t) {
    t["Transpose"] = TransposeKernel;
    t["Concat"] = ConcatKernel;
    t["Split"] = SplitKernel;
    t["Slice"] = SliceKernel;
    t["Pad"] = PadKernel;
    t["Tile"] = TileKernel;
}

}  // namespace engine::infer::detail

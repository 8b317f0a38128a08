// Index-driven operators: Gather, GatherElements, GatherND, ScatterND, ScatterElements and
// NonZero. Every index is bounds-checked; negative indices count from the end.
#include <cstring>

#include "engine/infer/Broadcast.h"
#include "engine/infer/Kernels.h"

namespace engine::infer::detail {
namespace {

// Copies or combines elements picked by an index tensor, and in NonZero lists the coordinates of
// non-zero elements. The gather and scatter kernels share one path: CheckIndexType runs first
// because IndexAt reads anything that is not int64 as int32, then Resolve checks each index, and
// row-major strides turn the result into an offset. Gathers copy raw bytes, so they need no
// dispatch on the element type, while scatters go through VisitType because Combine may do
// arithmetic. A scatter writes into the tensor from CopyForScatter, so elements that no index
// names keep their value.
void CheckIndexType(const Tensor& t) {
    if (t.dtype() != DType::Int64 && t.dtype() != DType::Int32)
        Fail(Str("indices must be int64 or int32, got ", DTypeName(t.dtype())));
}

std::int64_t IndexAt(const Tensor& t, std::int64_t i) {
    return t.dtype() == DType::Int64 ? t.data<std::int64_t>()[i] : t.data<std::int32_t>()[i];
}

// Accepts -dim to dim - 1: for a dim of 4, -4 becomes 0 and -1 becomes 3, while 4 and -5 fail. A
// dim of 0 accepts no index at all.
std::int64_t Resolve(std::int64_t index, std::int64_t dim) {
    if (index < -dim || index >= dim) Fail(Str("index ", index, " is out of range for a dim of ", dim));
    return index < 0 ? index + dim : index;
}

// Multiplies the dims in [from, to). An empty range gives 1, which lets callers treat missing
// outer or trailing dims as a single block.
std::int64_t Product(const Shape& s, std::size_t from, std::size_t to) {
    std::int64_t p = 1;
    for (std::size_t i = from; i < to; ++i) p *= s[i];
    return p;
}

void GatherKernel(OpContext& ctx) {
    const Tensor& data = ctx.Input(0);
    const Tensor& idx = ctx.Input(1);
    CheckIndexType(idx);
    const std::int64_t rank = static_cast<std::int64_t>(data.rank());
    if (rank == 0) Fail("data must have rank 1 or more");
    const std::size_t axis = static_cast<std::size_t>(NormalizeAxis(ctx.AttrInt("axis", 0), rank));
    // The axis is replaced by the whole shape of the indices: data [2, 3, 4] with indices [5] on
    // axis 1 gives [2, 5, 4]. Scalar indices add no dims, so the axis disappears and the result is
    // [2, 4].
    Shape out(data.shape().begin(), data.shape().begin() + axis);
    out.insert(out.end(), idx.shape().begin(), idx.shape().end());
    out.insert(out.end(), data.shape().begin() + axis + 1, data.shape().end());
    Tensor y = ctx.NewTensor(data.dtype(), out);
    const std::int64_t outer = Product(data.shape(), 0, axis), dim = data.dim(axis);
    const std::size_t block = static_cast<std::size_t>(Product(data.shape(), axis + 1, data.rank())) * ElementSize(data.dtype());
    const auto* src = static_cast<const std::uint8_t*>(data.raw());
    auto* dst = static_cast<std::uint8_t*>(y.mutable_raw());
    // The same indices apply to each outer block, so they are checked and wrapped once here and
    // the copy loop below uses them as they are.
    std::vector<std::int64_t> resolved(static_cast<std::size_t>(idx.size()));
    for (std::int64_t j = 0; j < idx.size(); ++j) resolved[j] = Resolve(IndexAt(idx, j), dim);
    for (std::int64_t o = 0; o < outer; ++o)
        for (std::int64_t r : resolved) {
            // With data [2, 3, 4] and axis 1, a block is 4 elements; o = 1 and r = 2 read block 1
            // * 3 + 2 = 5. The output is filled front to back, so dst just advances.
            std::memcpy(dst, src + (o * dim + r) * block, block);
            dst += block;
        }
    ctx.SetOutput(0, std::move(y));
}

void GatherElementsKernel(OpContext& ctx) {
    const Tensor& data = ctx.Input(0);
    const Tensor& idx = ctx.Input(1);
    CheckIndexType(idx);
    if (data.rank() != idx.rank() || data.rank() == 0) Fail("data and indices must have the same rank");
    const std::size_t rank = data.rank();
    const std::size_t axis = static_cast<std::size_t>(NormalizeAxis(ctx.AttrInt("axis", 0), static_cast<std::int64_t>(rank)));
    // Off the axis the output position is used directly as the data coordinate, with no Resolve.
    // This check is what keeps those coordinates inside data; indices may be smaller there, and
    // the rest of data is then not visited.
    for (std::size_t d = 0; d < rank; ++d)
        if (d != axis && idx.dim(d) > data.dim(d)) Fail("indices are larger than data off the gather axis");
    Tensor y = ctx.NewTensor(data.dtype(), idx.shape());
    std::vector<std::int64_t> ds = Strides(data.shape());
    const std::size_t es = ElementSize(data.dtype());
    const auto* src = static_cast<const std::uint8_t*>(data.raw());
    auto* dst = static_cast<std::uint8_t*>(y.mutable_raw());
    std::vector<std::int64_t> pos(rank, 0);
    // pos is the coordinate of element i in the indices. For data [[1, 2], [3, 4]], axis 1 and
    // indices [[0, 0], [1, 0]], i = 2 has pos (1, 0) and index 1, so off = 1 * 2 + 1 * 1 = 3 and
    // the value is 4.
    for (std::int64_t i = 0; i < idx.size(); ++i) {
        std::int64_t off = 0;
        for (std::size_t d = 0; d < rank; ++d)
            off += (d == axis ? Resolve(IndexAt(idx, i), data.dim(axis)) : pos[d]) * ds[d];
        std::memcpy(dst + i * es, src + off * es, es);
        // Steps pos like an odometer: the last dim moves fastest, and a dim that reaches its end
        // returns to 0 and carries to its left. Testing before the decrement lets the unsigned d
        // stop at 0.
        for (std::size_t d = rank; d-- > 0;) {
            if (++pos[d] < idx.dim(d)) break;
            pos[d] = 0;
        }
    }
    ctx.SetOutput(0, std::move(y));
}

void GatherNDKernel(OpContext& ctx) {
    const Tensor& data = ctx.Input(0);
    const Tensor& idx = ctx.Input(1);
    CheckIndexType(idx);
    // A negative batch_dims becomes a huge unsigned value here and is rejected by the range check
    // that follows.
    const std::size_t b = static_cast<std::size_t>(ctx.AttrInt("batch_dims", 0));
    if (idx.rank() < 1 || b >= idx.rank() || b >= data.rank()) Fail("batch_dims is out of range");
    // The last dim of the indices is the length m of one index tuple. A tuple addresses the m data
    // dims after the batch dims, and the dims left over form the slice it selects.
    const std::size_t m = static_cast<std::size_t>(idx.shape().back());
    if (m < 1 || b + m > data.rank()) Fail("the last indices dim is larger than data's rank");
    for (std::size_t d = 0; d < b; ++d)
        if (data.dim(d) != idx.dim(d)) Fail("batch dims of data and indices differ");
    Shape out(idx.shape().begin(), idx.shape().end() - 1);
    out.insert(out.end(), data.shape().begin() + b + m, data.shape().end());
    Tensor y = ctx.NewTensor(data.dtype(), out);
    // For data [2, 3, 4], batch_dims 1 and indices [2, 5, 1] there are 2 batches of 5 tuples, the
    // output is [2, 5, 4], a slice is 4 elements and batches lie 12 elements apart. slice is in
    // bytes, batchStride in elements.
    const std::int64_t batches = Product(data.shape(), 0, b);
    const std::int64_t perBatch = Product(idx.shape(), b, idx.rank() - 1);
    const std::size_t slice = static_cast<std::size_t>(Product(data.shape(), b + m, data.rank())) * ElementSize(data.dtype());
    const std::int64_t batchStride = Product(data.shape(), b, data.rank());
    std::vector<std::int64_t> ds = Strides(data.shape());
    const std::size_t es = ElementSize(data.dtype());
    const auto* src = static_cast<const std::uint8_t*>(data.raw());
    auto* dst = static_cast<std::uint8_t*>(y.mutable_raw());
    // Counts tuples across batches and is not reset, because the indices of all batches lie one
    // after the other.
    std::int64_t tuple = 0;
    for (std::int64_t bi = 0; bi < batches; ++bi)
        for (std::int64_t j = 0; j < perBatch; ++j, ++tuple) {
            std::int64_t off = bi * batchStride;
            for (std::size_t d = 0; d < m; ++d)
                off += Resolve(IndexAt(idx, tuple * static_cast<std::int64_t>(m) + static_cast<std::int64_t>(d)),
                               data.dim(b + d)) * ds[b + d];
            std::memcpy(dst, src + off * es, slice);
            dst += slice;
        }
    ctx.SetOutput(0, std::move(y));
}

// Merges n updates into dst. With "none" the values are overwritten, so of several updates to one
// place the last in index order stays; the other reductions accumulate in that order. Bool
// supports only "none", and the constexpr branch keeps the arithmetic from being compiled for it.
template <typename T>
void Combine(T* dst, const T* src, std::int64_t n, const std::string& reduction) {
    if (reduction == "none") {
        std::memcpy(dst, src, sizeof(T) * n);
    } else if constexpr (!std::is_same_v<T, bool>) {
        if (reduction == "add") for (std::int64_t i = 0; i < n; ++i) dst[i] += src[i];
        else if (reduction == "mul") for (std::int64_t i = 0; i < n; ++i) dst[i] *= src[i];
        else if (reduction == "max") for (std::int64_t i = 0; i < n; ++i) dst[i] = std::max(dst[i], src[i]);
        else if (reduction == "min") for (std::int64_t i = 0; i < n; ++i) dst[i] = std::min(dst[i], src[i]);
        else Fail("unknown reduction " + reduction);
    } else {
        Fail("reductions on bool are not supported");
    }
}

// Gives the tensor a scatter writes into, already holding the input's values. Where the context
// does not allow overwriting input 0, the values go into a new tensor and the input stays as it
// was.
Tensor CopyForScatter(OpContext& ctx) {
    const Tensor& data = ctx.Input(0);
    if (ctx.CanOverwrite(0)) return data;
    Tensor y = ctx.NewTensor(data.dtype(), data.shape());
    std::memcpy(y.mutable_raw(), data.raw(), data.bytes());
    return y;
}

void ScatterNDKernel(OpContext& ctx) {
    const Tensor& data = ctx.Input(0);
    const Tensor& idx = ctx.Input(1);
    const Tensor& upd = ctx.Input(2);
    CheckIndexType(idx);
    if (upd.dtype() != data.dtype()) Fail("updates must have the data's type");
    if (idx.rank() < 1) Fail("indices must have rank 1 or more");
    // Unlike in GatherND, a tuple length of 0 is accepted: the offset stays 0 and each update
    // covers the whole tensor.
    const std::size_t m = static_cast<std::size_t>(idx.shape().back());
    if (m > data.rank()) Fail("the last indices dim is larger than data's rank");
    // Updates hold one slice per tuple: data [4, 3] with indices [2, 1] needs updates [2, 3]. An
    // index of 2 then writes 3 elements from offset 2 * 3 = 6.
    Shape expect(idx.shape().begin(), idx.shape().end() - 1);
    expect.insert(expect.end(), data.shape().begin() + m, data.shape().end());
    if (upd.shape() != expect)
        Fail(Str("updates have shape ", ShapeToString(upd.shape()), ", expected ", ShapeToString(expect)));
    std::string reduction = ctx.AttrString("reduction", "none");
    Tensor y = CopyForScatter(ctx);
    const std::int64_t tuples = Product(idx.shape(), 0, idx.rank() - 1);
    const std::int64_t slice = Product(data.shape(), m, data.rank());
    std::vector<std::int64_t> ds = Strides(data.shape());
    VisitType(data.dtype(), [&](auto tag) {
        using T = decltype(tag);
        T* dst = y.mutable_data<T>();
        const T* src = upd.data<T>();
        for (std::int64_t j = 0; j < tuples; ++j) {
            std::int64_t off = 0;
            for (std::size_t d = 0; d < m; ++d)
                off += Resolve(IndexAt(idx, j * static_cast<std::int64_t>(m) + static_cast<std::int64_t>(d)),
                               data.dim(d)) * ds[d];
            Combine(dst + off, src + j * slice, slice, reduction);
        }
    });
    ctx.SetOutput(0, std::move(y));
}

void ScatterElementsKernel(OpContext& ctx) {
    const Tensor& data = ctx.Input(0);
    const Tensor& idx = ctx.Input(1);
    const Tensor& upd = ctx.Input(2);
    CheckIndexType(idx);
    if (upd.dtype() != data.dtype()) Fail("updates must have the data's type");
    // Updates share the shape of the indices, so one flat counter i walks both in step.
    if (idx.shape() != upd.shape() || idx.rank() != data.rank() || data.rank() == 0)
        Fail("indices and updates must have one shape of the data's rank");
    const std::size_t rank = data.rank();
    const std::size_t axis = static_cast<std::size_t>(NormalizeAxis(ctx.AttrInt("axis", 0), static_cast<std::int64_t>(rank)));
    for (std::size_t d = 0; d < rank; ++d)
        if (idx.dim(d) > data.dim(d) && d != axis) Fail("indices are larger than data off the scatter axis");
    std::string reduction = ctx.AttrString("reduction", "none");
    Tensor y = CopyForScatter(ctx);
    std::vector<std::int64_t> ds = Strides(data.shape());
    VisitType(data.dtype(), [&](auto tag) {
        using T = decltype(tag);
        T* dst = y.mutable_data<T>();
        const T* src = upd.data<T>();
        std::vector<std::int64_t> pos(rank, 0);
        // The reverse of the loop in GatherElements: pos and the resolved index name the place
        // written instead of the place read.
        for (std::int64_t i = 0; i < idx.size(); ++i) {
            std::int64_t off = 0;
            for (std::size_t d = 0; d < rank; ++d)
                off += (d == axis ? Resolve(IndexAt(idx, i), data.dim(axis)) : pos[d]) * ds[d];
            Combine(dst + off, src + i, 1, reduction);
            for (std::size_t d = rank; d-- > 0;) {
                if (++pos[d] < idx.dim(d)) break;
                pos[d] = 0;
            }
        }
    });
    ctx.SetOutput(0, std::move(y));
}

void NonZeroKernel(OpContext& ctx) {
    const Tensor& x = ctx.Input(0);
    // A scalar is treated as shape [1], so a non-zero one yields a single coordinate 0 in a [1, 1]
    // output.
    Shape shape = x.rank() == 0 ? Shape{1} : x.shape();
    const std::size_t rank = shape.size();
    // The output size is known only after a full scan, so the flat positions are collected first.
    // They are ascending, which puts the result in row-major order. A NaN counts as non-zero,
    // negative zero does not.
    std::vector<std::int64_t> hits;
    VisitType(x.dtype(), [&](auto tag) {
        using T = decltype(tag);
        const T* p = x.data<T>();
        for (std::int64_t i = 0; i < x.size(); ++i)
            if (p[i] != T(0)) hits.push_back(i);
    });
    const std::int64_t nnz = static_cast<std::int64_t>(hits.size());
    Tensor y = ctx.NewTensor(DType::Int64, {static_cast<std::int64_t>(rank), nnz});
    std::int64_t* out = y.mutable_data<std::int64_t>();
    std::vector<std::int64_t> st = Strides(shape);
    // Each hit fills one column, with row d holding its coordinate in dim d. In shape [2, 3] the
    // strides are 3 and 1, so hit 5 gives 5 / 3 = 1, rest 2, hence (1, 2). A dim of 0 leaves no
    // hits, so no stride of 0 is divided by.
    for (std::int64_t j = 0; j < nnz; ++j) {
        std::int64_t rest = hits[j];
        for (std::size_t d = 0; d < rank; ++d) {
            out[d * nnz + j] = rest / st[d];
            rest %= st[d];
        }
    }
    ctx.SetOutput(0, std::move(y));
}

}  // namespace

void AddIndexingKernels(KernelTable& t) {
    t["Gather"] = GatherKernel;
    t["GatherElements"] = GatherElementsKernel;
    t["GatherND"] = GatherNDKernel;
    t["ScatterND"] = ScatterNDKernel;
    t["ScatterElements"] = ScatterElementsKernel;
    t["NonZero"] = NonZeroKernel;
}

}  // namespace engine::infer::detail

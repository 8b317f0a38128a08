/*
 * Gives kernels checked access to one node's shapes, attributes and small integer or scalar
 * tensors. NewTensor passes a shape through CheckShape before it allocates, and the attribute
 * getters look a name up through Attr and test its kind. The free functions turn tensors and
 * shapes into plain numbers. Bad input leaves through Fail as an OpError.
 */
#include "engine/infer/OpContext.h"

#include <cmath>
#include <limits>

namespace engine::infer::detail {

void OpContext::CheckShape(const Shape& shape, DType type) const {
    if (shape.size() > kMaxRank) Fail(Str("rank ", shape.size(), " exceeds ", kMaxRank));
    std::size_t limit = maxBytes_ / ElementSize(type);
    std::size_t n = 1;
    for (std::int64_t d : shape) {
        if (d < 0) Fail(Str("negative dim in shape ", ShapeToString(shape)));
        // Dividing the limit instead of multiplying n keeps the test itself from overflowing. With
        // a limit of 100 elements and shape [10, 11], n is 10 at the second dim and 10 > 100 / 11
        // = 9, so it fails. The zero test avoids dividing by zero.
        if (d != 0 && n > limit / static_cast<std::size_t>(d))
            Fail(Str("shape ", ShapeToString(shape), " exceeds the tensor size limit of ", maxBytes_,
                     " bytes"));
        n *= static_cast<std::size_t>(d);
    }
}

Tensor OpContext::NewTensor(DType type, const Shape& shape) const {
    // Must come first: Uninitialized multiplies the dims without a limit of its own.
    CheckShape(shape, type);
    return Tensor::Uninitialized(type, shape);
}

std::int64_t OpContext::AttrInt(std::string_view name, std::int64_t fallback) const {
    const Attribute* a = Attr(name);
    if (!a) return fallback;
    if (a->kind != Attribute::Kind::Int) Fail(Str("attribute '", name, "' must be an int"));
    return a->i;
}

float OpContext::AttrFloat(std::string_view name, float fallback) const {
    const Attribute* a = Attr(name);
    if (!a) return fallback;
    // An integer is accepted where a float is expected, but AttrInt does not accept a float.
    if (a->kind == Attribute::Kind::Int) return static_cast<float>(a->i);
    if (a->kind != Attribute::Kind::Float) Fail(Str("attribute '", name, "' must be a float"));
    return a->f;
}

std::string OpContext::AttrString(std::string_view name, std::string fallback) const {
    const Attribute* a = Attr(name);
    if (!a) return fallback;
    if (a->kind != Attribute::Kind::String) Fail(Str("attribute '", name, "' must be a string"));
    return a->s;
}

// A single int becomes a one-element list. A missing attribute and an empty list both return
// empty; HasAttr tells them apart.
std::vector<std::int64_t> OpContext::AttrInts(std::string_view name) const {
    const Attribute* a = Attr(name);
    if (!a) return {};
    if (a->kind == Attribute::Kind::Int) return {a->i};
    if (a->kind != Attribute::Kind::Ints) Fail(Str("attribute '", name, "' must be a list of ints"));
    return a->ints;
}

std::int64_t NormalizeAxis(std::int64_t axis, std::int64_t rank) {
    if (axis < -rank || axis >= rank || (rank == 0 && axis != 0))
        Fail(Str("axis ", axis, " is out of range for rank ", rank));
    // For rank 4 the accepted range is -4 to 3, and -1 becomes 3.
    return axis < 0 ? axis + rank : axis;
}

std::vector<std::int64_t> ReadInts(const Tensor& t, const char* what) {
    if (t.rank() > 1) Fail(Str(what, " must be 1-D, got shape ", ShapeToString(t.shape())));
    // Bounds the allocation below to 1,048,576 values.
    if (t.size() > static_cast<std::int64_t>(1 << 20)) Fail(Str(what, " is too long"));
    std::vector<std::int64_t> out(static_cast<std::size_t>(t.size()));
    if (t.dtype() == DType::Int64) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = t.data<std::int64_t>()[i];
    } else if (t.dtype() == DType::Int32) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = t.data<std::int32_t>()[i];
    } else {
        Fail(Str(what, " must be int64 or int32, got ", DTypeName(t.dtype())));
    }
    return out;
}

// Only the element count matters, so shape [1, 1] is accepted as well as a scalar.
double ReadScalar(const Tensor& t, const char* what) {
    if (t.size() != 1) Fail(Str(what, " must hold one element, got shape ", ShapeToString(t.shape())));
    switch (t.dtype()) {
        case DType::Float32: return t.data<float>()[0];
        case DType::Int64: return static_cast<double>(t.data<std::int64_t>()[0]);
        case DType::Int32: return t.data<std::int32_t>()[0];
        case DType::Bool: return t.data<bool>()[0] ? 1.0 : 0.0;
    }
    return 0;
}

// Walks from the last dim back: [2, 3, 4] gives [12, 4, 1], and a scalar gives an empty list.
std::vector<std::int64_t> Strides(const Shape& shape) {
    std::vector<std::int64_t> s(shape.size());
    std::int64_t acc = 1;
    for (std::size_t i = shape.size(); i-- > 0;) {
        s[i] = acc;
        acc *= shape[i];
    }
    return s;
}

}  // namespace engine::infer::detail

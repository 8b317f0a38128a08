/*
 * Assembles ONNX graphs as protobuf messages, runs them through the engine and compares the
 * resulting tensors. Builder calls append to one ModelProto, which is then serialized, so a test
 * model goes through the same byte loader as one read from disk. RunOp wraps a single operator in
 * such a graph and hands the bytes to RunModel, which loads, schedules, waits and collects the
 * outputs. Errors travel back as a status in the Result, leaving the test to assert on success or
 * on the message.
 */
#include "TestModels.h"

#include <onnx/onnx_pb.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace infer_test {

using engine::infer::DTypeName;
using engine::infer::ShapeToString;

struct ModelBuilder::Impl {
    onnx::ModelProto model;
};

namespace {

// Maps the engine's element type to the ONNX code used for tensors and graph inputs alike. The
// fallback 0 is ONNX's UNDEFINED.
int OnnxType(DType t) {
    switch (t) {
        case DType::Float32: return onnx::TensorProto::FLOAT;
        case DType::Int64: return onnx::TensorProto::INT64;
        case DType::Int32: return onnx::TensorProto::INT32;
        case DType::Bool: return onnx::TensorProto::BOOL;
    }
    return 0;
}

// Writes type, dims and elements into an empty proto. A scalar adds no dims, while shape {2, 3}
// adds 2 and then 3. The elements go into exactly one place, either raw_data or the typed field
// for the dtype.
void FillTensor(onnx::TensorProto& p, const Tensor& t, bool raw) {
    p.set_data_type(OnnxType(t.dtype()));
    for (std::int64_t d : t.shape()) p.add_dims(d);
    if (raw) {
        p.set_raw_data(std::string(static_cast<const char*>(t.raw()), t.bytes()));
        return;
    }
    for (std::int64_t i = 0; i < t.size(); ++i) {
        switch (t.dtype()) {
            case DType::Float32: p.add_float_data(t.data<float>()[i]); break;
            case DType::Int64: p.add_int64_data(t.data<std::int64_t>()[i]); break;
            case DType::Int32: p.add_int32_data(t.data<std::int32_t>()[i]); break;
            // ONNX has no bool field of its own; bools travel in int32_data, one entry per
            // element.
            case DType::Bool: p.add_int32_data(t.data<bool>()[i]); break;
        }
    }
}

}  // namespace

ModelBuilder::ModelBuilder(std::int64_t opset) : impl_(std::make_unique<Impl>()) {
    impl_->model.set_ir_version(8);
    auto* o = impl_->model.add_opset_import();
    o->set_domain("");
    o->set_version(opset);
    impl_->model.mutable_graph()->set_name("test");
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
ModelBuilder::~ModelBuilder() = default;

ModelBuilder& ModelBuilder::Input(const std::string& name, DType type, const std::vector<std::int64_t>& dims,
                                  bool withShape) {
    auto* v = impl_->model.mutable_graph()->add_input();
    v->set_name(name);
    auto* tt = v->mutable_type()->mutable_tensor_type();
    tt->set_elem_type(OnnxType(type));
    if (withShape) {
        // Creating the shape message matters even when dims is empty: a present shape without dims
        // declares a scalar, an absent one says nothing about the rank.
        auto* shape = tt->mutable_shape();
        for (std::int64_t d : dims) {
            auto* dim = shape->add_dim();
            // Negative dims all share one name, so {-1, -1} declares two dims both called n.
            if (d < 0) dim->set_dim_param("n");
            else dim->set_dim_value(d);
        }
    }
    return *this;
}

ModelBuilder& ModelBuilder::Output(const std::string& name) {
    impl_->model.mutable_graph()->add_output()->set_name(name);
    return *this;
}

// The name is not added as a graph input too, so the value is fixed in the model and must not be
// passed among RunModel's inputs.
ModelBuilder& ModelBuilder::Initializer(const std::string& name, const Tensor& value, bool raw) {
    auto* p = impl_->model.mutable_graph()->add_initializer();
    p->set_name(name);
    FillTensor(*p, value, raw);
    return *this;
}

ModelBuilder& ModelBuilder::Node(const std::string& op, const std::vector<std::string>& inputs,
                                 const std::vector<std::string>& outputs, const std::vector<Attr>& attrs,
                                 const std::string& domain) {
    auto* n = impl_->model.mutable_graph()->add_node();
    n->set_op_type(op);
    // The new node is already counted, so numbering starts at 1: Cast then Mul become Cast_1 and
    // Mul_2. The running count keeps names distinct when an operator repeats.
    n->set_name(op + "_" + std::to_string(impl_->model.graph().node_size()));
    if (!domain.empty()) n->set_domain(domain);
    for (const auto& i : inputs) n->add_input(i);
    for (const auto& o : outputs) n->add_output(o);
    for (const Attr& a : attrs) {
        auto* p = n->add_attribute();
        p->set_name(a.name);
        // ONNX stores the kind of an attribute apart from its value, so each branch sets both,
        // picked by the alternative the variant holds.
        if (auto* i = std::get_if<std::int64_t>(&a.value)) {
            p->set_type(onnx::AttributeProto::INT);
            p->set_i(*i);
        } else if (auto* f = std::get_if<float>(&a.value)) {
            p->set_type(onnx::AttributeProto::FLOAT);
            p->set_f(*f);
        } else if (auto* s = std::get_if<std::string>(&a.value)) {
            p->set_type(onnx::AttributeProto::STRING);
            p->set_s(*s);
        } else if (auto* is = std::get_if<std::vector<std::int64_t>>(&a.value)) {
            p->set_type(onnx::AttributeProto::INTS);
            for (auto v : *is) p->add_ints(v);
        } else if (auto* fs = std::get_if<std::vector<float>>(&a.value)) {
            p->set_type(onnx::AttributeProto::FLOATS);
            for (auto v : *fs) p->add_floats(v);
        } else if (auto* t = std::get_if<Tensor>(&a.value)) {
            p->set_type(onnx::AttributeProto::TENSOR);
            FillTensor(*p->mutable_t(), *t, true);
        }
    }
    return *this;
}

// Leaves the builder unchanged, so it can be called again for another run of the same graph.
std::string ModelBuilder::Bytes() const { return impl_->model.SerializeAsString(); }

Result<std::vector<Tensor>> RunModel(const std::string& bytes, const std::vector<Tensor>& inputs,
                                     engine::infer::WorkerOptions options) {
    auto model = engine::infer::Model::Load(bytes.data(), bytes.size());
    if (!model) return model.status();
    auto worker = engine::infer::Worker::Create(*model, options);
    if (!worker) return worker.status();
    engine::infer::Status s = (*worker)->Schedule(inputs);
    // A rejected schedule returns here, before any wait.
    if (!s.ok()) return s;
    (*worker)->WaitForCompletion();
    // A failure during the run shows up only in the worker's status, so it is read after the wait
    // and before any output is taken.
    s = (*worker)->LastStatus();
    if (!s.ok()) return s;
    std::vector<Tensor> outs;
    for (std::size_t i = 0; i < (*model)->outputs().size(); ++i) outs.push_back((*worker)->PeekOutput(i));
    return outs;
}

// Only inputs after the first become initializers when constants is set; in0 stays a graph input
// if valid.
Result<std::vector<Tensor>> RunOp(const std::string& op, const std::vector<Tensor>& inputs,
                                  const std::vector<Attr>& attrs, int outputs, std::int64_t opset, bool constants) {
    ModelBuilder b(opset);
    std::vector<std::string> names;
    std::vector<Tensor> fed;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (!inputs[i].valid()) {
            // The skipped input still takes a slot in names, so later ones keep their operand
            // position. With inputs 0 and 2 valid, the third operand is in2, while fed holds just
            // two tensors, in the order the graph inputs were declared.
            names.push_back("");
            continue;
        }
        names.push_back("in" + std::to_string(i));
        if (constants && i > 0) {
            b.Initializer(names.back(), inputs[i]);
        } else {
            b.Input(names.back(), inputs[i].dtype(), {}, false);
            fed.push_back(inputs[i]);
        }
    }
    std::vector<std::string> outs;
    for (int i = 0; i < outputs; ++i) {
        outs.push_back("out" + std::to_string(i));
        b.Output(outs.back());
    }
    b.Node(op, names, outs, attrs);
    return RunModel(b.Bytes(), fed);
}

Tensor F(const Shape& shape, const std::vector<float>& v) { return Tensor::FromFloats(shape, v); }
Tensor I(const Shape& shape, const std::vector<std::int64_t>& v) { return Tensor::FromInt64(shape, v); }
Tensor I32(const Shape& shape, const std::vector<std::int32_t>& v) {
    return Tensor::FromData<std::int32_t>(shape, v);
}
Tensor B(const Shape& shape, const std::vector<int>& v) {
    std::vector<std::uint8_t> bytes(v.begin(), v.end());
    // The tensor starts uninitialized, so v must hold exactly as many values as the shape has
    // elements. Nonzero values become true.
    Tensor t = Tensor::Uninitialized(DType::Bool, shape);
    for (std::size_t i = 0; i < v.size(); ++i) t.mutable_data<bool>()[i] = v[i] != 0;
    return t;
}

::testing::AssertionResult TensorNear(const Tensor& actual, const Tensor& expected, float tolerance) {
    if (!actual.valid()) return ::testing::AssertionFailure() << "no tensor";
    if (actual.dtype() != expected.dtype())
        return ::testing::AssertionFailure() << "type " << DTypeName(actual.dtype()) << ", expected "
                                             << DTypeName(expected.dtype());
    // Equal shapes also keep the element loop below within both arrays.
    if (actual.shape() != expected.shape())
        return ::testing::AssertionFailure() << "shape " << ShapeToString(actual.shape()) << ", expected "
                                             << ShapeToString(expected.shape());
    // Integers are compared as floats too, so above 2^24 neighbouring values can merge: 16777217
    // and 16777216 match even at tolerance 0.
    std::vector<float> a = actual.ToFloats(), e = expected.ToFloats();
    for (std::size_t i = 0; i < a.size(); ++i) {
        // NaN matches only NaN. Equal infinities need their own test because inf - inf is NaN,
        // which fails the tolerance comparison; opposite infinities still differ.
        bool same = (std::isnan(a[i]) && std::isnan(e[i])) || std::fabs(a[i] - e[i]) <= tolerance ||
                    (std::isinf(e[i]) && a[i] == e[i]);
        if (!same)
            return ::testing::AssertionFailure() << "element " << i << " is " << a[i] << ", expected " << e[i];
    }
    return ::testing::AssertionSuccess();
}

// A file that can't be opened gives an empty string, not an error. Binary mode prevents newline
// translation, which would corrupt model bytes on Windows.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string DataDir() { return std::string(POFO_SOURCE_DIR) + "/tests/engine/infer/data"; }

}  // namespace infer_test

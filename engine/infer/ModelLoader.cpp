// Turns an ONNX ModelProto into a Graph. The bytes may come from the network, so every count
// is checked before it sizes an allocation, and every failure is a message, never a crash.
#include <google/protobuf/io/coded_stream.h>
#include <onnx/onnx_pb.h>  // defines ONNX_API, then includes onnx-ml.pb.h

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "engine/infer/Graph.h"
#include "engine/infer/Kernels.h"
#include "engine/infer/Model.h"
#include "engine/infer/OpContext.h"

namespace engine::infer {

// Model's constructor and fields are private, and this friend is the loader's way to them. Build
// calls New and Fill back to back, then hands the model out as const, so nobody sees it half
// filled.
struct ModelAccess {
    static Model* New() { return new Model(); }
    static void Fill(Model& m, std::unique_ptr<detail::Graph> g, std::vector<ValueInfo> in,
                     std::vector<ValueInfo> out, std::int64_t opset) {
        m.graph_ = std::move(g);
        m.inputs_ = std::move(in);
        m.outputs_ = std::move(out);
        m.opset_ = opset;
    }
};

namespace {

using detail::Fail;
using detail::Str;

constexpr std::int64_t kMinOpset = 7;
constexpr std::int64_t kMaxOpset = 21;

// Leaves `out` untouched when it returns false, so callers must test the result before using the
// type. Types outside these four, such as DOUBLE or FLOAT16, are refused, not converted.
bool ToDType(int onnxType, DType& out) {
    switch (onnxType) {
        case onnx::TensorProto::FLOAT: out = DType::Float32; return true;
        case onnx::TensorProto::INT64: out = DType::Int64; return true;
        case onnx::TensorProto::INT32: out = DType::Int32; return true;
        case onnx::TensorProto::BOOL: out = DType::Bool; return true;
        default: return false;
    }
}

// The type number comes straight from the file and may lie outside the enum, so it is validated
// before the cast. An unknown 99 reads as "type 99" in the message.
std::string OnnxTypeName(int onnxType) {
    if (onnx::TensorProto_DataType_IsValid(onnxType))
        return onnx::TensorProto_DataType_Name(static_cast<onnx::TensorProto_DataType>(onnxType));
    return Str("type ", onnxType);
}

// Converts one parsed ModelProto. Its methods report bad input through Fail, which does not
// return; Model::Load catches the OpError and turns it into a Status, so the code after a check
// may rely on it.
class Loader {
public:
    explicit Loader(const LoadLimits& limits) : limits_(limits) {}

    Tensor ReadTensor(const onnx::TensorProto& p, const std::string& what) const {
        // Either sign of external storage is enough to refuse the tensor: the location flag, or
        // entries that describe an external file.
        if (p.data_location() == onnx::TensorProto::EXTERNAL || p.external_data_size() > 0)
            Fail(Str(what, ": weights in external files are not supported"));
        DType type;
        if (!ToDType(p.data_type(), type))
            Fail(Str(what, ": element type ", OnnxTypeName(p.data_type()), " is not supported"));
        if (static_cast<std::size_t>(p.dims_size()) > detail::kMaxRank)
            Fail(Str(what, ": rank ", p.dims_size(), " exceeds ", detail::kMaxRank));
        Shape shape;
        // Starts at 1 so that a tensor without dims, a scalar, counts as one element.
        std::int64_t count = 1;
        for (std::int64_t d : p.dims()) {
            if (d < 0 || d > limits_.maxTensorElements)
                Fail(Str(what, ": dim ", d, " is out of range"));
            // Dividing the limit instead of multiplying the count keeps the check itself from
            // overflowing. With the default limit of 268435456, dims 65536 x 8192 fail at the
            // second dim, because 65536 > 268435456 / 8192 = 32768. A zero dim is skipped to avoid
            // dividing by zero; it makes the count 0, and the count stays 0 from then on.
            if (d != 0 && count > limits_.maxTensorElements / d)
                Fail(Str(what, ": more than ", limits_.maxTensorElements, " elements"));
            count *= d;
            shape.push_back(d);
        }
        const std::size_t n = static_cast<std::size_t>(count);
        const std::size_t elem = ElementSize(type);
        // The data must be in the file, so a huge declared shape without bytes fails here,
        // before anything is allocated.
        if (p.has_raw_data()) {
            // The match must be exact, since the copy below reads n * elem bytes. A Float32 tensor
            // of shape (2, 3) needs 6 * 4 = 24 bytes, and both 20 and 28 are refused.
            if (p.raw_data().size() != n * elem)
                Fail(Str(what, ": holds ", p.raw_data().size(), " bytes of data, shape ",
                         ShapeToString(shape), " needs ", n * elem));
            Tensor t = Tensor::Uninitialized(type, shape);
            std::memcpy(t.mutable_raw(), p.raw_data().data(), n * elem);
            // A raw byte can hold any value, but a C++ bool must be stored as 0 or 1. The bytes
            // are normalized through a uint8_t pointer, so that a 2 becomes 1 before anything
            // reads it as a bool.
            if (type == DType::Bool) {
                auto* b = static_cast<std::uint8_t*>(t.mutable_raw());
                for (std::size_t i = 0; i < n; ++i) b[i] = b[i] != 0;
            }
            return t;
        }
        // The typed fields hold one entry per element, so their length is compared with the
        // element count, not with a byte size. Each case must call this before it copies: the
        // copies run to the end of the field, and the tensor has room for exactly n values.
        auto sizeCheck = [&](int have) {
            if (static_cast<std::size_t>(have) != n)
                Fail(Str(what, ": holds ", have, " values, shape ", ShapeToString(shape), " needs ", n));
        };
        Tensor t = Tensor::Uninitialized(type, shape);
        switch (type) {
            case DType::Float32:
                sizeCheck(p.float_data_size());
                std::copy(p.float_data().begin(), p.float_data().end(), t.mutable_data<float>());
                break;
            case DType::Int64:
                sizeCheck(p.int64_data_size());
                std::copy(p.int64_data().begin(), p.int64_data().end(), t.mutable_data<std::int64_t>());
                break;
            case DType::Int32:
                sizeCheck(p.int32_data_size());
                std::copy(p.int32_data().begin(), p.int32_data().end(), t.mutable_data<std::int32_t>());
                break;
            // ONNX has no bool field of its own; bools stored outside raw_data travel in
            // int32_data, one integer each, and anything but 0 counts as true.
            case DType::Bool: {
                sizeCheck(p.int32_data_size());
                bool* b = t.mutable_data<bool>();
                for (std::size_t i = 0; i < n; ++i) b[i] = p.int32_data(static_cast<int>(i)) != 0;
                break;
            }
        }
        return t;
    }

    detail::Attribute ReadAttribute(const onnx::AttributeProto& a, const std::string& where) const {
        using K = detail::Attribute::Kind;
        detail::Attribute out;
        out.name = a.name();
        const std::string what = Str(where, ", attribute '", a.name(), "'");
        // Applied to the list kinds before they are copied. A tensor attribute is bounded by
        // ReadTensor's own limits instead.
        auto bound = [&](int n) {
            if (static_cast<std::size_t>(n) > limits_.maxAttributeElements)
                Fail(Str(what, ": ", n, " elements is too many"));
        };
        switch (a.type()) {
            case onnx::AttributeProto::FLOAT: out.kind = K::Float; out.f = a.f(); break;
            case onnx::AttributeProto::INT: out.kind = K::Int; out.i = a.i(); break;
            case onnx::AttributeProto::STRING: out.kind = K::String; out.s = a.s(); break;
            case onnx::AttributeProto::TENSOR: out.kind = K::Tensor; out.t = ReadTensor(a.t(), what); break;
            case onnx::AttributeProto::FLOATS:
                bound(a.floats_size());
                out.kind = K::Floats;
                out.floats.assign(a.floats().begin(), a.floats().end());
                break;
            case onnx::AttributeProto::INTS:
                bound(a.ints_size());
                out.kind = K::Ints;
                out.ints.assign(a.ints().begin(), a.ints().end());
                break;
            case onnx::AttributeProto::STRINGS:
                bound(a.strings_size());
                out.kind = K::Strings;
                out.strings.assign(a.strings().begin(), a.strings().end());
                break;
            // A kind without a case here does not stop the load. The attribute keeps its name with
            // Kind::Other and no value. Subgraphs do not get this far, because Build rejects them
            // first.
            default: out.kind = K::Other; break;
        }
        return out;
    }

    // The value a Constant node produces.
    Tensor ConstantValue(const onnx::NodeProto& n, const std::string& where) const {
        // ONNX gives a Constant its value through one of several alternative attributes. Insisting
        // on a single one means there is no choice to make between them.
        if (n.attribute_size() != 1) Fail(Str(where, ": a Constant needs exactly one value attribute"));
        const onnx::AttributeProto& a = n.attribute(0);
        const std::string& name = a.name();
        const std::string what = Str(where, ", attribute '", name, "'");
        // Uses the tensor limit and not the smaller attribute limit, because the list becomes a
        // tensor like any weight.
        auto bound = [&](int count) {
            if (count > limits_.maxTensorElements) Fail(Str(what, ": too many elements"));
        };
        if (name == "value" && a.type() == onnx::AttributeProto::TENSOR) return ReadTensor(a.t(), what);
        if (name == "value_float" && a.type() == onnx::AttributeProto::FLOAT) return Tensor::Scalar<float>(a.f());
        if (name == "value_int" && a.type() == onnx::AttributeProto::INT)
            return Tensor::Scalar<std::int64_t>(a.i());
        // The list forms give a rank 1 tensor whose single dim is the list's length, so three
        // floats have shape (3).
        if (name == "value_floats" && a.type() == onnx::AttributeProto::FLOATS) {
            bound(a.floats_size());
            std::vector<float> v(a.floats().begin(), a.floats().end());
            return Tensor::FromFloats({static_cast<std::int64_t>(v.size())}, v);
        }
        if (name == "value_ints" && a.type() == onnx::AttributeProto::INTS) {
            bound(a.ints_size());
            std::vector<std::int64_t> v(a.ints().begin(), a.ints().end());
            return Tensor::FromInt64({static_cast<std::int64_t>(v.size())}, v);
        }
        Fail(Str(what, ": this kind of constant is not supported"));
    }

    ValueInfo ReadValueInfo(const onnx::ValueInfoProto& v) const {
        ValueInfo info;
        info.name = v.name();
        // A value with no type, or one that is not a tensor, is still accepted: only its name is
        // filled in, and typeKnown and shapeKnown stay false. Its dtype then still reads Float32,
        // the default, so readers must look at typeKnown first.
        if (!v.has_type() || !v.type().has_tensor_type()) return info;
        const auto& tt = v.type().tensor_type();
        if (tt.has_elem_type()) {
            if (!ToDType(tt.elem_type(), info.dtype))
                Fail(Str("graph value '", v.name(), "': element type ", OnnxTypeName(tt.elem_type()),
                         " is not supported"));
            info.typeKnown = true;
        }
        // A declared shape with no dims is a scalar and sets shapeKnown with an empty list, which
        // differs from a missing shape, where shapeKnown stays false.
        if (tt.has_shape()) {
            if (static_cast<std::size_t>(tt.shape().dim_size()) > detail::kMaxRank)
                Fail(Str("graph value '", v.name(), "': rank exceeds ", detail::kMaxRank));
            info.shapeKnown = true;
            for (const auto& d : tt.shape().dim()) {
                // Named and missing dimensions become -1. A literal -1 in the file passes the
                // check below as well and means the same; anything lower is refused.
                std::int64_t dim = d.has_dim_value() ? d.dim_value() : -1;
                if (dim < -1 || dim > limits_.maxTensorElements)
                    Fail(Str("graph value '", v.name(), "': dim ", dim, " is out of range"));
                info.dims.push_back(dim);
            }
        }
        return info;
    }

    // Checks the whole model's opset and operators first, then numbers values in the order
    // initializers, graph inputs, node outputs. Each name must be defined before it is used, so
    // these steps cannot be reordered. Model::Load is the caller that turns failures into
    // messages.
    std::shared_ptr<const Model> Build(const onnx::ModelProto& proto) {
        // -1 marks "not found". Imports of other domains are ignored, and if the standard domain
        // is listed more than once, the last entry counts.
        std::int64_t opset = -1;
        for (const auto& o : proto.opset_import())
            if (o.domain().empty() || o.domain() == "ai.onnx") opset = o.version();
        if (opset < 0) Fail("the model imports no opset of the standard operator domain");
        if (opset < kMinOpset || opset > kMaxOpset)
            Fail(Str("opset ", opset, " is not supported (", kMinOpset, " to ", kMaxOpset, ")"));
        if (!proto.has_graph()) Fail("the model has no graph");
        const onnx::GraphProto& g = proto.graph();
        if (static_cast<std::size_t>(g.node_size()) > limits_.maxNodes)
            Fail(Str("the graph has ", g.node_size(), " nodes, more than ", limits_.maxNodes));
        if (g.sparse_initializer_size() > 0) Fail("sparse initializers are not supported");

        // Every operator is checked before any weight is read, so a model with unsupported
        // operators fails fast with all of their names.
        std::set<std::string> unsupported;
        for (const auto& n : g.node()) {
            bool standard = n.domain().empty() || n.domain() == "ai.onnx";
            // The set removes repeats and sorts, so an operator used by a hundred nodes is named
            // once. Operators of other domains are listed with their domain in front, as in
            // "my.domain.Foo", and are refused even if a kernel has the same op name. Constant is
            // exempt because it is turned into a stored value below and needs no kernel.
            if (!standard) unsupported.insert(n.domain() + "." + n.op_type());
            else if (n.op_type() != "Constant" && !detail::FindKernel(n.op_type())) unsupported.insert(n.op_type());
        }
        if (!unsupported.empty()) {
            std::string names;
            for (const auto& u : unsupported) names += (names.empty() ? "" : ", ") + u;
            Fail("unsupported operators: " + names);
        }

        auto graph = std::make_unique<detail::Graph>();
        graph->opset = opset;
        std::unordered_map<std::string, int> ids;
        // Gives a new value the next free id. valueNames and constants grow together here, so one
        // id indexes both; a value that is not constant keeps an empty Tensor in its slot.
        // Refusing a second definition means that each id has a single producer.
        auto define = [&](const std::string& name, const std::string& where) {
            if (name.empty()) Fail(Str(where, ": a value has an empty name"));
            if (ids.count(name)) Fail(Str(where, ": value '", name, "' is defined twice"));
            if (graph->valueNames.size() >= limits_.maxValues) Fail("the graph has too many values");
            int id = static_cast<int>(graph->valueNames.size());
            ids.emplace(name, id);
            graph->valueNames.push_back(name);
            graph->constants.emplace_back();
            return id;
        };

        // Initializers must be defined before the graph inputs, since the input loop recognizes
        // them by finding their names already in `ids`.
        for (int i = 0; i < g.initializer_size(); ++i) {
            const auto& init = g.initializer(i);
            std::string what = Str("initializer '", init.name(), "'");
            int id = define(init.name(), what);
            graph->constants[id] = ReadTensor(init, what);
        }
        std::vector<ValueInfo> inputs;
        for (const auto& in : g.input()) {
            // Such an input keeps the initializer's value, and the caller is not asked to feed it.
            if (ids.count(in.name())) continue;  // an initializer also listed as an input
            ValueInfo info = ReadValueInfo(in);
            // graph->inputs and `inputs` are filled in step, so position i in both describes the
            // same input.
            graph->inputs.push_back(define(in.name(), Str("graph input '", in.name(), "'")));
            inputs.push_back(std::move(info));
        }

        // Nodes are taken in file order, which becomes the execution order; nothing is sorted
        // here.
        for (int ni = 0; ni < g.node_size(); ++ni) {
            const auto& n = g.node(ni);
            std::string where = Str("node ", ni, " '", n.name(), "' (", n.op_type(), ")");
            if (static_cast<std::size_t>(n.input_size()) > limits_.maxNodeInputs ||
                static_cast<std::size_t>(n.output_size()) > limits_.maxNodeInputs ||
                static_cast<std::size_t>(n.attribute_size()) > limits_.maxNodeInputs)
                Fail(Str(where, ": too many inputs, outputs or attributes"));
            // The value goes straight into the constants and no node is added, so to later nodes
            // it looks like a weight. For this reason graph->nodes can be shorter than the file's
            // node list, and `ni` in messages is the position in the file, not an index into
            // graph->nodes.
            if (n.op_type() == "Constant") {
                if (n.output_size() != 1) Fail(Str(where, ": a Constant has one output"));
                Tensor value = ConstantValue(n, where);
                int id = define(n.output(0), where);
                graph->constants[id] = std::move(value);
                continue;
            }
            detail::Node node;
            node.name = n.name();
            node.op = n.op_type();
            // Cannot be null, because the operator check above has already refused names without a
            // kernel.
            node.kernel = detail::FindKernel(n.op_type());
            for (const auto& in : n.input()) {
                // ONNX marks an omitted optional input with an empty name. It keeps its place as
                // -1, so the inputs after it do not shift: "x", "", "z" becomes x's id, -1, z's
                // id.
                if (in.empty()) {
                    node.inputs.push_back(-1);
                    continue;
                }
                // Looking only among values defined so far is what proves the order: a cycle, or a
                // node listed before its producer, fails here.
                auto it = ids.find(in);
                if (it == ids.end())
                    Fail(Str(where, ": input '", in, "' is not produced before this node"));
                node.inputs.push_back(it->second);
            }
            for (const auto& a : n.attribute()) {
                if (a.type() == onnx::AttributeProto::GRAPH || a.type() == onnx::AttributeProto::GRAPHS)
                    Fail(Str(where, ": subgraph attributes are not supported"));
                node.attributes.push_back(ReadAttribute(a, where));
            }
            // Outputs are defined after the inputs are resolved, so a node that names its own
            // output as an input is refused.
            for (const auto& out : n.output()) node.outputs.push_back(out.empty() ? -1 : define(out, where));
            graph->nodes.push_back(std::move(node));
        }

        std::vector<ValueInfo> outputs;
        for (const auto& out : g.output()) {
            // `ids` holds every kind of value, so a graph output may also be a graph input or a
            // constant that no node produces.
            auto it = ids.find(out.name());
            if (it == ids.end()) Fail(Str("graph output '", out.name(), "' is never produced"));
            graph->outputs.push_back(it->second);
            outputs.push_back(ReadValueInfo(out));
        }
        if (outputs.empty()) Fail("the graph has no outputs");

        // std::make_shared cannot reach the private constructor, so the pointer from New is
        // wrapped at once, and the shared_ptr owns it before Fill runs.
        auto model = std::shared_ptr<Model>(ModelAccess::New());
        ModelAccess::Fill(*model, std::move(graph), std::move(inputs), std::move(outputs), opset);
        return model;
    }

private:
    // A reference, so the limits must outlive the Loader. In Model::Load both last only for the
    // one call.
    const LoadLimits& limits_;
};

}  // namespace

// Defined here because the header only declares detail::Graph, and unique_ptr needs the complete
// type to delete it.
Model::~Model() = default;

std::size_t Model::nodeCount() const { return graph_->nodes.size(); }

std::vector<std::string> Model::OperatorTypes() const {
    // The set gives the distinct, sorted order that the header promises. Constant does not appear,
    // as Build keeps no node for it.
    std::set<std::string> ops;
    for (const auto& n : graph_->nodes) ops.insert(n.op);
    return {ops.begin(), ops.end()};
}

Result<std::shared_ptr<const Model>> Model::Load(const void* data, std::size_t size, const LoadLimits& limits) {
    // The second test protects the cast to int below, since CodedInputStream takes its size as an
    // int, whatever limit the caller sets.
    if (size > limits.maxFileBytes || size > static_cast<std::size_t>(INT32_MAX))
        return Status::Error(Str("model file of ", size, " bytes exceeds the limit of ", limits.maxFileBytes));
    if (size == 0) return Status::Error("model file is empty");
    try {
        onnx::ModelProto proto;
        google::protobuf::io::CodedInputStream stream(static_cast<const std::uint8_t*>(data),
                                                      static_cast<int>(size));
        // Caps how deeply messages may nest, so that a crafted or corrupt file ends in a parse
        // error instead of using up the stack.
        stream.SetRecursionLimit(64);
        // Parsing can also stop without error at a stray end tag, before the end of the data.
        // ConsumedEntireMessage tells that case from a message that was read to its end.
        if (!proto.ParseFromCodedStream(&stream) || !stream.ConsumedEntireMessage())
            return Status::Error("invalid model: the file does not parse as ONNX (truncated or corrupt)");
        Loader loader(limits);
        return loader.Build(proto);
    } catch (const detail::OpError& e) {
        return Status::Error(Str("invalid model: ", e.what()));
    } catch (const std::bad_alloc&) {
        return Status::Error("invalid model: out of memory while loading");
    }
}

Result<std::shared_ptr<const Model>> Model::Load(std::span<const std::uint8_t> bytes, const LoadLimits& limits) {
    return Load(bytes.data(), bytes.size(), limits);
}

std::shared_ptr<PendingModel> Model::LoadAsync(std::vector<std::uint8_t> bytes, const LoadLimits& limits) {
    auto pending = std::make_shared<PendingModel>();
    try {
        // The lambda owns the bytes and its own copy of the limits, so the caller's may go away at
        // once. It also shares ownership of `pending`, because nothing joins the detached thread
        // and the caller may drop its handle before the load ends.
        std::thread([pending, bytes = std::move(bytes), limits]() mutable {
            Result<std::shared_ptr<const Model>> result = Load(bytes, limits);
            // Frees the file's bytes before the result is published, so a caller that sees
            // IsDone() no longer pays for both the file and the model.
            bytes.clear();
            bytes.shrink_to_fit();
            pending->result_ = std::move(result);
            // Must come after result_ is written. The release store pairs with the acquire load in
            // IsDone(), so a thread that reads true also sees the finished result.
            pending->done_.store(true, std::memory_order_release);
        }).detach();
    } catch (const std::system_error& e) {
        // No thread was started, so nothing else writes `pending`; it is completed here with the
        // error, and a polling caller still sees IsDone() turn true.
        pending->result_ = Status::Error(std::string("cannot start the loading thread: ") + e.what());
        pending->done_.store(true, std::memory_order_release);
    }
    return pending;
}

Result<std::shared_ptr<const Model>> Model::LoadFile(const std::filesystem::path& path, const LoadLimits& limits) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return Status::Error(Str("cannot open model file ", path.string()));
    // The file was opened at its end, so this position is its size, or -1 on failure. It is
    // checked before the buffer is allocated. An empty file passes and is reported by Load.
    std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::uint64_t>(size) > limits.maxFileBytes)
        return Status::Error(Str("model file ", path.string(), " is too large"));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
        return Status::Error(Str("cannot read model file ", path.string()));
    return Load(bytes, limits);
}

}  // namespace engine::infer

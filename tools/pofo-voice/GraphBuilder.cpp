/*
 * Appends constants and operator nodes to a graph owned by the caller and links them by generated
 * names. Each helper returns the name of what it added, and passing that name to a later call
 * draws the edge. Nodes are stored in call order, which suits ONNX's rule that a node comes after
 * those it reads from. Nothing is computed here, and shapes and types are not checked.
 */
#include "tools/pofo-voice/GraphBuilder.h"

namespace pofo_voice {

// Constants and nodes draw on one counter, so no number is used twice: "c_0" may be followed by
// "Add_1".
Value GraphBuilder::Fresh(const std::string& hint) { return hint + "_" + std::to_string(counter_++); }

// Empty dims make a scalar, which is how Float passes its single value; otherwise the product of
// dims must equal the number of values.
Value GraphBuilder::Floats(const std::vector<float>& values, const std::vector<std::int64_t>& dims) {
    onnx::TensorProto* t = graph_->add_initializer();
    t->set_name(Fresh("c"));
    t->set_data_type(onnx::TensorProto::FLOAT);
    for (std::int64_t d : dims) t->add_dims(d);
    for (float v : values) t->add_float_data(v);
    return t->name();
}

Value GraphBuilder::Ints(const std::vector<std::int64_t>& values, const std::vector<std::int64_t>& dims) {
    onnx::TensorProto* t = graph_->add_initializer();
    t->set_name(Fresh("c"));
    t->set_data_type(onnx::TensorProto::INT64);
    for (std::int64_t d : dims) t->add_dims(d);
    for (std::int64_t v : values) t->add_int64_data(v);
    return t->name();
}

// The node is already in the graph when it is returned, so attributes added through the reference
// land in the stored node.
onnx::NodeProto& GraphBuilder::Node(const std::string& op, std::initializer_list<Value> inputs, Value* output) {
    onnx::NodeProto* node = graph_->add_node();
    node->set_op_type(op);
    *output = Fresh(op);
    node->set_name(*output);
    for (const Value& in : inputs) node->add_input(in);
    node->add_output(*output);
    return *node;
}

Value GraphBuilder::Op(const std::string& op, std::initializer_list<Value> inputs) {
    Value out;
    Node(op, inputs, &out);
    return out;
}

namespace {
void IntAttr(onnx::NodeProto& node, const char* name, std::int64_t v) {
    auto* a = node.add_attribute();
    a->set_name(name);
    a->set_type(onnx::AttributeProto::INT);
    a->set_i(v);
}
}  // namespace

Value GraphBuilder::Gather(const Value& data, const Value& indices, std::int64_t axis) {
    Value out;
    IntAttr(Node("Gather", {data, indices}, &out), "axis", axis);
    return out;
}

Value GraphBuilder::Cast(const Value& x, int to) {
    Value out;
    IntAttr(Node("Cast", {x}, &out), "to", to);
    return out;
}

Value GraphBuilder::Reshape(const Value& x, const std::vector<std::int64_t>& shape) {
    return Op("Reshape", {x, Ints(shape, {static_cast<std::int64_t>(shape.size())})});
}

Value GraphBuilder::Unsqueeze(const Value& x, std::int64_t axis) { return Op("Unsqueeze", {x, Ints({axis}, {1})}); }

Value GraphBuilder::Transpose(const Value& x, const std::vector<std::int64_t>& perm) {
    Value out;
    auto* a = Node("Transpose", {x}, &out).add_attribute();
    a->set_name("perm");
    a->set_type(onnx::AttributeProto::INTS);
    for (std::int64_t p : perm) a->add_ints(p);
    return out;
}

Value GraphBuilder::ReduceSum(const Value& x, std::int64_t axis, bool keep) {
    Value out;
    IntAttr(Node("ReduceSum", {x, Ints({axis}, {1})}, &out), "keepdims", keep ? 1 : 0);
    return out;
}

// For operators such as ReduceMax and ReduceProd, which take their axes as an attribute before
// opset 18. ReduceSum has taken them as an input since opset 13, so under the opset 15 set by
// BuildFormantGraph the two need separate helpers.
Value GraphBuilder::Reduce(const std::string& op, const Value& x, std::int64_t axis, bool keep) {
    Value out;
    onnx::NodeProto& node = Node(op, {x}, &out);
    auto* a = node.add_attribute();
    a->set_name("axes");
    a->set_type(onnx::AttributeProto::INTS);
    a->add_ints(axis);
    IntAttr(node, "keepdims", keep ? 1 : 0);
    return out;
}

}  // namespace pofo_voice

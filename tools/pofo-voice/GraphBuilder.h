#pragma once
// A small writer of ONNX graphs: each call adds one node and returns its output's name, so a
// graph reads like the arithmetic it does.
#include <onnx/onnx_pb.h>  // defines ONNX_API, then includes onnx-ml.pb.h

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace pofo_voice {

using Value = std::string;

class GraphBuilder {
public:
    explicit GraphBuilder(onnx::GraphProto* graph) : graph_(graph) {}

    Value Floats(const std::vector<float>& values, const std::vector<std::int64_t>& dims);
    Value Float(float value) { return Floats({value}, {}); }
    Value Ints(const std::vector<std::int64_t>& values, const std::vector<std::int64_t>& dims);
    Value Int(std::int64_t value) { return Ints({value}, {}); }

    // A node of `op` with one output.
    onnx::NodeProto& Node(const std::string& op, std::initializer_list<Value> inputs, Value* output);
    Value Op(const std::string& op, std::initializer_list<Value> inputs);

    Value Add(const Value& a, const Value& b) { return Op("Add", {a, b}); }
    Value Sub(const Value& a, const Value& b) { return Op("Sub", {a, b}); }
    Value Mul(const Value& a, const Value& b) { return Op("Mul", {a, b}); }
    Value Div(const Value& a, const Value& b) { return Op("Div", {a, b}); }
    Value Max(const Value& a, const Value& b) { return Op("Max", {a, b}); }
    Value Min(const Value& a, const Value& b) { return Op("Min", {a, b}); }
    Value Gather(const Value& data, const Value& indices, std::int64_t axis);
    Value Cast(const Value& x, int to);
    Value Reshape(const Value& x, const std::vector<std::int64_t>& shape);
    Value Unsqueeze(const Value& x, std::int64_t axis);
    Value Transpose(const Value& x, const std::vector<std::int64_t>& perm);
    Value ReduceSum(const Value& x, std::int64_t axis, bool keep);
    Value Reduce(const std::string& op, const Value& x, std::int64_t axis, bool keep);

    // Name of the next node's output.
    Value Fresh(const std::string& hint);

private:
    onnx::GraphProto* graph_;
    int counter_ = 0;
};

}  // namespace pofo_voice

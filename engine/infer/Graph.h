#pragma once
// The loaded graph as the executor sees it: values are numbered, nodes refer to them by number
// and carry their attributes and the kernel that runs them. Internal to the runtime.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/infer/Tensor.h"

namespace engine::infer::detail {

class OpContext;
using KernelFn = void (*)(OpContext&);

struct Attribute {
    enum class Kind { Float, Int, String, Tensor, Floats, Ints, Strings, Other };
    std::string name;
    Kind kind = Kind::Other;
    float f = 0;
    std::int64_t i = 0;
    std::string s;
    Tensor t;
    std::vector<float> floats;
    std::vector<std::int64_t> ints;
    std::vector<std::string> strings;
};

struct Node {
    std::string name;
    std::string op;
    std::vector<int> inputs;   // value ids; -1 where an optional input is omitted
    std::vector<int> outputs;  // value ids; -1 where an optional output is not wanted
    std::vector<Attribute> attributes;
    KernelFn kernel = nullptr;

    const Attribute* Find(std::string_view attr) const {
        for (const Attribute& a : attributes)
            if (a.name == attr) return &a;
        return nullptr;
    }
};

struct Graph {
    std::vector<std::string> valueNames;  // by value id
    std::vector<Tensor> constants;        // by value id; valid for weights and Constant nodes
    std::vector<Node> nodes;              // in execution order
    std::vector<int> inputs;              // value ids fed by the caller, in order
    std::vector<int> outputs;             // value ids returned, in order
    std::int64_t opset = 0;
};

}  // namespace engine::infer::detail

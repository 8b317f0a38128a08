#pragma once
// What a kernel sees of one node while it runs: its inputs, attributes and outputs, a checked
// allocator and the run's random source. A kernel reports bad input by throwing OpError (via
// Fail or Check); the executor turns it into a Status that names the node.
#include <cstdint>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/infer/Graph.h"
#include "engine/infer/Tensor.h"

namespace engine::infer::detail {

struct OpError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename... Args>
std::string Str(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

[[noreturn]] inline void Fail(const std::string& message) { throw OpError(message); }
inline void Check(bool condition, const char* message) {
    if (!condition) Fail(message);
}

// Most tensors here are rank 3 or 4; this bounds loops over dims and index arithmetic.
inline constexpr std::size_t kMaxRank = 8;

class ThreadPool;

// What stays the same for every node of one run.
struct RunState {
    std::vector<Tensor>& values;
    const std::vector<Tensor>& constants;
    std::size_t maxTensorBytes;
    std::mt19937_64& rng;
    std::int64_t opset;
    ThreadPool& pool;
};

class OpContext {
public:
    OpContext(const Node& node, RunState& run, const std::vector<bool>& dying, Tensor& cache)
        : node_(node), values_(run.values), dying_(dying), maxBytes_(run.maxTensorBytes), rng_(run.rng),
          opset_(run.opset), run_(run), cache_(cache) {}

    const Node& node() const { return node_; }
    std::int64_t opset() const { return opset_; }
    std::mt19937_64& rng() { return rng_; }
    ThreadPool& pool() { return run_.pool; }
    // True when input i is a weight or constant of the model, the same on every run.
    bool IsConstant(std::size_t i) const {
        return i < node_.inputs.size() && node_.inputs[i] >= 0 && run_.constants[node_.inputs[i]].valid();
    }
    // A tensor kept for this node from run to run, for data derived from constant inputs
    // (such as repacked weights).
    Tensor& Cache() { return cache_; }

    std::size_t inputCount() const { return node_.inputs.size(); }
    bool HasInput(std::size_t i) const {
        return i < node_.inputs.size() && node_.inputs[i] >= 0 && values_[node_.inputs[i]].valid();
    }
    const Tensor& Input(std::size_t i) const {
        if (!HasInput(i)) Fail(Str("input ", i, " is missing"));
        return values_[node_.inputs[i]];
    }
    // True when input i is not needed after this node and nothing else holds its buffer, so
    // the kernel may write its result into it.
    bool CanOverwrite(std::size_t i) const {
        return HasInput(i) && dying_[i] && values_[node_.inputs[i]].SoleOwner();
    }
    // Input i as a movable tensor; only after CanOverwrite(i).
    Tensor TakeInput(std::size_t i) { return std::move(values_[node_.inputs[i]]); }

    std::size_t outputCount() const { return node_.outputs.size(); }
    bool WantsOutput(std::size_t i) const { return i < node_.outputs.size() && node_.outputs[i] >= 0; }
    void SetOutput(std::size_t i, Tensor t) {
        if (WantsOutput(i)) values_[node_.outputs[i]] = std::move(t);
    }

    // Allocates an output, failing cleanly on an out-of-range shape or a tensor past the limit.
    Tensor NewTensor(DType type, const Shape& shape) const;
    void CheckShape(const Shape& shape, DType type) const;

    const Attribute* Attr(std::string_view name) const { return node_.Find(name); }
    std::int64_t AttrInt(std::string_view name, std::int64_t fallback) const;
    float AttrFloat(std::string_view name, float fallback) const;
    std::string AttrString(std::string_view name, std::string fallback) const;
    std::vector<std::int64_t> AttrInts(std::string_view name) const;
    bool HasAttr(std::string_view name) const { return node_.Find(name) != nullptr; }

private:
    const Node& node_;
    std::vector<Tensor>& values_;
    const std::vector<bool>& dying_;
    std::size_t maxBytes_;
    std::mt19937_64& rng_;
    std::int64_t opset_;
    RunState& run_;
    Tensor& cache_;
};

// Helpers shared by kernels.

// Resolves a possibly negative axis against a rank; fails when out of range.
std::int64_t NormalizeAxis(std::int64_t axis, std::int64_t rank);
// Reads a 1-D (or scalar) int64/int32 tensor as int64 values, e.g. a shape or axes input.
std::vector<std::int64_t> ReadInts(const Tensor& t, const char* what);
// Reads a one-element tensor of any type as double (scalars such as Range bounds).
double ReadScalar(const Tensor& t, const char* what);
// Row-major strides of a shape.
std::vector<std::int64_t> Strides(const Shape& shape);

}  // namespace engine::infer::detail

#pragma once
// A loaded ONNX model: the graph, its weights and what it expects and returns. Immutable once
// loaded, so one Model may back several workers at once.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/infer/Status.h"
#include "engine/infer/Tensor.h"

namespace engine::infer {

namespace detail {
struct Graph;
}

class Model;
class PendingModel;

// A graph input or output as the file declares it. A dim of -1 is unknown until run time
// (a named or missing dimension).
struct ValueInfo {
    std::string name;
    DType dtype = DType::Float32;
    bool typeKnown = false;
    bool shapeKnown = false;
    std::vector<std::int64_t> dims;
};

// The file may come from the network: every count it holds is checked against these before
// anything is allocated for it.
struct LoadLimits {
    std::size_t maxFileBytes = std::size_t{1} << 30;
    std::int64_t maxTensorElements = std::int64_t{1} << 28;
    std::size_t maxNodes = 200000;
    std::size_t maxValues = 1000000;
    std::size_t maxNodeInputs = 4096;
    std::size_t maxAttributeElements = 1 << 20;
};

class Model {
public:
    // Parses an ONNX ModelProto. Fails with a message on a malformed file, on a weight or
    // shape beyond the limits and on operators this runtime does not implement (all named).
    static Result<std::shared_ptr<const Model>> Load(std::span<const std::uint8_t> bytes,
                                                     const LoadLimits& limits = {});
    static Result<std::shared_ptr<const Model>> Load(const void* data, std::size_t size,
                                                     const LoadLimits& limits = {});
    static Result<std::shared_ptr<const Model>> LoadFile(const std::filesystem::path& path,
                                                         const LoadLimits& limits = {});
    // Parses on a thread of its own (a large voice takes a few hundred milliseconds), so the
    // caller's thread can poll instead of waiting.
    static std::shared_ptr<PendingModel> LoadAsync(std::vector<std::uint8_t> bytes, const LoadLimits& limits = {});

    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // Inputs the caller must feed, in positional order (weights are not listed).
    const std::vector<ValueInfo>& inputs() const { return inputs_; }
    const std::vector<ValueInfo>& outputs() const { return outputs_; }
    std::int64_t opsetVersion() const { return opset_; }
    std::size_t nodeCount() const;
    // Distinct operator types of the graph, sorted.
    std::vector<std::string> OperatorTypes() const;

    const detail::Graph& graph() const { return *graph_; }

private:
    Model() = default;
    friend struct ModelAccess;

    std::unique_ptr<detail::Graph> graph_;
    std::vector<ValueInfo> inputs_;
    std::vector<ValueInfo> outputs_;
    std::int64_t opset_ = 0;
};

// A model being loaded by Model::LoadAsync. Poll IsDone(), then read result().
class PendingModel {
public:
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    // Valid once IsDone().
    const Result<std::shared_ptr<const Model>>& result() const { return result_; }

private:
    friend class Model;
    std::atomic<bool> done_{false};
    Result<std::shared_ptr<const Model>> result_{Status::Error("the model is still loading")};
};

}  // namespace engine::infer

#pragma once
// Runs a graph once per call on the calling thread. Intermediates are dropped right after
// their last use, so peak memory follows the widest point of the graph, not its length.
#include <atomic>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/infer/Graph.h"
#include "engine/infer/Model.h"
#include "engine/infer/Status.h"
#include "engine/infer/ThreadPool.h"
#include "engine/infer/Worker.h"

namespace engine::infer::detail {

// Folds LeakyRelu -> Conv and Conv -> Add(residual) pairs into the Conv where nothing else
// reads the intermediate, saving two passes over the largest activations of a vocoder.
std::vector<Node> FuseNodes(const Graph& graph);

class Executor {
public:
    Executor(std::shared_ptr<const Model> model, const WorkerOptions& options);

    // Packs the constant weights of every node whose kernel repacks them, the largest first,
    // spread over the pool's threads, so that the first run finds them ready. Runs before
    // any Run on the thread that calls Run; `cancel` stops it early. A node it cannot pack
    // is packed (or rejected) by its first run as before.
    void Prepack(const std::atomic<bool>* cancel = nullptr);

    // Checks the inputs against the model's declared inputs.
    Status CheckInputs(const std::vector<Tensor>& inputs) const;
    // Runs the graph; `cancel` is polled between nodes.
    Status Run(const std::vector<Tensor>& inputs, std::vector<Tensor>& outputs,
               const std::atomic<bool>* cancel = nullptr);

    std::vector<OpTime> Profile() const;

    // The nodes after folding, and each one's packed weights (empty when it has none yet).
    const std::vector<Node>& nodes() const { return nodes_; }
    const Tensor& PackedWeights(std::size_t node) const { return caches_[node]; }

private:
    std::shared_ptr<const Model> model_;
    WorkerOptions options_;
    std::vector<Node> nodes_;
    std::vector<Tensor> caches_;  // per node
    ThreadPool pool_;
    std::uint64_t seed_;
    std::mt19937_64 rng_;
    // Per node: which of its inputs die there, and which values to drop after it.
    std::vector<std::vector<bool>> dying_;
    std::vector<std::vector<int>> freeAfter_;
    std::map<std::string, OpTime> profile_;
};

}  // namespace engine::infer::detail

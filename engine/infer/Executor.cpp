#include "engine/infer/Executor.h"

#include <cblas.h>

#include <chrono>
#include <new>

#include "engine/infer/Graph.h"
#include "engine/infer/OpContext.h"

namespace engine::infer::detail {

Executor::Executor(std::shared_ptr<const Model> model, const WorkerOptions& options)
    : model_(std::move(model)), options_(options) {
    seed_ = options.seed ? *options.seed : std::random_device{}();
    const Graph& g = model_->graph();
    const int never = static_cast<int>(g.nodes.size());
    std::vector<int> lastUse(g.valueNames.size(), -1);
    for (std::size_t ni = 0; ni < g.nodes.size(); ++ni)
        for (int v : g.nodes[ni].inputs)
            if (v >= 0) lastUse[v] = static_cast<int>(ni);
    for (int v : g.outputs) lastUse[v] = never;
    for (std::size_t v = 0; v < g.constants.size(); ++v)
        if (g.constants[v].valid()) lastUse[v] = never;

    dying_.resize(g.nodes.size());
    freeAfter_.resize(g.nodes.size());
    for (std::size_t ni = 0; ni < g.nodes.size(); ++ni) {
        const Node& n = g.nodes[ni];
        dying_[ni].assign(n.inputs.size(), false);
        for (std::size_t i = 0; i < n.inputs.size(); ++i) {
            int v = n.inputs[i];
            if (v < 0 || lastUse[v] != static_cast<int>(ni)) continue;
            // A value fed twice to one node must not be overwritten through either slot.
            int uses = 0;
            for (int w : n.inputs) uses += w == v;
            dying_[ni][i] = uses == 1;
            bool listed = false;
            for (int w : freeAfter_[ni]) listed |= w == v;
            if (!listed) freeAfter_[ni].push_back(v);
        }
        // Outputs nobody reads are dropped at once.
        for (int v : n.outputs)
            if (v >= 0 && lastUse[v] == -1) freeAfter_[ni].push_back(v);
    }
}

Status Executor::CheckInputs(const std::vector<Tensor>& inputs) const {
    const auto& declared = model_->inputs();
    if (inputs.size() != declared.size())
        return Status::Error(Str("the model takes ", declared.size(), " inputs, got ", inputs.size()));
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const ValueInfo& info = declared[i];
        const Tensor& t = inputs[i];
        std::string name = Str("input ", i, " '", info.name, "'");
        if (!t.valid()) return Status::Error(name + " is empty");
        if (info.typeKnown && t.dtype() != info.dtype)
            return Status::Error(Str(name, " must be ", DTypeName(info.dtype), ", got ", DTypeName(t.dtype())));
        if (info.shapeKnown) {
            bool match = info.dims.size() == t.rank();
            for (std::size_t d = 0; match && d < t.rank(); ++d)
                match = info.dims[d] < 0 || info.dims[d] == t.dim(d);
            if (!match)
                return Status::Error(Str(name, " must have shape ", ShapeToString(info.dims), ", got ",
                                         ShapeToString(t.shape())));
        }
    }
    return Status::Ok();
}

Status Executor::Run(const std::vector<Tensor>& inputs, std::vector<Tensor>& outputs,
                     const std::atomic<bool>* cancel) {
    Status s = CheckInputs(inputs);
    if (!s.ok()) return s;
    if (options_.threads > 0) openblas_set_num_threads(options_.threads);
    const Graph& g = model_->graph();
    std::vector<Tensor> values = g.constants;
    for (std::size_t i = 0; i < inputs.size(); ++i) values[g.inputs[i]] = inputs[i];
    rng_.seed(seed_);

    for (std::size_t ni = 0; ni < g.nodes.size(); ++ni) {
        if (cancel && cancel->load(std::memory_order_relaxed)) return Status::Error("run cancelled");
        const Node& n = g.nodes[ni];
        auto start = options_.profile ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
        try {
            OpContext ctx(n, values, dying_[ni], options_.maxTensorBytes, rng_, g.opset);
            n.kernel(ctx);
        } catch (const OpError& e) {
            return Status::Error(Str("node '", n.name, "' (", n.op, "): ", e.what()));
        } catch (const std::bad_alloc&) {
            return Status::Error(Str("node '", n.name, "' (", n.op, "): out of memory"));
        }
        for (std::size_t o = 0; o < n.outputs.size(); ++o)
            if (n.outputs[o] >= 0 && !values[n.outputs[o]].valid())
                return Status::Error(Str("node '", n.name, "' (", n.op, "): output ", o, " was not produced"));
        for (int v : freeAfter_[ni]) values[v] = Tensor();
        if (options_.profile) {
            OpTime& t = profile_[n.op];
            t.op = n.op;
            t.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++t.calls;
        }
    }
    outputs.clear();
    for (int v : g.outputs) outputs.push_back(values[v]);
    return Status::Ok();
}

std::vector<OpTime> Executor::Profile() const {
    std::vector<OpTime> out;
    for (const auto& [op, t] : profile_) out.push_back(t);
    return out;
}

}  // namespace engine::infer::detail

/*
 * Runs a model's graph node by node from a plan built once. FuseNodes folds activations and
 * residual additions into convolutions, and the constructor then finds the last reader of each
 * value in the fused list, so that Run can drop tensors early. Prepack, when called before Run,
 * fills the per-node caches that Run hands to the same nodes. Run reseeds the shared generator and
 * adds to the profile without taking a lock, so calls on one executor must not overlap.
 */
#include "engine/infer/Executor.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <new>

#include "engine/infer/Blas.h"
#include "engine/infer/Graph.h"
#include "engine/infer/Kernels.h"
#include "engine/infer/OpContext.h"

namespace engine::infer::detail {

// Works on a copy of the node list, leaving the shared graph untouched. It relies on the nodes
// being in execution order, since readers are searched only after the node that produces a value.
// Values keep their ids; folded nodes are only marked as dropped until the end, so indices stay
// valid throughout both passes.
std::vector<Node> FuseNodes(const Graph& g) {
    std::vector<Node> nodes = g.nodes;
    const std::size_t values = g.valueNames.size();
    std::vector<int> readers(values, 0), producer(values, -1);
    std::vector<bool> isOutput(values, false);
    for (int v : g.outputs) {
        // Adding 2 means soleReader, which wants a count of exactly 1, refuses an output however
        // few nodes read it.
        readers[v] += 2;  // never fold away a graph output
        isOutput[v] = true;
    }
    for (std::size_t ni = 0; ni < nodes.size(); ++ni) {
        for (int v : nodes[ni].inputs)
            if (v >= 0) ++readers[v];
        for (int v : nodes[ni].outputs)
            if (v >= 0) producer[v] = static_cast<int>(ni);
    }
    std::vector<bool> dropped(nodes.size(), false);
    // Index of the one node after `from` that reads v, or -1 when v is absent or has several
    // reading slots. A node reading v twice counts as two.
    auto soleReader = [&](int v, std::size_t from) -> int {
        if (v < 0 || readers[v] != 1) return -1;
        for (std::size_t ni = from + 1; ni < nodes.size(); ++ni)
            for (int w : nodes[ni].inputs)
                if (w == v) return static_cast<int>(ni);
        return -1;
    };
    // A LeakyRelu whose every reader is a Conv taking it as the data input folds into each
    // of them (the convolution copies its input anyway, activating it costs nothing extra).
    for (std::size_t ni = 0; ni < nodes.size(); ++ni) {
        Node& n = nodes[ni];
        if (n.op != "LeakyRelu" || n.inputs.size() != 1 || n.outputs.size() != 1 || n.inputs[0] < 0) continue;
        const int v = n.outputs[0];
        if (v < 0 || readers[v] == 0 || isOutput[v]) continue;
        std::vector<std::size_t> convs;
        bool foldable = true;
        for (std::size_t ci = ni + 1; ci < nodes.size() && foldable; ++ci) {
            int uses = 0;
            for (int w : nodes[ci].inputs) uses += w == v;
            if (uses == 0) continue;
            // The value must be the data input and nothing else: a Conv that also took it as
            // weights or bias would still need the activated tensor.
            foldable = uses == 1 && nodes[ci].op == "Conv" && nodes[ci].inputs[0] == v;
            convs.push_back(ci);
        }
        // Each accepted Conv accounts for one reading slot, so equal numbers prove that no other
        // reader is left.
        if (!foldable || static_cast<int>(convs.size()) != readers[v]) continue;
        Attribute alpha;
        alpha.name = "pofo.pre_leaky_alpha";
        alpha.kind = Attribute::Kind::Float;
        const Attribute* a = n.Find("alpha");
        // 0.01 is the ONNX default for a LeakyRelu without an alpha.
        alpha.f = a && a->kind == Attribute::Kind::Float ? a->f : 0.01f;
        for (std::size_t ci : convs) {
            nodes[ci].attributes.push_back(alpha);
            nodes[ci].inputs[0] = n.inputs[0];
        }
        // The LeakyRelu's own read goes away and each Conv adds one: with three Convs the count
        // rises by 2. The next pass depends on these counts being right.
        readers[n.inputs[0]] += static_cast<int>(convs.size()) - 1;
        dropped[ni] = true;
    }
    for (std::size_t ni = 0; ni < nodes.size(); ++ni) {
        Node& n = nodes[ni];
        // More than three inputs means that a residual may already sit in the fourth slot, so such
        // a Conv is left alone.
        if (dropped[ni] || n.op != "Conv" || n.outputs.size() != 1 || n.inputs.size() > 3) continue;
        int a = soleReader(n.outputs[0], ni);
        if (a < 0 || nodes[a].op != "Add" || nodes[a].inputs.size() != 2) continue;
        Node& add = nodes[a];
        // The Add may hold the Conv's result on either side; the other side is the residual. When
        // two Convs feed one Add, only the later one can absorb it, as the earlier one would run
        // before its residual exists.
        int residual = add.inputs[0] == n.outputs[0] ? add.inputs[1] : add.inputs[0];
        // The residual must exist when the Conv runs.
        if (residual < 0 || residual == n.outputs[0] || producer[residual] >= static_cast<int>(ni)) continue;
        // Bias is optional, so a Conv with two inputs is padded with -1 to keep the residual
        // always at index 3.
        n.inputs.resize(3, -1);
        n.inputs.push_back(residual);
        // The Conv now produces the sum directly. `producer` still names the dropped Add, which
        // comes after this Conv, so later residual checks can only err towards not folding.
        n.outputs[0] = add.outputs[0];
        dropped[a] = true;
    }
    std::vector<Node> kept;
    for (std::size_t ni = 0; ni < nodes.size(); ++ni)
        if (!dropped[ni]) kept.push_back(std::move(nodes[ni]));
    return kept;
}

// caches_ is sized from nodes_, so nodes_ must be declared before it in the class. A thread count
// of 0 or less means one per hardware thread, and at least one where that number is unknown and
// reported as 0.
Executor::Executor(std::shared_ptr<const Model> model, const WorkerOptions& options)
    : model_(std::move(model)), options_(options), nodes_(FuseNodes(model_->graph())),
      caches_(nodes_.size()), pool_(options.threads > 0 ? options.threads : std::max(1, static_cast<int>(std::thread::hardware_concurrency()))) {
    // Without a given seed one is drawn here and kept, so repeated runs of one executor start from
    // the same random state.
    seed_ = options.seed ? *options.seed : std::random_device{}();
    const Graph& g = model_->graph();
    // One past the last node index, so a value marked with it never matches a node and is never
    // freed during a run.
    const int never = static_cast<int>(nodes_.size());
    std::vector<int> lastUse(g.valueNames.size(), -1);
    for (std::size_t ni = 0; ni < nodes_.size(); ++ni)
        for (int v : nodes_[ni].inputs)
            if (v >= 0) lastUse[v] = static_cast<int>(ni);
    for (int v : g.outputs) lastUse[v] = never;
    for (std::size_t v = 0; v < g.constants.size(); ++v)
        if (g.constants[v].valid()) lastUse[v] = never;

    dying_.resize(nodes_.size());
    freeAfter_.resize(nodes_.size());
    for (std::size_t ni = 0; ni < nodes_.size(); ++ni) {
        const Node& n = nodes_[ni];
        dying_[ni].assign(n.inputs.size(), false);
        for (std::size_t i = 0; i < n.inputs.size(); ++i) {
            int v = n.inputs[i];
            if (v < 0 || lastUse[v] != static_cast<int>(ni)) continue;
            // A value fed twice to one node must not be overwritten through either slot.
            int uses = 0;
            for (int w : n.inputs) uses += w == v;
            dying_[ni][i] = uses == 1;
            // A repeated input is still freed, just listed once: for a last use as Mul(x, x) both
            // dying flags are false, but freeAfter_ holds x one time.
            bool listed = false;
            for (int w : freeAfter_[ni]) listed |= w == v;
            if (!listed) freeAfter_[ni].push_back(v);
        }
        // Outputs nobody reads are dropped at once.
        for (int v : n.outputs)
            if (v >= 0 && lastUse[v] == -1) freeAfter_[ni].push_back(v);
    }
}

void Executor::Prepack(const std::atomic<bool>* cancel) {
    const Graph& g = model_->graph();
    // The constant in input slot 1, or null when that slot is absent or computed at run time; only
    // constants can be packed ahead.
    auto weight = [&](std::size_t ni) -> const Tensor* {
        const Node& n = nodes_[ni];
        if (n.inputs.size() < 2 || n.inputs[1] < 0 || !g.constants[n.inputs[1]].valid()) return nullptr;
        return &g.constants[n.inputs[1]];
    };
    std::vector<std::size_t> order;
    bool products = false;
    for (std::size_t ni = 0; ni < nodes_.size(); ++ni) {
        const std::string& op = nodes_[ni].op;
        products |= op == "MatMul" || op == "Gemm" || op == "Conv" || op == "ConvTranspose";
        if (FindPacker(op) && weight(ni)) order.push_back(ni);
    }
    // Opening OpenBLAS costs the first product milliseconds; do it while we wait anyway.
    if (products) LoadBlas();
    // Largest first, each thread taking the next node as it finishes one: the biggest layers
    // do not end up queued behind each other on one thread.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return weight(a)->size() > weight(b)->size(); });
    // Packers read only the constants and write only their own node's cache.
    std::vector<Tensor> values = g.constants;
    RunState run{values, g.constants, options_.maxTensorBytes, rng_, g.opset, pool_};
    std::atomic<std::size_t> next{0};
    // Starts one loop per pool thread; the range arguments are ignored because `next` hands out
    // the work. Its atomic increment gives each node to a single thread, so the caches need no
    // lock.
    pool_.ParallelFor(pool_.size(), 1, [&](std::int64_t, std::int64_t) {
        for (std::size_t i = next++; i < order.size(); i = next++) {
            // Cancelling takes effect between nodes; those not yet taken keep their caches as they
            // were.
            if (cancel && cancel->load(std::memory_order_relaxed)) return;
            const std::size_t ni = order[i];
            try {
                OpContext ctx(nodes_[ni], run, dying_[ni], caches_[ni]);
                FindPacker(nodes_[ni].op)(ctx);
            } catch (const std::exception&) {
                caches_[ni] = Tensor();  // the run meets the same fault (or memory) and reports it
            }
        }
    });
}

// Type and shape are compared only where the model declares them.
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
            // Ranks are compared first, so the loop never indexes past the declared dims. A
            // negative declared dim accepts any size: {-1,3} takes {8,3} but not {8,4}.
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

// Every error return comes before `outputs` is touched, so a failed or cancelled run leaves the
// caller's vector as it was.
Status Executor::Run(const std::vector<Tensor>& inputs, std::vector<Tensor>& outputs,
                     const std::atomic<bool>* cancel) {
    Status s = CheckInputs(inputs);
    if (!s.ok()) return s;
    const Graph& g = model_->graph();
    // One slot per value id, with constants already in place; inputs and node results fill the
    // others as the run proceeds.
    std::vector<Tensor> values = g.constants;
    for (std::size_t i = 0; i < inputs.size(); ++i) values[g.inputs[i]] = inputs[i];
    rng_.seed(seed_);
    RunState run{values, g.constants, options_.maxTensorBytes, rng_, g.opset, pool_};
    std::size_t live = 0;

    for (std::size_t ni = 0; ni < nodes_.size(); ++ni) {
        if (cancel && cancel->load(std::memory_order_relaxed)) return Status::Error("run cancelled");
        const Node& n = nodes_[ni];
        auto start = options_.profile ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
        // Only these two kinds of exception become a Status naming the node; others pass on to the
        // caller.
        try {
            OpContext ctx(n, run, dying_[ni], caches_[ni]);
            n.kernel(ctx);
        } catch (const OpError& e) {
            return Status::Error(Str("node '", n.name, "' (", n.op, "): ", e.what()));
        } catch (const std::bad_alloc&) {
            return Status::Error(Str("node '", n.name, "' (", n.op, "): out of memory"));
        }
        // Catches a kernel that returned without setting an output, before a later node would read
        // the empty slot.
        for (std::size_t o = 0; o < n.outputs.size(); ++o)
            if (n.outputs[o] >= 0 && !values[n.outputs[o]].valid())
                return Status::Error(Str("node '", n.name, "' (", n.op, "): output ", o, " was not produced"));
        for (int v : n.outputs)
            if (v >= 0) live += values[v].bytes();
        // Checked before this node's inputs are freed, so inputs and outputs count together: with
        // a limit of 150, a 100-byte result made from a 100-byte intermediate fails.
        if (live > options_.maxLiveBytes)
            return Status::Error(Str("node '", n.name, "' (", n.op, "): the run holds more than ", options_.maxLiveBytes,
                                     " bytes of tensors"));
        for (int v : freeAfter_[ni]) {
            // The clamp keeps the unsigned total from wrapping below zero.
            if (!g.constants[v].valid() && values[v].valid()) live -= std::min(live, values[v].bytes());
            values[v] = Tensor();
        }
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

// Totals add up over all profiled runs, per op type. Folded LeakyRelu and Add nodes have no calls
// of their own; their time is part of Conv.
std::vector<OpTime> Executor::Profile() const {
    std::vector<OpTime> out;
    for (const auto& [op, t] : profile_) out.push_back(t);
    return out;
}

}  // namespace engine::infer::detail

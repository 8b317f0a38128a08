// Convolutions and matrix products against NumPy references (direct loops over the ONNX
// definitions), and the executor's folding of LeakyRelu and residual Add into Conv.
#include <gtest/gtest.h>

#include <cstring>

#include "TestModels.h"
#include "engine/infer/Executor.h"

namespace infer_test {
namespace {

struct HeavyCase {
    std::string label;
    std::string op;
    std::vector<Tensor> inputs;
    std::vector<Attr> attrs;
    Tensor expected;
};

std::ostream& operator<<(std::ostream& out, const HeavyCase& c) { return out << c.label; }

using Ints = std::vector<std::int64_t>;

const Tensor kX27 = F({1, 2, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
const Tensor kW323 = F({3, 2, 3}, {1, 0, -1, 2, 1, 0, 0, 1, 1, -1, 2, 0, 1, 1, 1, 0, 0, 1});
const Tensor kX45 = F({1, 4, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
const Tensor kXT = F({1, 2, 3}, {1, 2, 3, -1, 0, 2});
const Tensor kWT = F({2, 2, 4}, {1, 2, 1, 0, 0, 1, -1, 1, 2, 0, 1, 1, 1, 1, 0, -1});

using engine::infer::Isa;

// Each case runs with weights fed as inputs and as constants (which the runtime repacks
// once), on each form of the register kernel and on BLAS (portable).
class HeavyTable : public ::testing::TestWithParam<std::tuple<HeavyCase, bool, Isa>> {};

TEST_P(HeavyTable, MatchesNumpy) {
    const auto& [c, constants, isa] = GetParam();
    UseIsa path(isa);
    if (path.unsupported()) GTEST_SKIP() << "this CPU lacks " << engine::infer::IsaName(isa);
    auto outs = RunOp(c.op, c.inputs, c.attrs, 1, 15, constants);
    ASSERT_TRUE(outs.ok()) << outs.error();
    EXPECT_TRUE(TensorNear((*outs)[0], c.expected, 1e-4f));
}

INSTANTIATE_TEST_SUITE_P(Ops, HeavyTable, ::testing::Combine(::testing::Values(
    HeavyCase{"ConvBasicPadded", "Conv", {F({1, 1, 5}, {1, 2, 3, 4, 5}), F({1, 1, 3}, {1, 0, -1}), F({1}, {1})},
              {{"pads", Ints{1, 1}}}, F({1, 1, 5}, {-1, -1, -1, -1, 5})},
    HeavyCase{"ConvDilation2Bias", "Conv", {kX27, kW323, F({3}, {1, -1, 0.5f})}, {{"pads", Ints{2, 2}}, {"dilations", Ints{2}}},
              F({1, 3, 7}, {6, 6, 23, 26, 29, 40, 44, 19, 23, 19, 22, 25, 20, 22, 14.5f, 17.5f, 21.5f, 25.5f, 29.5f, 10.5f, 12.5f})},
    HeavyCase{"ConvStride2", "Conv", {kX27, kW323}, {{"pads", Ints{1, 0}}, {"strides", Ints{2}}},
              F({1, 3, 3}, {6, 26, 32, 19, 18, 24, 12, 20, 28})},
    HeavyCase{"ConvSameUpper", "Conv", {F({1, 1, 4}, {1, 2, 3, 4}), F({1, 1, 2}, {1, 1})}, {{"auto_pad", std::string("SAME_UPPER")}},
              F({1, 1, 4}, {3, 5, 7, 4})},
    HeavyCase{"ConvGroups2", "Conv", {kX45, F({4, 2, 2}, {1, -1, 2, 0, 0, 1, 1, 1, -1, 0, 1, 2, 0, -1, 1, 0})},
              {{"pads", Ints{1, 0}}, {"group", std::int64_t{2}}},
              F({1, 4, 5}, {-1, 11, 13, 15, 17, 7, 15, 18, 21, 24, 32, 39, 41, 43, 45, -11, 4, 4, 4, 4})},
    HeavyCase{"ConvDepthwiseBias", "Conv", {kX45, F({4, 1, 3}, {1, 2, 1, -1, 0, 1, 0, 1, 0, 2, 0, -2}), F({4}, {0, 1, 0, -1})},
              {{"pads", Ints{1, 1}}, {"group", std::int64_t{4}}},
              F({1, 4, 5}, {4, 8, 12, 16, 14, 8, 3, 3, 3, -8, 11, 12, 13, 14, 15, -35, -5, -5, -5, 37})},
    HeavyCase{"ConvKernel1", "Conv", {kX45, F({2, 4, 1}, {1, 2, -1, 0.5f, 0, 1, 1, 0})}, {},
              F({1, 2, 5}, {10, 12.5f, 15, 17.5f, 20, 17, 19, 21, 23, 25})},
    HeavyCase{"ConvTransposeStride2Pads", "ConvTranspose", {kXT, kWT, F({2}, {0.5f, -0.5f})},
              {{"strides", Ints{2}}, {"pads", Ints{1, 1}}},
              F({1, 2, 6}, {2.5f, 2.5f, 3.5f, 9.5f, 6.5f, 5.5f, -0.5f, -1.5f, 3.5f, -0.5f, 6.5f, -3.5f})},
    HeavyCase{"ConvTransposeOutputPadding", "ConvTranspose", {kXT, kWT}, {{"strides", Ints{2}}, {"output_padding", Ints{1}}},
              F({1, 2, 9}, {-1, 2, 2, 3, 9, 6, 5, 2, 0, -1, 0, -1, 4, 0, 7, -3, 1, 0})},
    HeavyCase{"ConvTransposeGroups", "ConvTranspose", {kXT, F({2, 1, 2}, {1, 2, -1, 1})},
              {{"strides", Ints{3}}, {"group", std::int64_t{2}}},
              F({1, 2, 8}, {1, 2, 0, 2, 4, 0, 3, 6, 1, -1, 0, 0, 0, 0, -2, 2})},
    HeavyCase{"MatMulBroadcastRhs", "MatMul", {F({2, 1, 2, 3}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), F({3, 2}, {-2, -1, 0, 1, 2, 3})},
              {}, F({2, 1, 2, 2}, {4, 7, 4, 16, 4, 25, 4, 34})},
    HeavyCase{"MatMulBroadcastLhsBatch", "MatMul", {F({1, 2, 2}, {0, 1, 2, 3}), F({3, 2, 2}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
              {}, F({3, 2, 2}, {2, 3, 6, 11, 6, 7, 26, 31, 10, 11, 46, 51})},
    HeavyCase{"MatMulVectorLeft", "MatMul", {F({3}, {1, 2, 3}), F({3, 2}, {1, 0, 0, 1, 1, 1})}, {}, F({2}, {4, 5})},
    HeavyCase{"MatMulVectorRight", "MatMul", {F({2, 3}, {1, 2, 3, 4, 5, 6}), F({3}, {1, 0, -1})}, {}, F({2}, {-2, -2})},
    HeavyCase{"GemmAlphaBetaBroadcastC", "Gemm", {F({3, 2}, {1, 2, 3, 4, 5, 6}), F({2, 3}, {1, 0, 2, 0, 1, 1}), F({3}, {1, 2, 3})},
              {{"alpha", 0.5f}, {"beta", 2.f}}, F({3, 3}, {2.5f, 5, 8, 3.5f, 6, 11, 4.5f, 7, 14})},
    HeavyCase{"GemmTransB", "Gemm", {F({1, 2}, {1, 2}), F({2, 2}, {1, 2, 3, 4})}, {{"transB", std::int64_t{1}}},
              F({1, 2}, {5, 11})}),
    ::testing::Bool(), kAllIsas),
    [](const auto& info) {
        return std::get<0>(info.param).label + (std::get<1>(info.param) ? "Const" : "Fed") + "_" +
               engine::infer::IsaName(std::get<2>(info.param));
    });

// x -> LeakyRelu -> Conv -> Add(x), with a second Conv also reading the LeakyRelu: the fused
// form must match NumPy, and so must the same graph when the intermediates are also outputs
// (which keeps them from being folded away).
TEST(ConvFusion, FoldedAndUnfoldedAgreeWithNumpy) {
    const Tensor x = F({1, 2, 5}, {-2, -1, 0, 1, 2, 3, -3, 1, -1, 0});
    const Tensor expected = F({1, 2, 5}, {1.6f, 5, -0.2f, 1.4f, 3.3f, 8.2f, -7.2f, 3.8f, 0.3f, 1.6f});
    const Tensor expectedConv = F({1, 2, 5}, {3.6f, 6, -0.2f, 0.4f, 1.3f, 5.2f, -4.2f, 2.8f, 1.3f, 1.6f});
    for (bool exposeIntermediates : {false, true}) {
        ModelBuilder m;
        m.Input("x", DType::Float32, {1, 2, -1})
            .Initializer("w", F({2, 2, 3}, {1, 0, -1, 2, 1, 0, 0, 1, 1, -1, 2, 0}))
            .Initializer("b", F({2}, {0.5f, -0.5f}))
            .Node("LeakyRelu", {"x"}, {"a"}, {{"alpha", 0.1f}})
            .Node("Conv", {"a", "w", "b"}, {"c"}, {{"pads", Ints{1, 1}}})
            .Node("Add", {"c", "x"}, {"y"})
            .Node("Conv", {"a", "w", "b"}, {"c2"}, {{"pads", Ints{1, 1}}})
            .Output("y")
            .Output("c2");
        if (exposeIntermediates) m.Output("a").Output("c");
        for (Isa isa : {Isa::Portable, Isa::Avx2, Isa::Avx512}) {
            UseIsa path(isa);
            if (path.unsupported()) continue;
            engine::infer::WorkerOptions options;
            options.threads = isa == Isa::Avx2 ? 1 : 3;
            auto outs = RunModel(m.Bytes(), {x}, options);
            ASSERT_TRUE(outs.ok()) << outs.error();
            EXPECT_TRUE(TensorNear((*outs)[0], expected, 1e-5f)) << "intermediates " << exposeIntermediates << " "
                                                                << engine::infer::IsaName(isa);
            EXPECT_TRUE(TensorNear((*outs)[1], expectedConv, 1e-5f)) << "intermediates " << exposeIntermediates << " "
                                                                    << engine::infer::IsaName(isa);
        }
    }
}

// A residual larger than the convolution's output still broadcasts as the Add would.
TEST(ConvFusion, ResidualThatWidensTheOutput) {
    ModelBuilder m;
    m.Input("x", DType::Float32, {1, 1, 3})
        .Input("r", DType::Float32, {2, 1, 3})
        .Initializer("w", F({1, 1, 1}, {2}))
        .Node("Conv", {"x", "w"}, {"c"})
        .Node("Add", {"r", "c"}, {"y"})
        .Output("y");
    auto outs = RunModel(m.Bytes(), {F({1, 1, 3}, {1, 2, 3}), F({2, 1, 3}, {0, 0, 0, 10, 20, 30})});
    ASSERT_TRUE(outs.ok()) << outs.error();
    EXPECT_TRUE(TensorNear((*outs)[0], F({2, 1, 3}, {2, 4, 6, 12, 24, 36})));
}

// Long sequences take the blocked, multi-threaded path; compare it with the one-thread run,
// with the BLAS path and with a direct sum at a few points (block edges included).
TEST(ConvLarge, ThreadsAndBlocksAgree) {
    const std::int64_t c = 8, t = 5000, k = 5;
    std::vector<float> xv(c * t), wv(c * c * k);
    for (std::size_t i = 0; i < xv.size(); ++i) xv[i] = static_cast<float>((i * 7919) % 13) - 6;
    for (std::size_t i = 0; i < wv.size(); ++i) wv[i] = static_cast<float>((i * 104729) % 7) - 3;
    Tensor x = F({1, c, t}, xv), w = F({c, c, k}, wv);
    std::vector<Attr> attrs = {{"pads", Ints{6, 6}}, {"dilations", Ints{3}}};
    ModelBuilder m;
    m.Input("x", DType::Float32, {1, c, -1}).Initializer("w", w).Node("Conv", {"x", "w"}, {"y"}, attrs).Output("y");
    engine::infer::WorkerOptions one, four;
    four.threads = 4;
    auto a = RunModel(m.Bytes(), {x}, one);
    auto b = RunModel(m.Bytes(), {x}, four);
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_TRUE(TensorNear((*a)[0], (*b)[0], 1e-3f));
    for (Isa isa : {Isa::Portable, Isa::Avx2, Isa::Avx512}) {
        UseIsa path(isa);
        if (path.unsupported()) continue;
        auto other = RunModel(m.Bytes(), {x}, four);
        ASSERT_TRUE(other.ok());
        EXPECT_TRUE(TensorNear((*a)[0], (*other)[0], 1e-3f)) << engine::infer::IsaName(isa);
    }
    for (std::int64_t oc : {0, 7})
        for (std::int64_t at : {0, 479, 480, 1023, 1024, 4999}) {
            double sum = 0;
            for (std::int64_t ic = 0; ic < c; ++ic)
                for (std::int64_t kk = 0; kk < k; ++kk) {
                    std::int64_t src = at + kk * 3 - 6;
                    if (src >= 0 && src < t) sum += wv[(oc * c + ic) * k + kk] * xv[ic * t + src];
                }
            EXPECT_FLOAT_EQ((*a)[0].data<float>()[oc * t + at], static_cast<float>(sum)) << oc << "," << at;
        }
}

// Dense convolutions with enough channels run as 4-output Winograd tiles over kernel chunks of
// 4 taps. A table of shapes: kernels that fill one to three chunks or leave the last one
// part-empty, dilations (run groups of 4d outputs), uneven pads, sequences shorter than one
// run group or ending mid-group, channel counts off the kernel's row groups, a batch, weights
// fed at run time (packed per call); each with LeakyRelu and a residual folded in, on each
// register kernel form and 1 or 3 threads, against a direct sum in double precision.
struct TileCase {
    std::int64_t batch, cin, cout, length, taps, dilation, padBegin, padEnd;
    bool fedWeights;
};

TEST(ConvTiles, MatchDirectSum) {
    const TileCase cases[] = {
        {1, 16, 16, 97, 3, 1, 1, 1, false},    {1, 32, 32, 400, 7, 3, 9, 9, false},
        {1, 24, 40, 61, 11, 5, 25, 25, false}, {1, 8, 16, 5, 3, 1, 1, 1, false},
        {2, 12, 20, 130, 5, 1, 3, 1, false},   {1, 17, 33, 1000, 4, 2, 0, 6, true},
        {1, 64, 16, 23, 9, 1, 0, 0, false},    {1, 16, 24, 333, 12, 3, 16, 17, false},
    };
    for (const TileCase& c : cases) {
        const std::int64_t lout = c.length + c.padBegin + c.padEnd - c.dilation * (c.taps - 1);
        std::uint32_t seed = 12345;
        auto next = [&] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1 << 24) - 0.5f;
        };
        std::vector<float> xv(c.batch * c.cin * c.length), wv(c.cout * c.cin * c.taps), bv(c.cout),
            rv(c.batch * c.cout * lout);
        for (float& v : xv) v = 4 * next();
        for (float& v : wv) v = next() / static_cast<float>(c.cin * c.taps) * 4;
        for (float& v : bv) v = next();
        for (float& v : rv) v = next();
        std::vector<float> ev(rv.size());
        for (std::int64_t b = 0; b < c.batch; ++b)
            for (std::int64_t o = 0; o < c.cout; ++o)
                for (std::int64_t t = 0; t < lout; ++t) {
                    double sum = bv[o] + rv[(b * c.cout + o) * lout + t];
                    for (std::int64_t i = 0; i < c.cin; ++i)
                        for (std::int64_t k = 0; k < c.taps; ++k) {
                            const std::int64_t src = t + k * c.dilation - c.padBegin;
                            if (src < 0 || src >= c.length) continue;
                            const float x = xv[(b * c.cin + i) * c.length + src];
                            sum += double(wv[(o * c.cin + i) * c.taps + k]) * (x >= 0 ? x : 0.1f * x);
                        }
                    ev[(b * c.cout + o) * lout + t] = static_cast<float>(sum);
                }
        ModelBuilder m;
        m.Input("x", DType::Float32, {c.batch, c.cin, -1}).Input("r", DType::Float32, {c.batch, c.cout, -1});
        std::vector<Tensor> inputs = {F({c.batch, c.cin, c.length}, xv), F({c.batch, c.cout, lout}, rv)};
        if (c.fedWeights) {
            m.Input("w", DType::Float32, {c.cout, c.cin, c.taps});
            inputs.push_back(F({c.cout, c.cin, c.taps}, wv));
        } else {
            m.Initializer("w", F({c.cout, c.cin, c.taps}, wv));
        }
        m.Initializer("b", F({c.cout}, bv))
            .Node("LeakyRelu", {"x"}, {"a"}, {{"alpha", 0.1f}})
            .Node("Conv", {"a", "w", "b"}, {"c"}, {{"pads", Ints{c.padBegin, c.padEnd}}, {"dilations", Ints{c.dilation}}})
            .Node("Add", {"c", "r"}, {"y"})
            .Output("y");
        const Tensor expected = F({c.batch, c.cout, lout}, ev);
        for (Isa isa : {Isa::Avx2, Isa::Avx512}) {
            UseIsa path(isa);
            if (path.unsupported()) continue;
            for (int threads : {1, 3}) {
                engine::infer::WorkerOptions options;
                options.threads = threads;
                auto outs = RunModel(m.Bytes(), inputs, options);
                ASSERT_TRUE(outs.ok()) << outs.error();
                EXPECT_TRUE(TensorNear((*outs)[0], expected, 1e-4f))
                    << "cin " << c.cin << " cout " << c.cout << " length " << c.length << " taps " << c.taps
                    << " dilation " << c.dilation << " " << engine::infer::IsaName(isa) << " threads " << threads;
            }
        }
    }
}

// Upsampling as a vocoder does it (stride 8, kernel 16, pads 4, output padding) over many
// column blocks: the per-phase path, threaded, against the BLAS col2im path.
TEST(ConvTransposeLarge, PhasesAgreeWithCol2im) {
    const std::int64_t c = 6, m = 4, t = 700, k = 16;
    std::vector<float> xv(c * t), wv(c * m * k), bv(m);
    for (std::size_t i = 0; i < xv.size(); ++i) xv[i] = static_cast<float>((i * 7919) % 11) - 5;
    for (std::size_t i = 0; i < wv.size(); ++i) wv[i] = static_cast<float>((i * 104729) % 5) - 2;
    for (std::size_t i = 0; i < bv.size(); ++i) bv[i] = static_cast<float>(i) * 0.5f;
    ModelBuilder b;
    b.Input("x", DType::Float32, {1, c, -1})
        .Initializer("w", F({c, m, k}, wv))
        .Initializer("b", F({m}, bv))
        .Node("ConvTranspose", {"x", "w", "b"}, {"y"},
              {{"strides", Ints{8}}, {"pads", Ints{4, 3}}, {"output_padding", Ints{1}}})
        .Output("y");
    engine::infer::WorkerOptions three;
    three.threads = 3;
    auto phases = RunModel(b.Bytes(), {F({1, c, t}, xv)}, three);
    Result<std::vector<Tensor>> col2im = [&] {
        UseIsa path(Isa::Portable);
        return RunModel(b.Bytes(), {F({1, c, t}, xv)});
    }();
    ASSERT_TRUE(phases.ok() && col2im.ok());
    ASSERT_EQ((*phases)[0].shape(), (Shape{1, m, 8 * (t - 1) + 16 + 1 - 7}));
    EXPECT_TRUE(TensorNear((*phases)[0], (*col2im)[0], 1e-3f));
}

// Weights packed as the worker starts must be the ones the kernels would pack on their own
// run, byte for byte and node for node, and the run must use them rather than pack again:
// a layout the packer chose differently from the kernel would be repacked (slow) or, at an
// equal size, read wrongly.
class PackAhead : public ::testing::TestWithParam<Isa> {};

TEST_P(PackAhead, MatchesWhatTheRunPacks) {
    UseIsa path(GetParam());
    if (path.unsupported()) GTEST_SKIP() << "this CPU lacks " << engine::infer::IsaName(GetParam());
    std::uint32_t seed = 7;
    auto values = [&](std::int64_t n) {
        std::vector<float> v(static_cast<std::size_t>(n));
        for (float& f : v) f = static_cast<float>((seed = seed * 1664525u + 1013904223u) >> 8) / (1 << 24) - 0.5f;
        return v;
    };
    ModelBuilder m;
    m.Input("x", DType::Float32, {1, 16, -1})
        .Initializer("w1", F({32, 16, 7}, values(32 * 16 * 7)))   // Winograd
        .Initializer("w2", F({32, 32, 1}, values(32 * 32)))       // 1 tap after a folded LeakyRelu
        .Initializer("w3", F({32, 16, 3}, values(32 * 16 * 3)))   // 2 groups
        .Initializer("w4", F({32, 8, 8}, values(32 * 8 * 8)))     // transposed, stride 4
        .Initializer("w5", F({8, 8, 1}, values(8 * 8)))           // a plain product: nothing to pack
        .Node("Conv", {"x", "w1"}, {"a"}, {{"pads", Ints{3, 3}}})
        .Node("LeakyRelu", {"a"}, {"b"}, {{"alpha", 0.1f}})
        .Node("Conv", {"b", "w2"}, {"c"})
        .Node("Conv", {"c", "w3"}, {"d"}, {{"pads", Ints{1, 1}}, {"group", std::int64_t{2}}})
        .Node("ConvTranspose", {"d", "w4"}, {"e"}, {{"strides", Ints{4}}, {"pads", Ints{2, 2}}})
        .Node("Conv", {"e", "w5"}, {"y"})
        .Output("y");
    const std::string bytes = m.Bytes();
    auto model = engine::infer::Model::Load(bytes.data(), bytes.size());
    ASSERT_TRUE(model.ok()) << model.error();
    const engine::infer::WorkerOptions options{.threads = 3, .seed = 1};
    engine::infer::detail::Executor ahead(*model, options), lazy(*model, options);
    ahead.Prepack();
    const std::size_t nodes = ahead.nodes().size();
    std::vector<const float*> before(nodes, nullptr);
    int packed = 0;
    for (std::size_t i = 0; i < nodes; ++i)
        if (ahead.PackedWeights(i).valid()) {
            before[i] = ahead.PackedWeights(i).data<float>();
            ++packed;
        }
    // The vector kernels pack both convolutions, the 1-tap one and the transposed one; BLAS
    // packs the two with several taps.
    EXPECT_EQ(packed, GetParam() == Isa::Portable ? 2 : 4);

    const Tensor x = F({1, 16, 45}, values(16 * 45));
    std::vector<Tensor> a, b;
    ASSERT_TRUE(ahead.Run({x}, a).ok());
    ASSERT_TRUE(lazy.Run({x}, b).ok());
    ASSERT_EQ(a[0].shape(), b[0].shape());
    EXPECT_EQ(std::memcmp(a[0].data<float>(), b[0].data<float>(), a[0].bytes()), 0);
    for (std::size_t i = 0; i < nodes; ++i) {
        const Tensor& mine = ahead.PackedWeights(i);
        const Tensor& theirs = lazy.PackedWeights(i);
        SCOPED_TRACE(ahead.nodes()[i].op + " #" + std::to_string(i));
        ASSERT_EQ(mine.valid(), theirs.valid());
        if (!mine.valid()) continue;
        EXPECT_EQ(mine.data<float>(), before[i]) << "packed again by the run";
        ASSERT_EQ(mine.size(), theirs.size());
        EXPECT_EQ(std::memcmp(mine.data<float>(), theirs.data<float>(), mine.bytes()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Isas, PackAhead, kAllIsas);

// A node the packer cannot read is left to its run, which reports the fault.
TEST(PackAheadErrors, BadNodeFailsInTheRun) {
    auto outs = RunOp("Conv", {F({1, 2, 5}, std::vector<float>(10, 1.f)), F({2, 2, 3}, std::vector<float>(12, 1.f))},
                      {{"strides", Ints{1, 1}}}, 1, 15, true);
    ASSERT_FALSE(outs.ok());
    EXPECT_NE(outs.error().find("1-D"), std::string::npos) << outs.error();
}

}  // namespace
}  // namespace infer_test
